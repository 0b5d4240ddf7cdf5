#pragma once

#include "RecordSet.h"

#include <QString>

class Database;

// A study time: minutes stay 0 to 59, the rest is carried into hours.
struct StudyTime
{
    qint64 minutes = 0;
    qint64 hours = 0;
    StudyTime plus(const StudyTime &other) const;
};

// Table Chapters: one row per chapter in list order, with its high score (Line; "E" for
// none) and study time. Every function that writes runs whole or not at all, its checks
// included: a read that fails is never taken for "no such chapter" but answers Failed.
class ChapterTable
{
public:
    enum class Change {
        Done,
        Exists, // a chapter of that name is there already (ignoring case and blanks)
        Reserved, // empty, or "All", which stands for every chapter
        SameChapter,
        NotFound, // no chapter of that name: no row, no question and no history
        Failed,
    };

    static RecordSet list(Database &db);
    // The first row of that name, without regard to case.
    static RecordSet find(Database &db, const QString &chapter);
    static bool exists(Database &db, const QString &chapter);

    static Change add(Database &db, const QString &chapter);
    // The questions, the history and the row take the new name.
    static Change rename(Database &db, const QString &from, const QString &to);
    // Moves the questions into another chapter; the rest stays.
    static Change merge(Database &db, const QString &from, const QString &into);
    // Copies the questions with fresh bank numbers after the bank's highest, continuing the
    // destination's question numbers. A copy keeps the question, its notes, level,
    // teaching text, picture and video, but none of the memory of answers: it starts
    // unanswered.
    static Change copy(Database &db, const QString &from, const QString &to);
    // Deletes the chapter's history, questions and row.
    static Change remove(Database &db, const QString &chapter);

    static bool saveHighScore(Database &db, const QString &chapter, qint64 score);
    // Resets every high score to "E" and erases the whole history.
    static bool clearAllStudyStatistics(Database &db);
    // Resets the chapter's high score to "E" and erases its history.
    static bool clearStudyStatistics(Database &db, const QString &chapter);

    static StudyTime studyTime(Database &db, const QString &chapter);
    // Adds a session's time to the chapter's first row in one statement, so that writers at
    // the same moment all count. A chapter without a row changes nothing and succeeds.
    static bool addTimes(Database &db, const QString &chapter, const StudyTime &session);
    static StudyTime totalStudyTime(Database &db);
    static bool resetStudyTime(Database &db, const QString &chapter);
    static bool resetAllStudyTimes(Database &db);
};
