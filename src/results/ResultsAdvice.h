#pragma once

#include <QList>
#include <QString>

// The two written reports of the "Coach Me" view, composed from the texts that the results
// window and the table of contents show. Every figure is printed exactly as its field holds
// it; the numbers read from the texts (with val) only choose among the sentences. Line
// breaks are carriage returns.

// One row of List2: a listed chapter, its average score and its running number ("#").
struct WorstChapter
{
    QString chapter;
    QString average;
    QString number; // its place among the chapters as stored, which orders equal averages
};

struct OverallInputs
{
    QString name; // frmContents.txtEnterName
    QString sessions; // txtCount3
    QString hours; // frmContents.txtDHours
    QString minutes; // frmContents.txtDMinutes
    QString totalQuestions; // frmContents.txtDTotalQuestions
    QString totalAnswered; // frmContents.txtDTotalAnswered
    QString incorrect; // frmContents.txtDIncorrect
    QString correct; // frmContents.txtDCorrect
    QString score; // frmContents.txtDScoreAll
    QString unanswered; // frmContents.txtDUnanswered
    QString chapterCount; // txtNum; may be stale after an erase
    QList<WorstChapter> worst; // the rows that List2 holds, in any order
};

// The text of txtCoach for "All" (CallTotalResultsAll).
QString overallSummary(const OverallInputs &in);

// How many chapters the summary lists: txtNum kept within 0 to 5 and never beyond the rows
// that List2 really holds.
int listedChapterCount(const OverallInputs &in);

struct ChapterInputs
{
    // The chosen row of List1.
    QString chapter; // column 0
    QString lowScore; // column 1
    QString highScore; // column 2
    QString average10; // column 3, "Avg. Last 10"
    QString average5; // column 4, "Avg. Last 5"
    QString average; // column 5
    QString calculate50; // column 6, sessions under 50
    QString calculate70; // column 7, sessions from 50 to 69
    QString over80; // column 8, sessions from 70 to 79
    QString over90; // column 9, sessions from 80 to 99
    QString got100; // column 10, sessions of 100
    QString sessions; // column 11

    // The table of contents' figures for that chapter.
    QString hours; // txtDHours
    QString minutes; // txtDMinutes
    QString questionsChapter; // txtDQuestionsChapter
    QString totalAnswered; // txtDTotalAnswered
    QString incorrect; // txtDIncorrect
    QString correct; // txtDCorrect
    QString unanswered; // txtDUnanswered
    QString score; // txtDScoreAll
};

// The text of txtCoach for one chapter (CallTotalResultsChapter).
QString chapterNarrative(const ChapterInputs &in);

// What txtX receives: the positive difference of the last-10 and last-5 averages, or an
// empty text when they are equal and txtX keeps what it holds.
QString chapterTrendAmount(const ChapterInputs &in);
