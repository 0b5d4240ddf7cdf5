#include "frmMain.h"

#include "CheckBox.h"
#include "Label.h"
#include "PrintService.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "ReportWriter.h"
#include "SettingsTable.h"
#include "Values.h"
#include "frmContents.h"

#include <QApplication>

#include <functional>

// The two printed reports. Each reads the incorrectly answered questions into a record set
// of its own, so that printing never moves the question set on show, its position or its
// Mark row.

namespace {

const QString kAll = QStringLiteral("All");

// The print font of the settings row: its typeface ("System": the application's) and
// its body size in points ("0" or nothing: 10).
QFont printFont(const RecordSet &settings)
{
    const QString family = settings.Field(QStringLiteral("fontmain")).trimmed();
    QFont font = QApplication::font();
    if (!family.isEmpty() && family != QLatin1String("System"))
        font.setFamily(family);
    const qint64 size = val(settings.Field(QStringLiteral("fontItal")));
    font.setPointSizeF(size > 0 ? qBound(6.0, qreal(size), 28.0) : 10.0);
    font.setBold(false);
    font.setItalic(false);
    return font;
}

QString userLine()
{
    return QStringLiteral("Report For User: ") + frmContents::instance()->txtUser()->text();
}

// The text of option "A" to "D" of the current question; empty for any other letter.
QString optionText(const RecordSet &questions, const QString &letter)
{
    const QString key = letter.trimmed().toUpper();
    if (key.size() != 1 || !QStringLiteral("ABCD").contains(key))
        return {};
    return questions.Field(key);
}

// Every question of `questions`, numbered from 1, each kept on one page. `each` hears the
// number and the correct option's text of every question printed.
void addQuestions(ReportWriter &report, RecordSet &questions, bool wholeBank,
                  const std::function<void(int, const QString &)> &each)
{
    const qreal indent = 18;
    int number = 0;
    for (questions.MoveFirst(); questions.hasRow(); questions.MoveNext()) {
        const QString answer = questions.Field(QStringLiteral("Answer")).trimmed();
        const QString correct = optionText(questions, answer);
        each(++number, correct);

        report.beginGroup();
        report.addText(fmt0(number) + QStringLiteral(") ")
                           + questions.Field(QStringLiteral("Question")),
                       ReportWriter::Style::Bold);
        // Questions from the whole bank say where they come from.
        if (wholeBank) {
            report.addText(QStringLiteral("Chapter: ") + questions.Field(QStringLiteral("Chapter")),
                           ReportWriter::Style::Italic, indent);
        }
        for (const char *option : {"A", "B", "C", "D"}) {
            const QString letter = QString::fromLatin1(option);
            report.addText(letter + QStringLiteral(")  ") + questions.Field(letter),
                           ReportWriter::Style::Body, indent);
        }
        const QString chosen = questions.Field(QStringLiteral("Snoop")).trimmed();
        const QString chosenText = optionText(questions, chosen);
        report.addText(
            QStringLiteral("You Selected--> ") + chosen
                + (chosenText.isEmpty() ? QString() : QStringLiteral("  -  ") + chosenText),
            ReportWriter::Style::Body, indent);
        report.addText(QStringLiteral("The Correct Answer--> ") + answer + QStringLiteral("  -  ")
                           + correct,
                       ReportWriter::Style::Body, indent);
        const QString notes = questions.Field(QStringLiteral("Memo")).trimmed();
        if (!notes.isEmpty())
            report.addText(QStringLiteral("Notes: ") + notes, ReportWriter::Style::Italic, indent);
        report.endGroup();
        report.addGap();
    }
    if (number == 0)
        report.addText(
            QStringLiteral("You have no incorrectly answered questions currently stored."));
}

} // namespace

