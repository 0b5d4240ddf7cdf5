#include "ChapterTable.h"

#include "Database.h"
#include "DatabaseRecord.h"
#include "HistoryTable.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "Transaction.h"
#include "Values.h"

namespace {

const QString kTable = QStringLiteral("Chapters");

bool usable(const QString &name)
{
    return !name.trimmed().isEmpty() && !QuestionDatabase::isAll(name);
}

// The same chapter as SQL's UPPER() sees it.
bool sameName(const QString &a, const QString &b)
{
    return a.trimmed().toUpper() == b.trimmed().toUpper();
}

// A name that stands for a chapter: a row of Chapters, or the chapter of some question or
// of some history entry.
bool found(Database &db, const QString &name)
{
    return usable(name)
        && (ChapterTable::exists(db, name) || QuestionTable::count(db, name) > 0
            || HistoryTable::forChapter(db, name).RecordCount() > 0);
}

ChapterTable::Change result(bool ok)
{
    return ok ? ChapterTable::Change::Done : ChapterTable::Change::Failed;
}

} // namespace

StudyTime StudyTime::plus(const StudyTime &other) const
{
    const qint64 allMinutes = minutes + other.minutes;
    return {allMinutes % 60, hours + other.hours + allMinutes / 60};
}

RecordSet ChapterTable::list(Database &db)
{
    return db.select(kTable, QStringLiteral("ORDER BY rowid"));
}

RecordSet ChapterTable::find(Database &db, const QString &chapter)
{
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
    if (exists(db, chapter))
        return Change::Exists;
    DatabaseRecord record;
    record.Column(QStringLiteral("Chapter"), chapter.trimmed());
    record.Column(QStringLiteral("Line"), QStringLiteral("E"));
    return result(db.InsertRecord(kTable, record) >= 0);
}

ChapterTable::Change ChapterTable::rename(Database &db, const QString &from, const QString &to)
{
    if (!usable(to))
        return Change::Reserved;
    if (!found(db, from))
        return Change::NotFound;
    if (exists(db, to))
        return Change::Exists;
    Transaction tx(db);
    const bool ok = QuestionTable::renameChapter(db, from, to)
        && HistoryTable::renameChapter(db, from, to)
        && db.SQLExecute(QStringLiteral("UPDATE Chapters SET Chapter = ? WHERE "
                                        "UPPER(Chapter) = UPPER(?)"),
                         {to.trimmed(), from.trimmed()});
    return result(ok && tx.commit());
}

ChapterTable::Change ChapterTable::merge(Database &db, const QString &from, const QString &into)
{
    if (!usable(into))
        return Change::Reserved;
    if (sameName(from, into))
        return Change::SameChapter;
    if (!found(db, from))
        return Change::NotFound;
    return result(QuestionTable::renameChapter(db, from, into));
}

ChapterTable::Change ChapterTable::copy(Database &db, const QString &from, const QString &to)
{
    if (!usable(to))
        return Change::Reserved;
    if (sameName(from, to))
        return Change::SameChapter;
    if (!found(db, from))
        return Change::NotFound;
    return result(QuestionTable::copyChapter(db, from, to));
}

ChapterTable::Change ChapterTable::remove(Database &db, const QString &chapter)
{
    if (!found(db, chapter))
        return Change::NotFound;
    Transaction tx(db);
    const bool ok = HistoryTable::deleteChapter(db, chapter)
        && QuestionTable::deleteChapter(db, chapter)
        && db.SQLExecute(QStringLiteral("DELETE FROM Chapters WHERE UPPER(Chapter) = UPPER(?)"),
                         {chapter.trimmed()});
    return result(ok && tx.commit());
}

bool ChapterTable::saveHighScore(Database &db, const QString &chapter, qint64 score)
{
    return db.SQLExecute(
        QStringLiteral("UPDATE Chapters SET Line = ? WHERE rowid = (SELECT "
                       "MIN(rowid) FROM Chapters WHERE UPPER(Chapter) = UPPER(?))"),
        {fmt0(score), chapter.trimmed()});
}

bool ChapterTable::clearAllStudyStatistics(Database &db)
{
    Transaction tx(db);
    return HistoryTable::deleteAll(db)
        && db.SQLExecute(QStringLiteral("UPDATE Chapters SET Line = 'E'")) && tx.commit();
}

bool ChapterTable::clearStudyStatistics(Database &db, const QString &chapter)
{
    Transaction tx(db);
    return db.SQLExecute(QStringLiteral("UPDATE Chapters SET Line = 'E' WHERE UPPER(Chapter) = "
                                        "UPPER(?)"),
                         {chapter.trimmed()})
        && HistoryTable::deleteChapter(db, chapter) && tx.commit();
}

StudyTime ChapterTable::studyTime(Database &db, const QString &chapter)
{
    const RecordSet rs = find(db, chapter);
    return {countVal(rs.Field(QStringLiteral("Minutes"))),
            countVal(rs.Field(QStringLiteral("Hours")))};
}

StudyTime ChapterTable::addTimes(Database &db, const QString &chapter, const StudyTime &session)
{
    const StudyTime total = studyTime(db, chapter).plus(session);
    db.SQLExecute(QStringLiteral("UPDATE Chapters SET Minutes = ?, Hours = ? WHERE rowid = (SELECT "
                                 "MIN(rowid) FROM Chapters WHERE UPPER(Chapter) = UPPER(?))"),
                  {fmt0(total.minutes), fmt0(total.hours), chapter.trimmed()});
    return total;
}

StudyTime ChapterTable::totalStudyTime(Database &db)
{
    const RecordSet rs = list(db);
    StudyTime total;
    for (int row = 0; row < rs.RecordCount(); ++row) {
        total = total.plus({countVal(rs.valueAt(row, QStringLiteral("Minutes"))),
                            countVal(rs.valueAt(row, QStringLiteral("Hours")))});
    }
    return total;
}

bool ChapterTable::resetStudyTime(Database &db, const QString &chapter)
{
    return db.SQLExecute(QStringLiteral("UPDATE Chapters SET Minutes = '', Hours = '' WHERE "
                                        "UPPER(Chapter) = UPPER(?)"),
                         {chapter.trimmed()});
}

bool ChapterTable::resetAllStudyTimes(Database &db)
{
    return db.SQLExecute(QStringLiteral("UPDATE Chapters SET Minutes = '', Hours = ''"));
}
