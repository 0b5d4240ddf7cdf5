/*
 * Builds and runs the SQL for table Questions: reading, counting, random draws, recording answers,
 * numbering and whole-chapter changes. A chapter's name is first turned into the spellings stored
 * in the bank, then into a condition with one placeholder per spelling; whereNarrowed() adds the
 * rule that "All" narrows nothing. Inside, a failed read travels as an empty optional, which
 * callers turn into a failed RecordSet, -1 or false. Writes of several statements run inside
 * Transaction::run, together with the reads they depend on.
 */
#include "QuestionTable.h"

#include "Database.h"
#include "DatabaseRecord.h"
#include "QuestionDatabase.h"
#include "Transaction.h"
#include "Values.h"

#include <optional>

namespace {

const QString kTable = QStringLiteral("Questions");
const QString kCount = QStringLiteral("SELECT count(*) FROM Questions");
// Begins with a blank because it is appended straight to a WHERE clause or a table name.
const QString kStoredOrder = QStringLiteral(" ORDER BY rowid");

// A flag matches its letter in either case, as UPPER(flag) = 'X' would, without a
// function call per row; NULL matches nothing.
QString test(QuestionFilter filter)
{
    // A new filter needs its own case: whereNarrowed() takes the empty text after the switch as no
    // condition at all.
    switch (filter) {
    case QuestionFilter::Incorrect:
        return QStringLiteral("X IN ('X', 'x')");
    case QuestionFilter::Elephant:
        return QStringLiteral("Elephant IN ('X', 'x')");
    case QuestionFilter::Unanswered:
        return QStringLiteral("Remember IN ('R', 'r')");
    case QuestionFilter::Answered:
        return QStringLiteral("Remember IN ('X', 'x')");
    case QuestionFilter::Level1:
        return QStringLiteral("FF = '1'");
    case QuestionFilter::Level2:
        return QStringLiteral("FF = '2'");
    }
    return {};
}

// The spellings of a chapter's name as its questions store them: every distinct Chapter
// that equals the name without regard to case (Unicode case, through our UPPER). The walk
// seeks through the index on Chapter from one distinct name to the next, so it costs the
// number of chapters, not of questions; the index itself is on the plain column.
// Empty when they cannot be read, which no caller may take for "no questions".
std::optional<QStringList> storedSpellings(Database &db, const QString &chapter)
{
    // Each step asks for the smallest Chapter above the last one. Past the end min() gives NULL,
    // which stops the recursion and is dropped by the final comparison. With Heart, Bones and
    // HEART stored, the name " heart " yields Heart and HEART. Only the name asked for is trimmed,
    // not the stored ones.
    const RecordSet rs = db.query(
        QStringLiteral("WITH RECURSIVE names(name) AS ("
                       " SELECT min(Chapter) FROM Questions"
                       " UNION ALL"
                       " SELECT (SELECT min(Chapter) FROM Questions WHERE Chapter > name)"
                       " FROM names WHERE name IS NOT NULL)"
                       " SELECT name FROM names WHERE UPPER(name) = UPPER(?)"),
        {chapter.trimmed()});
    if (rs.failed())
        return std::nullopt;
    QStringList spellings;
    for (int row = 0; row < rs.RecordCount(); ++row)
        spellings << rs.valueAt(row, QStringLiteral("name"));
    return spellings;
}

// "Chapter IN (?, ...)" over the chapter's stored spellings, which go to `params`: the
// same rows as UPPER(Chapter) = UPPER(name), found through the index. The statement's
// text depends on how many spellings there are, never on what they are. Empty when the
// spellings cannot be read.
std::optional<QString> inChapter(Database &db, const QString &chapter, SqlParams &params)
{
    const std::optional<QStringList> spellings = storedSpellings(db, chapter);
    if (!spellings)
        return std::nullopt;
    QStringList marks;
    for (const QString &spelling : *spellings) {
        marks << QStringLiteral("?");
        params << spelling;
    }
    // A chapter without questions gives "Chapter IN ()", which SQLite accepts and which matches no
    // row, so an unknown name is an empty result and not an error. Values for placeholders earlier
    // in the statement must already be in `params`, since the spellings are appended.
    return QStringLiteral(" Chapter IN (%1)").arg(marks.join(u','));
}

// `where` (a condition, or empty) narrowed to the chapter unless it is "All", as the
// whole WHERE clause; empty text when nothing narrows the rows, none when the chapter
// cannot be read.
std::optional<QString> whereNarrowed(Database &db, const QString &where, const QString &chapter,
                                     SqlParams &params)
{
    QString condition = where;
    if (!QuestionDatabase::isAll(chapter)) {
        const std::optional<QString> inIt = inChapter(db, chapter, params);
        if (!inIt)
            return std::nullopt;
        // `where` is joined without parentheses, and AND binds tighter than OR, so a condition
        // containing OR has to bring its own. Level1 and a chapter with two spellings become "
        // WHERE FF = '1' AND Chapter IN (?,?)".
        condition = where.isEmpty() ? *inIt : where + QStringLiteral(" AND") + *inIt;
    }
    return condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition.trimmed();
}

// The chapter's questions, or of the whole bank for "All", selected with `head`.
RecordSet selectChapter(Database &db, const QString &chapter, const QString &condition,
                        const QString &order, SqlParams params = {})
{
    // A chapter that cannot be read gives a failed set, which a caller can tell from an empty one.
    const std::optional<QString> where = whereNarrowed(db, condition, chapter, params);
    if (!where)
        return RecordSet::failure();
    return db.select(kTable, *where + order, params);
}

int countWhere(Database &db, const QString &condition, const QString &chapter)
{
    SqlParams params;
    const std::optional<QString> where = whereNarrowed(db, condition, chapter, params);
    const std::optional<qint64> n = where ? db.readNumber(kCount + *where, params) : std::nullopt;
    // -1 stands for a count that could not be read, 0 for a true count of none.
    return n ? int(*n) : -1;
}

bool updateAll(Database &db, const QList<QString> &statements)
{
    return Transaction::run(db, [&] {
        for (const QString &sql : statements) {
            if (!db.SQLExecute(sql))
                return false;
        }
        return true;
    });
}

// `head` + the chapter's WHERE clause, run in one transaction with the read of the
// chapter's spellings, so that a failed read changes nothing and says so.
bool updateChapter(Database &db, const QString &head, const QString &chapter,
                   const SqlParams &params = {})
{
    return Transaction::run(db, [&] {
        // The spellings join the caller's values afresh on each run of the transaction.
        SqlParams values = params;
        // Placeholders in `head` come first in the text, and so do their values in the list. For
        // "All" the clause is empty and `head` runs on the whole table.
        const std::optional<QString> where = whereNarrowed(db, {}, chapter, values);
        return where && db.SQLExecute(head + *where, values);
    });
}

bool renumber(Database &db, const QString &sql, const QList<qint64> &rowids)
{
    return Transaction::run(db, [&] {
        // Declared inside the lambda so that a repeated run starts again at 1. The list's order
        // decides the numbers: rowids 7, 3, 9 get 1, 2, 3. `sql` must take the number first and
        // the rowid second.
        qint64 n = 0;
        for (qint64 rowid : rowids) {
            if (!db.SQLExecute(sql, {fmt0(++n), rowid}))
                return false;
        }
        return true;
    });
}

bool writeFields(RecordSet &rs, const QList<QPair<QString, QString>> &fields)
{
    if (!rs.Edit())
        return false;
    for (const auto &[column, value] : fields)
        rs.SetField(column, value);
    return rs.Update();
}

std::optional<qint64> nextBankNumber(Database &db)
{
    // Call is compared as a number, since as text "9" would rank above "10": with both stored the
    // answer is 11. An empty table gives 1. The callers that store the number read it in the
    // transaction that writes it.
    const std::optional<qint64> last = db.readNumber(
        QStringLiteral("SELECT COALESCE(MAX(CAST(Call AS INTEGER)), 0) FROM Questions"));
    return last ? std::optional<qint64>(*last + 1) : std::nullopt;
}

std::optional<qint64> nextChapterNumber(Database &db, const QString &chapter)
{
    // Uses inChapter() rather than whereNarrowed(), so "All" is an ordinary name here. The
    // spellings of a chapter share one sequence, and a chapter without questions starts at 1.
    SqlParams params;
    const std::optional<QString> where = inChapter(db, chapter, params);
    if (!where)
        return std::nullopt;
    const std::optional<qint64> last = db.readNumber(
        QStringLiteral("SELECT COALESCE(MAX(CAST(QNUM AS INTEGER)), 0) FROM Questions WHERE")
            + *where,
        params);
    return last ? std::optional<qint64>(*last + 1) : std::nullopt;
}

} // namespace

