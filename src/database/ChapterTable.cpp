/*
 * Keeps the Chapters table in step with the question and history tables, which refer to chapters
 * by name. Changes to the set of chapters check their names, then run in one transaction that
 * first looks up the source or target and only then writes, so a refusal leaves the data as it
 * was. Names are trimmed and compared without regard to case. Besides the name, a row holds the
 * high score in Line and the study time in Minutes and Hours, which have their own readers,
 * writers and resets here.
 */
#include "ChapterTable.h"

#include "Database.h"
#include "DatabaseRecord.h"
#include "HistoryTable.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "Transaction.h"
#include "Values.h"

#include <optional>

namespace {

const QString kTable = QStringLiteral("Chapters");

// Guards target names before a transaction is opened, and source names through found(). A blank
// name or the one that stands for the whole bank can never be a single chapter.
bool usable(const QString &name)
{
    return !name.trimmed().isEmpty() && !QuestionDatabase::isAll(name);
}

// The same chapter as SQL's UPPER() sees it.
bool sameName(const QString &a, const QString &b)
{
    return a.trimmed().toUpper() == b.trimmed().toUpper();
}

// Whether the chapter has a row; none when Chapters cannot be read.
std::optional<bool> listed(Database &db, const QString &name)
{
    const RecordSet rs = ChapterTable::find(db, name);
    return rs.failed() ? std::nullopt : std::optional<bool>(rs.RecordCount() > 0);
}

// A name that stands for a chapter: a row of Chapters, or the chapter of some question or
// of some history entry. None when one of them cannot be read.
std::optional<bool> found(Database &db, const QString &name)
{
    if (!usable(name))
        return false;
    const std::optional<bool> row = listed(db, name);
    // A failed read and a hit both end the search here. Only a definite "no row" goes on to the
    // questions and then to the history.
    if (!row || *row)
        return row;
    const int questions = QuestionTable::count(db, name);
    // A negative count means that the questions could not be read, which must not pass for "no
    // questions".
    if (questions != 0)
        return questions > 0 ? std::optional<bool>(true) : std::nullopt;
    const RecordSet history = HistoryTable::forChapter(db, name);
    return history.failed() ? std::nullopt : std::optional<bool>(history.RecordCount() > 0);
}

// Runs `work` in one transaction, kept only when it answers Done. A check that refuses
// (NotFound, Exists ...) changes nothing either; a failed statement, begin or commit
// answers Failed.
template<typename Work>
ChapterTable::Change whole(Database &db, Work &&work)
{
    // Starts as Failed so that a transaction that cannot begin, and so never runs the work, still
    // reports a failure.
    auto change = ChapterTable::Change::Failed;
    const bool done = Transaction::run(db, [&] {
        change = work();
        return change == ChapterTable::Change::Done;
    });
    if (done)
        return ChapterTable::Change::Done;
    // The work may have answered Done and the commit failed afterwards; that Done must not reach
    // the caller. Other answers, such as NotFound, pass through unchanged.
    return change == ChapterTable::Change::Done ? ChapterTable::Change::Failed : change;
}

ChapterTable::Change result(bool ok)
{
    return ok ? ChapterTable::Change::Done : ChapterTable::Change::Failed;
}

// Done when the source stands for a chapter, else NotFound or Failed.
ChapterTable::Change source(Database &db, const QString &name)
{
    const std::optional<bool> there = found(db, name);
    if (!there)
        return ChapterTable::Change::Failed;
    return *there ? ChapterTable::Change::Done : ChapterTable::Change::NotFound;
}

// Done when no chapter has the name yet, else Exists or Failed.
ChapterTable::Change freeName(Database &db, const QString &name)
{
    // Looks at Chapters alone, unlike found(). A name borne only by questions or history entries
    // therefore counts as free, and add() can give it a row.
    const std::optional<bool> taken = listed(db, name);
    if (!taken)
        return ChapterTable::Change::Failed;
    return *taken ? ChapterTable::Change::Exists : ChapterTable::Change::Done;
}

} // namespace

