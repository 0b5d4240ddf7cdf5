#pragma once

#include "RecordSet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Database;

// Drills and filters over the question memory and the levels.
enum class QuestionFilter {
    Incorrect, // X = "X": the last answer was wrong
    Elephant, // Elephant = "X": ever answered wrong since the last elephant clear
    Unanswered, // Remember = "R"
    Answered, // Remember = "X"
    Level1, // FF = "1"
    Level2, // FF = "2"
};

// The markers that notes may carry.
enum class NoteMarker {
    New, // "NTQ"
    Updated, // "CodeRQ"
    Scenario, // "SCQ"
};

// The columns of a question that the editor writes.
struct QuestionFields
{
    QString Question, A, B, C, D, Answer, Chapter, QNUM, Call, Memo, FF, Teach, Picture, Video;
};

// The counts that the table of contents shows for a chapter or the whole bank.
struct QuestionStatistics
{
    int total = 0;
    int incorrect = 0; // X = "X"
    int unanswered = 0; // Remember = "R"
    int answered = 0; // Remember = "X"
    int incorrectAnswered = 0; // both: answered since the last reset, and wrong
    bool failed = false; // the questions could not be read: every count is 0
};

// Table Questions. Every function that takes a chapter treats "All" as the whole bank;
// chapters match without regard to case. Rows come in stored order unless random. A read
// that fails is never taken for "no questions": record sets come back failed(), counts
// as -1, and a write that needed the read changes nothing and returns false.
class QuestionTable
{
public:
    static RecordSet chapter(Database &db, const QString &chapter);
    static int count(Database &db, const QString &chapter); // -1: could not be read

    // All the counts in one pass over the table.
    static QuestionStatistics statistics(Database &db, const QString &chapter);

    static RecordSet filtered(Database &db, QuestionFilter filter, const QString &chapter);
    static int countFiltered(Database &db, QuestionFilter filter, const QString &chapter);
    // The stems alone of the filtered questions, in stored order.
    static QStringList stems(Database &db, QuestionFilter filter, const QString &chapter);

    // Questions whose stem, options or notes contain `text` without regard to case ("%" and
    // "_" in it are wildcards, as the user may type them).
    static RecordSet search(Database &db, const QString &text);
    static RecordSet withMarker(Database &db, NoteMarker marker);

    // `count` questions at random, each at most once.
    static RecordSet random(Database &db, const QString &chapter, int count);
    static RecordSet randomFromChapters(Database &db, const QStringList &chapters, int count);
    // Every question of the chapter in random order.
    static RecordSet shuffled(Database &db, const QString &chapter);

    // Whether `chosen` is the correct letter `answer`: without regard to case or blanks
    // around either; an empty answer is never right.
    static bool isRightAnswer(const QString &chosen, const QString &answer);
    // Writes the memory flags of the current row of `rs` (of Questions or Clone) for the
    // chosen letter, judged against the row's Answer or as `right` says, in one UPDATE.
    // Returns false when nothing was written.
    static bool writeAnswer(RecordSet &rs, const QString &letter);
    static bool writeAnswer(RecordSet &rs, const QString &letter, bool right);
    // Remember = "X" alone: answered, with no letter chosen.
    static bool markAnswered(RecordSet &rs);
    // XX of the current row: the session mark copied into the question.
    static bool setSessionMark(RecordSet &rs, const QString &mark);
    // The whole-question save of the editor on the current row of `rs`, in one UPDATE;
    // `mark` is the answered-in-this-pass mark of the position shown.
    static bool save(RecordSet &rs, const QuestionFields &fields, const QString &mark);
    // Writes the picture or video file name of the current row.
    static bool setPicture(RecordSet &rs, const QString &fileName);
    static bool setVideo(RecordSet &rs, const QString &fileName);

    // Appends a new question (Remember "R") with the next Call of the bank and the next
    // QNUM of its chapter; fields.QNUM, fields.Call, fields.Picture and fields.Video are not
    // used (media are attached afterwards). Returns the rowid or -1.
    static qint64 insert(Database &db, const QuestionFields &fields);
    // The same for a copy of a question, which keeps its picture and video.
    static qint64 insertCopy(Database &db, const QuestionFields &fields);
    // The numbers a new question of the bank or of the chapter takes; nothing when the
    // questions cannot be read.
    static std::optional<qint64> nextCall(Database &db);
    static std::optional<qint64> nextQNUM(Database &db, const QString &chapter);

    // Deletes a question and numbers its chapter's questions 1, 2, 3 ... again; the bank
    // numbers (Call) of the others stay as they are.
    static bool remove(Database &db, qint64 rowid);
    // QNUM (or Call) = 1, 2, 3 ... over the given rows, in the given order.
    static bool renumberQNUM(Database &db, const QList<qint64> &rowids);
    static bool renumberCall(Database &db, const QList<qint64> &rowids);

    // Memory resets. Each runs whole or not at all.
    static bool clearSnoop(Database &db);
    // X and the chapters' high scores emptied, every Remember back to "R".
    static bool clearQuestionMemoryAndHighScores(Database &db);
    // X emptied and Remember back to "R" (for the chapter, or for "All").
    static bool clearIncorrectMemory(Database &db, const QString &chapter);
    static bool clearElephantMemory(Database &db, const QString &chapter);
    // Remember back to "R" on every question.
    static bool clearMarkers(Database &db);

    // Chapter-wide operations, for the chapter functions to combine. A copy takes fresh
    // bank numbers after the bank's highest and continues the destination's question
    // numbers; it keeps no memory of answers and starts unanswered ("R").
    static bool renameChapter(Database &db, const QString &from, const QString &to);
    static bool copyChapter(Database &db, const QString &from, const QString &to);
    static bool deleteChapter(Database &db, const QString &chapter);
};