RecordSet QuestionTable::chapter(Database &db, const QString &chapter)
{
    return selectChapter(db, chapter, {}, kStoredOrder);
}

int QuestionTable::count(Database &db, const QString &chapter)
{
    return countWhere(db, {}, chapter);
}

QuestionStatistics QuestionTable::statistics(Database &db, const QString &chapter)
{
    SqlParams params;
    // A test is 1 or 0 for a row, so sum() counts the matches and skips NULL. COALESCE is needed
    // because sum() over no rows is NULL and not 0.
    const auto sum = [](QuestionFilter filter) {
        return QStringLiteral(", COALESCE(sum(%1), 0)").arg(test(filter));
    };
    // One statement yields all five figures, so they describe the same state of the table. Three
    // rows with X and Remember of "X" and "X", "x" and "R", NULL and "X" give total 3, incorrect
    // 2, unanswered 1, answered 2 and incorrectAnswered 1.
    const QString head = QStringLiteral("SELECT count(*) AS total") + sum(QuestionFilter::Incorrect)
        + QStringLiteral(" AS incorrect") + sum(QuestionFilter::Unanswered)
        + QStringLiteral(" AS unanswered") + sum(QuestionFilter::Answered)
        + QStringLiteral(" AS answered")
        + QStringLiteral(", COALESCE(sum((%1) AND (%2)), 0) AS incorrectAnswered")
              .arg(test(QuestionFilter::Incorrect), test(QuestionFilter::Answered))
        + QStringLiteral(" FROM Questions");
    const std::optional<QString> where = whereNarrowed(db, {}, chapter, params);
    const RecordSet rs = where ? db.query(head + *where, params) : RecordSet::failure();
    if (rs.failed())
        return {.failed = true};
    // Filled by position, so this order has to match the members of QuestionStatistics.
    return {int(val(rs.Field(QStringLiteral("total")))),
            int(val(rs.Field(QStringLiteral("incorrect")))),
            int(val(rs.Field(QStringLiteral("unanswered")))),
            int(val(rs.Field(QStringLiteral("answered")))),
            int(val(rs.Field(QStringLiteral("incorrectAnswered"))))};
}