StudyTime StudyTime::plus(const StudyTime &other) const
{
    // Whole hours are carried out of the minutes: 1 h 50 min plus 2 h 25 min makes 75 minutes,
    // which gives 15 minutes and 1 + 2 + 1 = 4 hours.
    const qint64 allMinutes = minutes + other.minutes;
    return {allMinutes % 60, hours + other.hours + allMinutes / 60};
}

RecordSet ChapterTable::list(Database &db)
{
    return db.select(kTable, QStringLiteral("ORDER BY rowid"));
}

RecordSet ChapterTable::find(Database &db, const QString &chapter)
{
    // If several rows share a name, the one with the lowest rowid answers. saveHighScore() and
    // addTimes() pick their row by MIN(rowid) for the same reason, so reads and writes meet in one
    // row.
    return db.select(kTable,
                     QStringLiteral("WHERE UPPER(Chapter) = "
                                    "UPPER(?) ORDER BY rowid LIMIT 1"),
                     {chapter.trimmed()});
}

bool ChapterTable::exists(Database &db, const QString &chapter)
{
    return find(db, chapter).RecordCount() > 0;
}

ChapterTable::Change ChapterTable::add(Database &db, const QString &chapter)
{
    if (!usable(chapter))
        return Change::Reserved;
    return whole(db, [&] {
        if (const Change free = freeName(db, chapter); free != Change::Done)
            return free;
        DatabaseRecord record;
        record.Column(QStringLiteral("Chapter"), chapter.trimmed());
        // "E" is what Line holds while there is no high score; clearing the statistics puts it
        // back.
        record.Column(QStringLiteral("Line"), QStringLiteral("E"));
        return result(db.InsertRecord(kTable, record) >= 0);
    });
}

ChapterTable::Change ChapterTable::rename(Database &db, const QString &from, const QString &to)
{
    if (!usable(to))
        return Change::Reserved;
    return whole(db, [&] {
        if (const Change there = source(db, from); there != Change::Done)
            return there;
        if (const Change free = freeName(db, to); free != Change::Done)
            return free;
        // The three updates belong together, since questions and history find their chapter by
        // name. The first that fails stops the rest, and the transaction then keeps none of them.
        return result(QuestionTable::renameChapter(db, from, to)
                      && HistoryTable::renameChapter(db, from, to)
                      && db.SQLExecute(QStringLiteral("UPDATE Chapters SET Chapter = ? WHERE "
                                                      "UPPER(Chapter) = UPPER(?)"),
                                       {to.trimmed(), from.trimmed()}));
    });
}

ChapterTable::Change ChapterTable::merge(Database &db, const QString &from, const QString &into)
{
    if (!usable(into))
        return Change::Reserved;
    if (sameName(from, into))
        return Change::SameChapter;
    return whole(db, [&] {
        if (const Change there = source(db, from); there != Change::Done)
            return there;
        // Only the questions are given the new name; this step changes neither the source's row in
        // Chapters nor its history.
        return result(QuestionTable::renameChapter(db, from, into));
    });
}

ChapterTable::Change ChapterTable::copy(Database &db, const QString &from, const QString &to)
{
    if (!usable(to))
        return Change::Reserved;
    if (sameName(from, to))
        return Change::SameChapter;
    return whole(db, [&] {
        if (const Change there = source(db, from); there != Change::Done)
            return there;
        return result(QuestionTable::copyChapter(db, from, to));
    });
}

ChapterTable::Change ChapterTable::remove(Database &db, const QString &chapter)
{
    return whole(db, [&] {
        // This lookup also protects the whole bank: found() rejects its reserved name, so the
        // answer is NotFound before anything is deleted.
        if (const Change there = source(db, chapter); there != Change::Done)
            return there;
        return result(
            HistoryTable::deleteChapter(db, chapter) && QuestionTable::deleteChapter(db, chapter)
            && db.SQLExecute(QStringLiteral("DELETE FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"),
                             {chapter.trimmed()}));
    });
}

