#include "frmNR.h"

#include "ChapterTable.h"
#include "MessageService.h"
#include "QuestionDatabase.h"
#include "SpeechService.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "frmContents.h"

// The opening, the scores, choosing and launching a chapter, Read and Exit.

frmNR *frmNR::instance()
{
    return WindowRegistry::instance<frmNR>();
}

void frmNR::Event_Open()
{
    List1()->addItems(chapterNames());
    GetScore();
}

void frmNR::GetScore()
{
    // A fresh connection each time, so a score stored by a test since the last read shows.
    if (!QuestionDatabase::connectOrAbort(MOX5D))
        return;

    const QList<Label *> labels{txtAir(), txtHeart(), txtTra(), txtMed(), txtEMS(), txtAll()};
    const QList<TextField *> scores{txt1(), txt2(), txt3(), txt4(), txt5(), txtScore1()};
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // A chapter without its row reads as empty, as a cleared score does.
        rs = ChapterTable::find(MOX5D, labels.at(i)->text());
        scores.at(i)->setText(rs.Field(QStringLiteral("Line")));
    }

    // Categories without a score count 0 and still count towards the five.
    qint64 sum = 0;
    for (qsizetype i = 0; i < 5; ++i)
        sum += countVal(scores.at(i)->text());
    const qint64 average = sum / 5;
    txtScore()->setText(fmt0(average));

    // "E" is the mark of a chapter never scored: the whole test then has no score to average.
    const QString whole = txtScore1()->text();
    const bool wholeScored
        = !whole.isEmpty() && whole.compare(QLatin1String("E"), Qt::CaseInsensitive) != 0;
    txtTotal()->setText(fmt0(wholeScored ? (average + countVal(whole)) / 2 : average));
}

void frmNR::List1_Change()
{
    txtChapter()->setText(List1()->chosenText());
    GetScore();
}

void frmNR::List1_DoubleClick()
{
    // The first click has chosen the row; a double-click that leaves none refuses as Launch.
    cmdLaunch_Action();
}

void frmNR::cmdLaunch_Action()
{
    if (txtChapter()->text().isEmpty()) {
        MsgBox(QStringLiteral("Please Select A Chapter"));
        return;
    }
    // The table of contents' own launch: the chapter becomes current there and loads as Load
    // Chapter loads it, after any open test has ended.
    if (frmContents::instance()->launchChapter(txtChapter()->text()))
        Close();
}

void frmNR::cmdRead_Action()
{
    SpeechService::current().speak(txtRead()->toPlainText(), false);
}

void frmNR::cmdExit_Action()
{
    frmContents::instance()->Show();
    Close();
}