RecordSet QuestionTable::filtered(Database &db, QuestionFilter filter, const QString &chapter)
{
    return selectChapter(db, chapter, test(filter), kStoredOrder);
}

QStringList QuestionTable::stems(Database &db, QuestionFilter filter, const QString &chapter)
{
    SqlParams params;
    // Same condition and order as filtered(), so the texts line up with its rows while the table
    // is unchanged, but only the Question column is read.
    const std::optional<QString> where = whereNarrowed(db, test(filter), chapter, params);
    const RecordSet rs = where
        ? db.query(QStringLiteral("SELECT Question FROM Questions") + *where + kStoredOrder, params)
        : RecordSet::failure();
    QStringList texts;
    texts.reserve(rs.RecordCount());
    for (int row = 0; row < rs.RecordCount(); ++row)
        texts << rs.valueAt(row, QStringLiteral("Question"));
    return texts;
}

int QuestionTable::countFiltered(Database &db, QuestionFilter filter, const QString &chapter)
{
    return countWhere(db, test(filter), chapter);
}

RecordSet QuestionTable::search(Database &db, const QString &text)
{
    // LIKE ignores the case of ASCII letters only; our UPPER folds every letter.
    const QString pattern = u'%' + text + u'%';
    // ?1 is reused in every comparison, so the pattern is bound once. Within `text`, % and _ act
    // as LIKE wildcards, and an empty text matches any row with a value in at least one of these
    // columns.
    return db.select(
        kTable,
        QStringLiteral("WHERE UPPER(Question) LIKE UPPER(?1) OR UPPER(A) LIKE UPPER(?1)"
                       " OR UPPER(B) LIKE UPPER(?1) OR UPPER(C) LIKE UPPER(?1)"
                       " OR UPPER(D) LIKE UPPER(?1) OR UPPER(Memo) LIKE UPPER(?1)")
            + kStoredOrder,
        {pattern});
}