void frmMain::cmdReport_Action()
{
    // The last session's tallies and resume point.
    rs2 = SettingsTable::row(MOX5D);
    setFieldText(QStringLiteral("txtCorrect"), rs2.Field(QStringLiteral("Correct")));
    setFieldText(QStringLiteral("txtIncorrect"), rs2.Field(QStringLiteral("Incorrect")));
    setFieldText(QStringLiteral("txtScore"), rs2.Field(QStringLiteral("Score")));
    setFieldText(QStringLiteral("txtCount1"), rs2.Field(QStringLiteral("Count")));
    setFieldText(QStringLiteral("txtChapterLook"), rs2.Field(QStringLiteral("Chapter")));
    setFieldText(QStringLiteral("txtQNUMLook"), rs2.Field(QStringLiteral("Total")));

    const QString chapter = txtK()->text();
    RecordSet missed = QuestionTable::filtered(MOX5D, QuestionFilter::Incorrect, chapter);
    std::unique_ptr<PrintJob> job = PrintService::current().begin(QStringLiteral("Test Results"));
    if (!job)
        return;

    frmContents *contents = frmContents::instance();
    const QString lastChapter = contents->txtChapterLook()->text();
    ReportWriter report(printFont(rs2),
                        lastChapter.isEmpty() ? QStringLiteral("Test Results") : lastChapter,
                        userLine());
    report.addText(QStringLiteral("Last Test Session"), ReportWriter::Style::Heading);
    report.addGap();
    const qint64 answered
        = val(contents->txtCorrect()->text()) + val(contents->txtIncorrect()->text());
    const struct
    {
        const char *caption;
        QString value;
    } fields[] = {
        {"Chapter Name: ", lastChapter},
        {"Date Of Access:  ", contents->txtDate()->text()},
        {"Time Of Access: ", contents->txtTime2()->text()},
        {"Time Duration:  ", contents->txtTime()->text()},
        {"Number Of Questions Answered Correctly: ", contents->txtCorrect()->text()},
        {"Number Of Questions Answered Incorrectly:  ", contents->txtIncorrect()->text()},
        {"Total Number Of Questions Answered:  ", fmt0(answered)},
        {"Score:  ", contents->txtScore()->text()},
        {"Last Question Answered:  ", contents->txtCount()->text()},
        {"Total Number Of Incorrectly Answered Questions Since Last Reset: ",
         contents->txtN()->text()},
        {"Total Number Of Questions In Application:", fmt0(QuestionTable::count(MOX5D, kAll))},
    };
    report.beginGroup();
    for (const auto &field : fields)
        report.addField(QString::fromLatin1(field.caption), field.value);
    report.endGroup();
    report.addGap();
    report.addText(chapter + QStringLiteral(" Has A Total Of ")
                   + fmt0(QuestionTable::count(MOX5D, chapter)) + QStringLiteral(" Questions."));

    if (contents->chkQuestions()->isChecked()) {
        addMissedQuestions(report, missed, QuestionDatabase::isAll(chapter));
    }
    setFieldNumber(QStringLiteral("txtP"), report.print(*job));
}

void frmMain::cmdReport2_Action()
{
    const QString chapter = txtK()->text();
    RecordSet missed = QuestionTable::filtered(MOX5D, QuestionFilter::Incorrect, chapter);
    std::unique_ptr<PrintJob> job
        = PrintService::current().begin(QStringLiteral("Question Memory"));
    if (!job)
        return;

    ReportWriter report(printFont(SettingsTable::row(MOX5D)), chapter, userLine());
    report.addText(frmContents::instance()->staCount()->text().trimmed());
    addMissedQuestions(report, missed, QuestionDatabase::isAll(chapter));
    setFieldNumber(QStringLiteral("txtP"), report.print(*job));
}

void frmMain::addMissedQuestions(ReportWriter &report, RecordSet &missed, bool wholeBank)
{
    report.addGap();
    report.addGap();
    report.addText(QStringLiteral("Incorrectly Answered Questions"), ReportWriter::Style::Heading);
    report.addGap();
    addQuestions(report, missed, wholeBank, [this](int number, const QString &correct) {
        setFieldNumber(QStringLiteral("txtN"), number);
        setFieldText(QStringLiteral("txtSnoop2"), correct);
    });
}
