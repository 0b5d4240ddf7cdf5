/*
 * Files test sessions as copies of their question rows in the Clone table, tied together by a
 * shared number in Bookmark. Saving takes the next number and appends one row per question in a
 * single transaction; listing reduces those rows to one entry per session, and loading or removing
 * finds them again by the number. The listing relies on a session's rows being neighbours in rowid
 * order.
 */
#include "SessionTable.h"

#include "Database.h"
#include "DatabaseRecord.h"
#include "Transaction.h"
#include "Values.h"

namespace {
const QString kTable = QStringLiteral("Clone");
}

QString SessionTable::nextSessionNumber(Database &db)
{
    // Numbers compare as numbers ("10" after "9"); text with no leading number counts as 0.
    const std::optional<qint64> highest
        = db.readNumber(QStringLiteral("SELECT MAX(CAST(Bookmark AS INTEGER)) FROM Clone"));
    // With "9" and "10" stored the result is 11. The number comes from the rows still present, so
    // removing the highest session frees its number for the next save.
    return highest ? fmt0(*highest + 1) : QString();
}

QString SessionTable::save(Database &db, const RecordSet &questions, const SessionInfo &info)
{
    static const QStringList copied{
        QStringLiteral("Question"), QStringLiteral("Answer"),  QStringLiteral("QNUM"),
        QStringLiteral("Call"),     QStringLiteral("A"),       QStringLiteral("B"),
        QStringLiteral("C"),        QStringLiteral("D"),       QStringLiteral("Chapter"),
        QStringLiteral("Memo"),     QStringLiteral("Picture"), QStringLiteral("Video"),
        QStringLiteral("Teach"),    QStringLiteral("FF")};
    if (questions.RecordCount() == 0)
        return {};
    QString number;
    const bool saved = Transaction::run(db, [&] {
        // A number guessed without the stored ones could file this session beside another.
        number = nextSessionNumber(db);
        // The number is read before the first insert, so this session's own rows cannot raise it.
        // Returning false here or after a failed insert ends the transaction as failed.
        if (number.isEmpty())
            return false;
        for (int row = 0; row < questions.RecordCount(); ++row) {
            DatabaseRecord record;
            // Each name is both the column read from the given questions and the column written in
            // Clone, so a name added to the list must exist in both.
            for (const QString &column : copied)
                record.Column(column, questions.valueAt(row, column).trimmed());
            // The session's own values are repeated on every row, which lets the list take them
            // from whichever row comes first.
            record.Column(QStringLiteral("Right"), info.Right.trimmed());
            record.Column(QStringLiteral("Wrong"), info.Wrong.trimmed());
            record.Column(QStringLiteral("Score"), info.Score.trimmed());
            record.Column(QStringLiteral("Date"), info.Date.trimmed());
            record.Column(QStringLiteral("Time"), info.Time.trimmed());
            record.Column(QStringLiteral("Bookmark"), number);
            record.Column(QStringLiteral("MarkLast"), info.MarkLast.trimmed());
            if (db.InsertRecord(kTable, record) < 0)
                return false;
        }
        return true;
    });
    // The number may already be set when an insert fails, so it is handed out only if the whole
    // transaction succeeded.
    return saved ? number : QString();
}

std::optional<QList<SessionEntry>> SessionTable::list(Database &db)
{
    const RecordSet rs = db.query(
        QStringLiteral("SELECT Bookmark, Time, Date, Chapter, Score FROM Clone ORDER BY rowid"));
    if (rs.failed())
        return std::nullopt;
    QList<SessionEntry> entries;
    QString previous;
    for (int row = 0; row < rs.RecordCount(); ++row) {
        const QString bookmark = rs.valueAt(row, QStringLiteral("Bookmark"));
        // Bookmarks 1, 1, 2, 2, 2 give two entries, each with the values of its session's first
        // row, so Chapter is that of the first question. The row > 0 test keeps a first row with
        // an empty Bookmark from being taken for a repeat of the still empty previous one.
        if (row > 0 && bookmark.compare(previous, Qt::CaseInsensitive) == 0)
            continue;
        previous = bookmark;
        entries << SessionEntry{bookmark, rs.valueAt(row, QStringLiteral("Time")),
                                rs.valueAt(row, QStringLiteral("Date")),
                                rs.valueAt(row, QStringLiteral("Chapter")),
                                rs.valueAt(row, QStringLiteral("Score"))};
    }
    return entries;
}

RecordSet SessionTable::load(Database &db, const QString &bookmark)
{
    return db.select(kTable,
                     QStringLiteral("WHERE UPPER(Bookmark) = "
                                    "UPPER(?) ORDER BY rowid"),
                     {bookmark.trimmed()});
}

bool SessionTable::remove(Database &db, const QString &bookmark)
{
    // Only the success of the statement is returned; how many rows went is not checked here.
    return db.SQLExecute(QStringLiteral("DELETE FROM Clone WHERE UPPER(Bookmark) = UPPER(?)"),
                         {bookmark.trimmed()});
}

bool SessionTable::removeAll(Database &db)
{
    return db.SQLExecute(QStringLiteral("DELETE FROM Clone"));
}