RecordSet QuestionTable::withMarker(Database &db, NoteMarker marker)
{
    const QString word = marker == NoteMarker::New ? QStringLiteral("%NTQ%")
        : marker == NoteMarker::Updated            ? QStringLiteral("%CodeRQ%")
                                                   : QStringLiteral("%SCQ%");
    return db.select(kTable, QStringLiteral("WHERE Memo LIKE ?") + kStoredOrder, {word});
}

RecordSet QuestionTable::random(Database &db, const QString &chapter, int count)
{
    SqlParams params;
    const std::optional<QString> where = whereNarrowed(db, {}, chapter, params);
    if (!where)
        return RecordSet::failure();
    // SQLite reads a negative LIMIT as no limit, so -1 would return the whole chapter; it is
    // raised to 0. The value is added after the spellings because its placeholder comes last.
    params << qMax(0, count);
    return db.select(kTable, *where + QStringLiteral(" ORDER BY random() LIMIT ?"), params);
}

RecordSet QuestionTable::randomFromChapters(Database &db, const QStringList &chapters, int count)
{
    // One placeholder per chapter: the statement's text depends on how many there are,
    // never on what they are.
    for (const QString &chapter : chapters) {
        // "All" anywhere in the list makes the other names redundant.
        if (QuestionDatabase::isAll(chapter))
            return random(db, chapter, count);
    }
    QStringList spellings;
    for (const QString &chapter : chapters) {
        const std::optional<QStringList> stored = storedSpellings(db, chapter);
        if (!stored)
            return RecordSet::failure();
        for (const QString &spelling : *stored) {
            // Heart and HEART in the list lead to the same stored spellings; each is bound only
            // once.
            if (!spellings.contains(spelling))
                spellings << spelling;
        }
    }
    QStringList marks;
    SqlParams params;
    for (const QString &spelling : std::as_const(spellings)) {
        marks << QStringLiteral("?");
        params << spelling;
    }
    params << qMax(0, count);
    // The chapters form one pool, with no share per chapter: one with 90 questions supplies on
    // average nine times as many as one with 10. An empty list gives "IN ()" and so no rows.
    return db.select(
        kTable,
        QStringLiteral("WHERE Chapter IN (%1) ORDER BY random() LIMIT ?").arg(marks.join(u',')),
        params);
}

RecordSet QuestionTable::shuffled(Database &db, const QString &chapter)
{
    return selectChapter(db, chapter, {}, QStringLiteral(" ORDER BY random()"));
}

bool QuestionTable::isRightAnswer(const QString &chosen, const QString &answer)
{
    // Letters stored by hand may carry a stray blank or be lower case.
    const QString letter = chosen.trimmed();
    // An empty choice is never right, even when the stored answer is empty too. The choice " b"
    // against "B" is right.
    return !letter.isEmpty() && letter.compare(answer.trimmed(), Qt::CaseInsensitive) == 0;
}

