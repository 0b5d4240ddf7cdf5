#include "frmMain.h"

#include "CheckBox.h"
#include "Label.h"
#include "PrintFrame.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "ReportWriter.h"
#include "SettingsTable.h"
#include "TextField.h"
#include "Values.h"
#include "frmContents.h"

#include <functional>

// The two printed reports, on the printing centre's page frame with the print settings of
// the settings row. Each reads the incorrectly answered questions into a record set of its
// own, so that printing never moves the question set on show, its position or its Mark row.

namespace {

const QString kAll = QStringLiteral("All");
constexpr qreal kLeftMargin = 50;

// The print dialog and the progress of a report of `items` missed questions, titled `title`;
// null when the user cancels the dialog. The page number goes through the test window's txtP
// in the text colour, as on its other print-outs.
std::unique_ptr<PrintRun> beginReport(frmMain &window, const QString &name,
                                      const RecordSet &settings, const QString &title, int items)
{
    return PrintRun::begin(name, PrintSettings::fromSettingsRow(settings, title),
                           Furniture{kLeftMargin, window.txtP(), false}, items);
}

// The hidden fields that a report writes (its page number, the missed questions' number and
// correct option), as they stood before it.
class WrittenFields
{
public:
    explicit WrittenFields(const frmMain &window)
        : m_fields{window.txtP(), window.txtN(),
                   window.control<TextField>(QStringLiteral("txtSnoop2"))}
    {
        for (const TextField *field : m_fields)
            m_texts.append(field->text());
    }
    void restore() const
    {
        for (qsizetype i = 0; i < m_fields.size(); ++i)
            m_fields.at(i)->setText(m_texts.at(i));
    }

private:
    QList<TextField *> m_fields;
    QStringList m_texts;
};

// Prints the collected report. A report that the user cancels on its way prints nothing and
// leaves the window as it was.
void printReport(const ReportWriter &report, PrintRun &run, const WrittenFields &written)
{
    if (report.print(run))
        run.finish();
    else
        written.restore();
}

// The name the user gave (in the results window or at the first "Tell Me How I'm Doing");
// the settings row's name only while none is given.
QString userLine()
{
    const frmContents *contents = frmContents::instance();
    const QString given = contents->txtEnterName()->text().trimmed();
    return QStringLiteral("Report For User: ")
        + (given.isEmpty() ? contents->txtUser()->text() : given);
}

// The text of option "A" to "D" of the current question; empty for any other letter.
QString optionText(const RecordSet &questions, const QString &letter)
{
    const int index = optionIndex(letter.trimmed());
    return index < 0 ? QString() : questions.Field(QString(QChar(u'A' + index)));
}

// Every question of `questions`, numbered from 1, each kept on one page and one item of the
// progress. `each` hears the number and the correct option's text of every question printed.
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
        report.endItem();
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
    frmContents *contents = frmContents::instance();
    const bool withQuestions = contents->chkQuestions()->isChecked();
    const QString lastChapter = contents->txtChapterLook()->text();
    // A count that cannot be read is left out of the report, never printed as a number.
    const int bankCount = QuestionTable::count(MOX5D, kAll);
    const int chapterCount = QuestionTable::count(MOX5D, chapter);
    if (bankCount < 0 || chapterCount < 0)
        sayCountUnread();
    const std::unique_ptr<PrintRun> run
        = beginReport(*this, QStringLiteral("Test Results"), rs2,
                      lastChapter.isEmpty() ? QStringLiteral("Test Results") : lastChapter,
                      withQuestions ? missed.RecordCount() : 0);
    if (!run)
        return;

    const WrittenFields written(*this);
    ReportWriter report;
    report.addText(userLine());
    report.addGap();
    report.addText(QStringLiteral("Last Test Session"), ReportWriter::Style::Heading);
    report.addGap();
    const qint64 answered
        = countVal(contents->txtCorrect()->text()) + countVal(contents->txtIncorrect()->text());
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
        {"Total Number Of Questions In Application:", bankCount < 0 ? QString() : fmt0(bankCount)},
    };
    report.beginGroup();
    for (const auto &field : fields)
        report.addField(QString::fromLatin1(field.caption), field.value);
    report.endGroup();
    report.addGap();
    if (chapterCount >= 0) {
        report.addText(chapter + QStringLiteral(" Has A Total Of ") + fmt0(chapterCount)
                       + QStringLiteral(" Questions."));
    }

    if (withQuestions)
        addMissedQuestions(report, missed, QuestionDatabase::isAll(chapter));
    printReport(report, *run, written);
}

void frmMain::cmdReport2_Action()
{
    const QString chapter = txtK()->text();
    RecordSet missed = QuestionTable::filtered(MOX5D, QuestionFilter::Incorrect, chapter);
    const std::unique_ptr<PrintRun> run
        = beginReport(*this, QStringLiteral("Question Memory"), SettingsTable::row(MOX5D), chapter,
                      missed.RecordCount());
    if (!run)
        return;

    const WrittenFields written(*this);
    ReportWriter report;
    report.addText(userLine());
    report.addGap();
    report.addText(frmContents::instance()->staCount()->text().trimmed());
    addMissedQuestions(report, missed, QuestionDatabase::isAll(chapter));
    printReport(report, *run, written);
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
