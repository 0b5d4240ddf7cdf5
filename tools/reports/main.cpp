// Prints both reports of the test window on the shipped bank, after a short test with a
// few wrong answers, and the printing centre's answer list, answer sheet and both sides of
// the flash cards of the same chapter, into PDF files; then, on US Letter, the printing
// centre's test and terms print-outs, one of each kind:
//   reports <output folder>   writes test-results.pdf, question-memory.pdf, answer-list.pdf,
//                             answer-sheet.pdf, flash-cards-1.pdf, flash-cards-2.pdf,
//                             question-test.pdf, question-answer.pdf, question-pictures.pdf,
//                             custom-test.pdf, random-jeopardy.pdf and glossary.pdf
// It uses a private HOME, so the user's own database is never touched.

#include "App.h"
#include "CheckBox.h"
#include "MediaService.h"
#include "PrintService.h"
#include "PushButton.h"
#include "QuestionDatabase.h"
#include "RadioButton.h"
#include "SettingsTable.h"
#include "SpeechService.h"
#include "TermsTable.h"
#include "TextField.h"
#include "VocabTable.h"
#include "WindowRegistry.h"
#include "frmBuild.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

namespace {

class Silence : public MediaService
{
public:
    std::unique_ptr<MediaPlayback> open(const QString &, QWidget *) override { return nullptr; }
};

class Quiet : public SpeechService
{
public:
    void speak(const QString &, bool) override {}
};

struct PdfFile
{
    QString name;
    QPageSize::PageSizeId paper;
};

// Confirms every print dialog with the next file of the list, on that file's paper.
class PrintToFiles : public PrintService
{
public:
    PrintToFiles(const QString &folder, QList<PdfFile> files)
        : m_folder(folder), m_files(std::move(files))
    {}
    std::unique_ptr<PrintJob> begin(const QString &title) override
    {
        if (m_files.isEmpty())
            return nullptr;
        const PdfFile file = m_files.takeFirst();
        return PrintService::pdf(path(file.name), title, file.paper);
    }
    QString path(const QString &name) const
    {
        return m_folder + u'/' + name + QStringLiteral(".pdf");
    }

private:
    QString m_folder;
    QList<PdfFile> m_files;
};

QString text(frmMain *test, const char *name)
{
    return test->control<QWidget>(QString::fromLatin1(name))->property("text").toString();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    const QString out = QDir(app.arguments().value(1, QStringLiteral("."))).absolutePath();
    QDir().mkpath(out);
    Silence silence;
    MediaService::install(&silence);
    Quiet quiet;
    SpeechService::install(&quiet);
    // In the order the jobs below print them.
    const QList<PdfFile> pdfs{
        {QStringLiteral("test-results"), QPageSize::A4},
        {QStringLiteral("question-memory"), QPageSize::A4},
        {QStringLiteral("answer-list"), QPageSize::A4},
        {QStringLiteral("answer-sheet"), QPageSize::A4},
        {QStringLiteral("flash-cards-1"), QPageSize::A4},
        {QStringLiteral("flash-cards-2"), QPageSize::A4},
        {QStringLiteral("question-test"), QPageSize::Letter},
        {QStringLiteral("question-answer"), QPageSize::Letter},
        {QStringLiteral("question-pictures"), QPageSize::Letter},
        {QStringLiteral("custom-test"), QPageSize::Letter},
        {QStringLiteral("random-jeopardy"), QPageSize::Letter},
        {QStringLiteral("glossary"), QPageSize::Letter},
    };
    PrintToFiles files{out, pdfs};
    PrintService::install(&files);
    QuestionDatabase::installShipped();

    const QString chapter = QStringLiteral("NR - Airway, Respiration, And Ventilation");
    frmContents *contents = frmContents::instance();
    contents->txtK()->setText(chapter);
    frmMain *test = frmMain::instance();

    // Ten questions answered, four of them wrongly.
    test->control<QLabel>(QStringLiteral("txtOption"))
        ->setText(QStringLiteral("Bypass Answer Button"));
    const QString letters = QStringLiteral("ABCD");
    for (int i = 0; i < 10; ++i) {
        const QString position = text(test, "txtSet");
        const qsizetype answer = letters.indexOf(test->txtAnswer()->text().trimmed().toUpper());
        const bool wrong = i == 1 || i == 4 || i == 5 || i == 8;
        const qsizetype chosen = wrong ? (answer + 1) % 4 : answer;
        test->control<RadioButton>(QStringLiteral("opt") + letters.at(chosen))->setValue(true);
        if (text(test, "txtSet") == position)
            test->cmdNext_Action();
    }

    SettingsTable::saveLastSession(test->MOX5D,
                                   {text(test, "txtCorrect"), text(test, "txtIncorrect"),
                                    text(test, "txtScore"), text(test, "txtCount1"),
                                    QStringLiteral("00:14:32"), text(test, "lblDate"),
                                    text(test, "lblTime"), text(test, "txtQNUM"), chapter});
    test->MOX5D.Commit();
    contents->GetScore();
    contents->cmdGet()->Push();
    contents->txtUser()->setText(QStringLiteral("Sam Carter"));
    contents->chkQuestions()->setChecked(true);

    test->cmdReport()->Push();
    test->cmdReport2()->Push();

    frmBuild *printing = frmBuild::instance();
    printing->cmdAnswers()->Push();
    printing->cmdAnswerSheet()->Push();
    printing->cmdFlash1()->Push();
    printing->cmdFlash2()->Push();

    // The test with notes and answers, and the answer key, of the same chapter.
    printing->optNotesAnswers()->setValue(true);
    printing->cmdBuild()->Push();
    printing->PushButton1()->Push();

    // A chapter whose first questions have pictures, titled by its name.
    test->txtK()->setText(QStringLiteral("NR - Trauma"));
    test->ReloadChapter();
    printing->optDefaultTitle()->setValue(true);
    printing->optDefaultTitle_Action();
    printing->cmdPrintPictures()->Push();

    // A vocabulary test of a dozen shipped terms from across the library, as the
    // vocabulary-test builder stores it.
    const RecordSet terms = TermsTable::glossary(printing->MOX5D);
    const int picked = qMin(12, terms.RecordCount());
    for (int i = 0; i < picked; ++i) {
        const int row = i * terms.RecordCount() / picked;
        VocabTable::add(printing->MOX5D, terms.valueAt(row, QStringLiteral("Terms")),
                        terms.valueAt(row, QStringLiteral("Def")));
    }
    printing->cmCustomTest()->Push();
    printing->txtJep()->setText(QStringLiteral("10"));
    printing->cmdRanJep()->Push();
    printing->chkNumbered()->setChecked(true);
    printing->cmdGlossary()->Push();

    WindowRegistry::closeAll();
    bool ok = true;
    for (const PdfFile &pdf : pdfs) {
        if (!QFile::exists(files.path(pdf.name))) {
            qWarning("%s.pdf was not printed", qPrintable(pdf.name));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