// Judges the letter against the Answer of the current row, then records it through the overload
// below. For Answer "C" the letter " c " clears X and stores "c" in Snoop.
bool QuestionTable::writeAnswer(RecordSet &rs, const QString &letter)
{
    return writeAnswer(rs, letter, isRightAnswer(letter, rs.Field(QStringLiteral("Answer"))));
}

bool QuestionTable::writeAnswer(RecordSet &rs, const QString &letter, bool right)
{
    const QString x = QStringLiteral("X");
    QList<QPair<QString, QString>> fields;
    if (right) {
        // A right answer clears X alone: Elephant and E keep the mark of an earlier miss. `x`
        // serves here as the column's name, and below also as the mark written.
        fields = {{x, QString()}};
    } else {
        fields = {{x, x}, {QStringLiteral("Elephant"), x}, {QStringLiteral("E"), x}};
    }
    fields << qMakePair(QStringLiteral("Snoop"), letter.trimmed())
           << qMakePair(QStringLiteral("Remember"), x);
    return writeFields(rs, fields);
}

// Marks the question as answered without judging it: X, Elephant, E and Snoop are not written.
bool QuestionTable::markAnswered(RecordSet &rs)
{
    return writeFields(rs, {{QStringLiteral("Remember"), QStringLiteral("X")}});
}

bool QuestionTable::setSessionMark(RecordSet &rs, const QString &mark)
{
    return writeFields(rs, {{QStringLiteral("XX"), mark.trimmed()}});
}

// Writes QNUM and Call as given, unlike insert(), which works them out, and a change of Chapter
// renumbers nothing. X, Elephant, E, Snoop and Remember are not written, so an edit keeps the
// memory of answers. An empty field in `f` empties its column.
bool QuestionTable::save(RecordSet &rs, const QuestionFields &f, const QString &mark)
{
    return writeFields(rs,
                       {{QStringLiteral("Question"), f.Question.trimmed()},
                        {QStringLiteral("Answer"), f.Answer.trimmed()},
                        {QStringLiteral("QNUM"), f.QNUM.trimmed()},
                        {QStringLiteral("Call"), f.Call.trimmed()},
                        {QStringLiteral("A"), f.A.trimmed()},
                        {QStringLiteral("B"), f.B.trimmed()},
                        {QStringLiteral("C"), f.C.trimmed()},
                        {QStringLiteral("D"), f.D.trimmed()},
                        {QStringLiteral("Chapter"), f.Chapter.trimmed()},
                        {QStringLiteral("Memo"), f.Memo.trimmed()},
                        {QStringLiteral("Teach"), f.Teach.trimmed()},
                        {QStringLiteral("XX"), mark.trimmed()},
                        {QStringLiteral("Picture"), f.Picture.trimmed()},
                        {QStringLiteral("Video"), f.Video.trimmed()},
                        {QStringLiteral("FF"), f.FF.trimmed()}});
}

bool QuestionTable::setPicture(RecordSet &rs, const QString &fileName)
{
    return writeFields(rs, {{QStringLiteral("Picture"), fileName.trimmed()}});
}

bool QuestionTable::setVideo(RecordSet &rs, const QString &fileName)
{
    return writeFields(rs, {{QStringLiteral("Video"), fileName.trimmed()}});
}

// The number is not reserved: insert() works out its own and may arrive at a different one. The
// same holds for nextQNUM().
std::optional<qint64> QuestionTable::nextCall(Database &db)
{
    return nextBankNumber(db);
}

std::optional<qint64> QuestionTable::nextQNUM(Database &db, const QString &chapter)
{
    return nextChapterNumber(db, chapter);
}