bool ChapterTable::saveHighScore(Database &db, const QString &chapter, qint64 score)
{
    // Without a matching row the subquery yields NULL and no row is updated; a score never creates
    // a chapter.
    return db.SQLExecute(
        QStringLiteral("UPDATE Chapters SET Line = ? WHERE rowid = (SELECT "
                       "MIN(rowid) FROM Chapters WHERE UPPER(Chapter) = UPPER(?))"),
        {fmt0(score), chapter.trimmed()});
}

bool ChapterTable::clearAllStudyStatistics(Database &db)
{
    return Transaction::run(db, [&] {
        return HistoryTable::deleteAll(db)
            && db.SQLExecute(QStringLiteral("UPDATE Chapters SET Line = 'E'"));
    });
}

bool ChapterTable::clearStudyStatistics(Database &db, const QString &chapter)
{
    // Resets Line in every row of that name, not just the first, together with the history, so
    // that no score outlives the entries behind it.
    return Transaction::run(db, [&] {
        return db.SQLExecute(QStringLiteral("UPDATE Chapters SET Line = 'E' WHERE UPPER(Chapter) = "
                                            "UPPER(?)"),
                             {chapter.trimmed()})
            && HistoryTable::deleteChapter(db, chapter);
    });
}

StudyTime ChapterTable::studyTime(Database &db, const QString &chapter)
{
    const RecordSet rs = find(db, chapter);
    return {countVal(rs.Field(QStringLiteral("Minutes"))),
            countVal(rs.Field(QStringLiteral("Hours")))};
}

bool ChapterTable::addTimes(Database &db, const QString &chapter, const StudyTime &session)
{
    // One statement reads and writes the stored time, so that two programs adding at the
    // same moment both count; the carry works as StudyTime::plus does.
    return Transaction::run(db, [&] {
        // Both right-hand sides see the row as it was before the update, so Hours carries from the
        // old Minutes. With 1 h 50 min stored, a session of 25 minutes gives 75 % 60 = 15 minutes
        // and 1 + 0 + 75 / 60 = 2 hours. COALESCE turns NULL into 0, and the cast does the same
        // for empty text.
        return db.SQLExecute(
            QStringLiteral(
                "UPDATE Chapters SET"
                " Minutes = CAST((COALESCE(CAST(Minutes AS INTEGER), 0) + ?1) % 60 AS TEXT),"
                " Hours = CAST(COALESCE(CAST(Hours AS INTEGER), 0) + ?2"
                " + (COALESCE(CAST(Minutes AS INTEGER), 0) + ?1) / 60 AS TEXT)"
                " WHERE rowid = (SELECT MIN(rowid) FROM Chapters WHERE UPPER(Chapter) = "
                "UPPER(?3))"),
            {session.minutes, session.hours, chapter.trimmed()});
    });
}

StudyTime ChapterTable::totalStudyTime(Database &db)
{
    const RecordSet rs = list(db);
    StudyTime total;
    for (int row = 0; row < rs.RecordCount(); ++row) {
        // Adding through plus() carries at each row, so the total is already in hours and minutes
        // when the loop ends.
        total = total.plus({countVal(rs.valueAt(row, QStringLiteral("Minutes"))),
                            countVal(rs.valueAt(row, QStringLiteral("Hours")))});
    }
    return total;
}

bool ChapterTable::resetStudyTime(Database &db, const QString &chapter)
{
    // Empty text stands for no time; addTimes() counts on from it as from 0.
    return db.SQLExecute(QStringLiteral("UPDATE Chapters SET Minutes = '', Hours = '' WHERE "
                                        "UPPER(Chapter) = UPPER(?)"),
                         {chapter.trimmed()});
}

bool ChapterTable::resetAllStudyTimes(Database &db)
{
    return db.SQLExecute(QStringLiteral("UPDATE Chapters SET Minutes = '', Hours = ''"));
}
