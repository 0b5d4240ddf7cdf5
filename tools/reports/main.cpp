// Prints both reports of the test window on the shipped bank, after a short test with a
// few wrong answers, and the printing centre's answer list, answer sheet and both sides of
// the flash cards of the same chapter, into PDF files:
//   reports <output folder>   writes test-results.pdf, question-memory.pdf, answer-list.pdf,
//                             answer-sheet.pdf, flash-cards-1.pdf and flash-cards-2.pdf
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
#include "TextField.h"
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

// Confirms every print dialog with the next file of the list.
class PrintToFiles : public PrintService
{
public:
    explicit PrintToFiles(QStringList files) : m_files(std::move(files)) {}
    std::unique_ptr<PrintJob> begin(const QString &title) override
    {
        if (m_files.isEmpty())
            return nullptr;
        return PrintService::pdf(m_files.takeFirst(), title);
    }

private:
    QStringList m_files;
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
    const QStringList names{QStringLiteral("test-results"),  QStringLiteral("question-memory"),
                            QStringLiteral("answer-list"),   QStringLiteral("answer-sheet"),
                            QStringLiteral("flash-cards-1"), QStringLiteral("flash-cards-2")};
    QStringList pdfs;
    for (const QString &name : names)
        pdfs << out + u'/' + name + QStringLiteral(".pdf");
    PrintToFiles files{pdfs};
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
    WindowRegistry::closeAll();
    bool ok = true;
    for (const QString &pdf : std::as_const(pdfs))
        ok = QFile::exists(pdf) && ok;
    return ok ? 0 : 1;
}