qint64 QuestionTable::insert(Database &db, const QuestionFields &f)
{
    qint64 rowid = -1;
    // With 12 as the chapter's highest QNUM and 340 as the bank's highest Call, the question gets
    // 13 and 341; f.QNUM and f.Call are not used. Picture and Video are not stored here either,
    // insertCopy() adds them.
    const bool ok = Transaction::run(db, [&] {
        const std::optional<qint64> qnum = nextChapterNumber(db, f.Chapter);
        const std::optional<qint64> call = nextBankNumber(db);
        if (!qnum || !call)
            return false;
        DatabaseRecord record;
        record.Column(QStringLiteral("Question"), f.Question.trimmed());
        record.Column(QStringLiteral("Answer"), f.Answer.trimmed());
        record.Column(QStringLiteral("QNUM"), fmt0(*qnum));
        record.Column(QStringLiteral("Call"), fmt0(*call));
        record.Column(QStringLiteral("A"), f.A.trimmed());
        record.Column(QStringLiteral("B"), f.B.trimmed());
        record.Column(QStringLiteral("C"), f.C.trimmed());
        record.Column(QStringLiteral("D"), f.D.trimmed());
        record.Column(QStringLiteral("Chapter"), f.Chapter.trimmed());
        record.Column(QStringLiteral("Memo"), f.Memo.trimmed());
        record.Column(QStringLiteral("FF"), f.FF.trimmed());
        record.Column(QStringLiteral("Teach"), f.Teach.trimmed());
        record.Column(QStringLiteral("Remember"), QStringLiteral("R"));
        rowid = db.InsertRecord(kTable, record);
        return rowid >= 0;
    });
    // `rowid` may already be set when the transaction fails afterwards, so the transaction's
    // result decides.
    return ok ? rowid : -1;
}

qint64 QuestionTable::insertCopy(Database &db, const QuestionFields &fields)
{
    qint64 rowid = -1;
    const bool ok = Transaction::run(db, [&] {
        // insert() runs its own transaction inside this one. The outer one makes the new row and
        // its picture and video one unit: if the update fails, the whole copy fails.
        rowid = insert(db, fields);
        return rowid >= 0
            && db.SQLExecute(QStringLiteral("UPDATE Questions SET Picture = ?, Video = ? "
                                            "WHERE rowid = ?"),
                             {fields.Picture.trimmed(), fields.Video.trimmed(), rowid});
    });
    return ok ? rowid : -1;
}

bool QuestionTable::remove(Database &db, qint64 rowid)
{
    return Transaction::run(db, [&] {
        // The chapter has to be read before the row is gone, since the renumbering needs it. A
        // rowid that matches no row ends with false.
        const RecordSet row
            = db.query(QStringLiteral("SELECT Chapter FROM Questions WHERE rowid = ?"), {rowid});
        if (row.RecordCount() != 1
            || !db.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE rowid = ?"), {rowid})
            || db.changes() != 1)
            return false;
        const RecordSet rest = QuestionTable::chapter(db, row.Field(QStringLiteral("Chapter")));
        // Closes the gap in the chapter: deleting number 2 of 1 to 4 leaves 1, 2, 3 in stored
        // order. Call numbers keep their gap.
        return !rest.failed() && renumberQNUM(db, rest.rowids());
    });
}

bool QuestionTable::renumberQNUM(Database &db, const QList<qint64> &rowids)
{
    return renumber(db, QStringLiteral("UPDATE Questions SET QNUM = ? WHERE rowid = ?"), rowids);
}

// Rows left out of the list keep their old Call, which may then occur twice, so a full renumbering
// needs the rowids of the whole bank.
bool QuestionTable::renumberCall(Database &db, const QList<qint64> &rowids)
{
    return renumber(db, QStringLiteral("UPDATE Questions SET Call = ? WHERE rowid = ?"), rowids);
}

bool QuestionTable::clearSnoop(Database &db)
{
    return db.SQLExecute(QStringLiteral("UPDATE Questions SET Snoop = ''"));
}

bool QuestionTable::clearQuestionMemoryAndHighScores(Database &db)
{
    // Two tables change together here, so the statements share a transaction. Elephant, E and
    // Snoop are not touched.
    return updateAll(db,
                     {QStringLiteral("UPDATE Questions SET X = ''"),
                      QStringLiteral("UPDATE Chapters SET Line = ''"),
                      QStringLiteral("UPDATE Questions SET Remember = 'R'")});
}

bool QuestionTable::clearIncorrectMemory(Database &db, const QString &chapter)
{
    // X and Remember are reset together, so the questions count as unanswered and no longer as
    // incorrect; the Elephant marks stay.
    return updateChapter(db, QStringLiteral("UPDATE Questions SET X = '', Remember = 'R'"),
                         chapter);
}

bool QuestionTable::clearElephantMemory(Database &db, const QString &chapter)
{
    return updateChapter(db, QStringLiteral("UPDATE Questions SET Elephant = ''"), chapter);
}

bool QuestionTable::clearMarkers(Database &db)
{
    // Covers the whole bank and leaves X alone, so incorrect questions stay marked.
    return db.SQLExecute(QStringLiteral("UPDATE Questions SET Remember = 'R'"));
}

bool QuestionTable::renameChapter(Database &db, const QString &from, const QString &to)
{
    // A chapter, never the whole bank: "All" is just a name here.
    return Transaction::run(db, [&] {
        // The new name belongs to the first placeholder, so it is in the list before inChapter()
        // appends the spellings. QNUM stays as it was, even if `to` already has questions.
        SqlParams params{to.trimmed()};
        const std::optional<QString> where = inChapter(db, from, params);
        return where
            && db.SQLExecute(QStringLiteral("UPDATE Questions SET Chapter = ? WHERE") + *where,
                             params);
    });
}

bool QuestionTable::copyChapter(Database &db, const QString &from, const QString &to)
{
    // Copies in stored order with fresh bank numbers, continuing the destination's
    // question numbers. A copy is a question nobody has answered yet: it keeps the text,
    // notes, level, teaching text, picture and video, but none of the memory of answers
    // (X, Elephant, E, Snoop, the session mark XX), and Remember starts at "R".
    return Transaction::run(db, [&] {
        const std::optional<qint64> firstCall = nextBankNumber(db);
        const std::optional<qint64> firstQNUM = nextChapterNumber(db, to);
        if (!firstCall || !firstQNUM)
            return false;
        // The spellings' plain placeholders follow ?3 in the text, so they number from ?4.
        SqlParams params{*firstCall, *firstQNUM, to.trimmed()};
        const std::optional<QString> where = inChapter(db, from, params);
        if (!where)
            return false;
        // Inserted twice into the statement, as target and as source columns, so that the two
        // lists cannot drift apart.
        const QString kept = QStringLiteral("Question, Answer, A, B, C, D, Picture, picbox, Memo, "
                                            "FF, Photo, D_Strip1, Video, Teach");
        // n counts from 0 in stored order: with a first QNUM of 8 and a first Call of 501, three
        // questions become 8, 9, 10 and 501, 502, 503. ORDER BY n inserts them in that sequence,
        // so the copies keep their order among themselves.
        const QString sql
            = QStringLiteral("INSERT INTO Questions (%1, QNUM, Call, Chapter, Remember) "
                             "SELECT %1, CAST(?2 + n AS TEXT), CAST(?1 + n AS TEXT), ?3, 'R' "
                             "FROM (SELECT *, row_number() OVER (ORDER BY rowid) - 1 "
                             "AS n FROM Questions WHERE%2) ORDER BY n")
                  .arg(kept, *where);
        return db.SQLExecute(sql, params);
    });
}

bool QuestionTable::deleteChapter(Database &db, const QString &chapter)
{
    return Transaction::run(db, [&] {
        // Goes to inChapter() directly, so "All" is a plain name and does not stand for the whole
        // bank. A chapter without questions deletes nothing and succeeds.
        SqlParams params;
        const std::optional<QString> where = inChapter(db, chapter, params);
        return where
            && db.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE") + *where, params);
    });
}
