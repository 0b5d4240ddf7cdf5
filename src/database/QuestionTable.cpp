#include "QuestionTable.h"

#include "Database.h"
#include "DatabaseRecord.h"
#include "QuestionDatabase.h"
#include "Transaction.h"
#include "Values.h"

namespace {

const QString kTable = QStringLiteral("Questions");
const QString kSelect = QStringLiteral("SELECT rowid, * FROM Questions");
const QString kCount = QStringLiteral("SELECT count(*) FROM Questions");
const QString kInChapter = QStringLiteral(" UPPER(Chapter) = UPPER(?)");
const QString kStoredOrder = QStringLiteral(" ORDER BY rowid");

// A flag matches its letter in either case, as UPPER(flag) = 'X' would, without a
// function call per row; NULL matches nothing.
QString test(QuestionFilter filter)
{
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

QString condition(QuestionFilter filter)
{
    return QStringLiteral(" WHERE ") + test(filter);
}

// `head` + the filter's condition + the chapter's, with the chapter as the bound value.
QString filteredStatement(const QString &head, const QString &where, const QString &chapter,
                          SqlParams &params)
{
    if (QuestionDatabase::isAll(chapter))
        return head + where;
    params << chapter.trimmed();
    return head + (where.isEmpty() ? QStringLiteral(" WHERE") : where + QStringLiteral(" AND"))
        + kInChapter;
}

bool updateAll(Database &db, const QList<QString> &statements, const SqlParams &params = {})
{
    Transaction tx(db);
    for (const QString &sql : statements) {
        if (!db.SQLExecute(sql, params))
            return false;
    }
    return tx.commit();
}

bool renumber(Database &db, const QString &sql, const QList<qint64> &rowids)
{
    Transaction tx(db);
    qint64 number = 0;
    for (qint64 rowid : rowids) {
        if (!db.SQLExecute(sql, {fmt0(++number), rowid}))
            return false;
    }
    return tx.commit();
}

bool writeFields(RecordSet &rs, const QList<QPair<QString, QString>> &fields)
{
    if (!rs.Edit())
        return false;
    for (const auto &[column, value] : fields)
        rs.SetField(column, value);
    return rs.Update();
}

} // namespace

RecordSet QuestionTable::chapter(Database &db, const QString &chapter)
{
    SqlParams params;
    const QString sql = filteredStatement(kSelect, {}, chapter, params) + kStoredOrder;
    return db.SQLSelect(kTable, sql, params);
}

int QuestionTable::count(Database &db, const QString &chapter)
{
    SqlParams params;
    return int(val(db.selectValue(filteredStatement(kCount, {}, chapter, params), params)));
}

QuestionStatistics QuestionTable::statistics(Database &db, const QString &chapter)
{
    SqlParams params;
    const auto sum = [](QuestionFilter filter) {
        return QStringLiteral(", COALESCE(sum(%1), 0)").arg(test(filter));
    };
    const QString head = QStringLiteral("SELECT rowid, count(*) AS total")
        + sum(QuestionFilter::Incorrect) + QStringLiteral(" AS incorrect")
        + sum(QuestionFilter::Unanswered) + QStringLiteral(" AS unanswered")
        + sum(QuestionFilter::Answered) + QStringLiteral(" AS answered")
        + QStringLiteral(" FROM Questions");
    const RecordSet rs = db.SQLSelect({}, filteredStatement(head, {}, chapter, params), params);
    return {int(val(rs.Field(QStringLiteral("total")))),
            int(val(rs.Field(QStringLiteral("incorrect")))),
            int(val(rs.Field(QStringLiteral("unanswered")))),
            int(val(rs.Field(QStringLiteral("answered"))))};
}

RecordSet QuestionTable::filtered(Database &db, QuestionFilter filter, const QString &chapter)
{
    SqlParams params;
    const QString sql = filteredStatement(kSelect, condition(filter), chapter, params);
    return db.SQLSelect(kTable, sql + kStoredOrder, params);
}

int QuestionTable::countFiltered(Database &db, QuestionFilter filter, const QString &chapter)
{
    SqlParams params;
    const QString sql = filteredStatement(kCount, condition(filter), chapter, params);
    return int(val(db.selectValue(sql, params)));
}

RecordSet QuestionTable::search(Database &db, const QString &text)
{
    const QString pattern = u'%' + text + u'%';
    return db.SQLSelect(kTable,
                        kSelect
                            + QStringLiteral(" WHERE Question LIKE ?1 OR A LIKE ?1 OR B LIKE ?1"
                                             " OR C LIKE ?1 OR D LIKE ?1 OR Memo LIKE ?1")
                            + kStoredOrder,
                        {pattern});
}

RecordSet QuestionTable::withMarker(Database &db, NoteMarker marker)
{
    const QString word = marker == NoteMarker::New ? QStringLiteral("%NTQ%")
        : marker == NoteMarker::Updated            ? QStringLiteral("%CodeRQ%")
                                                   : QStringLiteral("%SCQ%");
    return db.SQLSelect(kTable, kSelect + QStringLiteral(" WHERE Memo LIKE ?") + kStoredOrder,
                        {word});
}

RecordSet QuestionTable::random(Database &db, const QString &chapter, int count)
{
    SqlParams params;
    const QString sql = filteredStatement(kSelect, {}, chapter, params);
    params << qMax(0, count);
    return db.SQLSelect(kTable, sql + QStringLiteral(" ORDER BY random() LIMIT ?"), params);
}

RecordSet QuestionTable::randomFromChapters(Database &db, const QStringList &chapters, int count)
{
    // One placeholder per chapter: the statement's text depends on how many there are,
    // never on what they are.
    for (const QString &chapter : chapters) {
        if (QuestionDatabase::isAll(chapter))
            return random(db, chapter, count);
    }
    QStringList marks;
    SqlParams params;
    for (const QString &chapter : chapters) {
        marks << QStringLiteral("UPPER(?)");
        params << chapter.trimmed();
    }
    params << qMax(0, count);
    const QString sql = kSelect
        + QStringLiteral(" WHERE UPPER(Chapter) IN (%1)").arg(marks.join(u','))
        + QStringLiteral(" ORDER BY random() LIMIT ?");
    return db.SQLSelect(kTable, sql, params);
}

RecordSet QuestionTable::shuffled(Database &db, const QString &chapter)
{
    SqlParams params;
    const QString sql = filteredStatement(kSelect, {}, chapter, params);
    return db.SQLSelect(kTable, sql + QStringLiteral(" ORDER BY random()"), params);
}

bool QuestionTable::writeAnswer(RecordSet &rs, const QString &letter)
{
    const QString chosen = letter.trimmed();
    const bool right
        = chosen.compare(rs.Field(QStringLiteral("Answer")).trimmed(), Qt::CaseInsensitive) == 0;
    const QString x = QStringLiteral("X");
    QList<QPair<QString, QString>> fields;
    if (right) {
        fields = {{x, QString()}};
    } else {
        fields = {{x, x}, {QStringLiteral("Elephant"), x}, {QStringLiteral("E"), x}};
    }
    fields << qMakePair(QStringLiteral("Snoop"), chosen)
           << qMakePair(QStringLiteral("Remember"), x);
    return writeFields(rs, fields);
}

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

qint64 QuestionTable::nextCall(Database &db)
{
    return val(db.selectValue(
               QStringLiteral("SELECT COALESCE(MAX(CAST(Call AS INTEGER)), 0) FROM Questions")))
        + 1;
}

qint64 QuestionTable::nextQNUM(Database &db, const QString &chapter)
{
    return val(db.selectValue(QStringLiteral("SELECT COALESCE(MAX(CAST(QNUM AS INTEGER)), 0) "
                                             "FROM Questions WHERE")
                                  + kInChapter,
                              {chapter.trimmed()}))
        + 1;
}

qint64 QuestionTable::insert(Database &db, const QuestionFields &f)
{
    Transaction tx(db);
    DatabaseRecord record;
    record.Column(QStringLiteral("Question"), f.Question.trimmed());
    record.Column(QStringLiteral("Answer"), f.Answer.trimmed());
    record.Column(QStringLiteral("QNUM"), fmt0(nextQNUM(db, f.Chapter)));
    record.Column(QStringLiteral("Call"), fmt0(nextCall(db)));
    record.Column(QStringLiteral("A"), f.A.trimmed());
    record.Column(QStringLiteral("B"), f.B.trimmed());
    record.Column(QStringLiteral("C"), f.C.trimmed());
    record.Column(QStringLiteral("D"), f.D.trimmed());
    record.Column(QStringLiteral("Chapter"), f.Chapter.trimmed());
    record.Column(QStringLiteral("Memo"), f.Memo.trimmed());
    record.Column(QStringLiteral("FF"), f.FF.trimmed());
    record.Column(QStringLiteral("Teach"), f.Teach.trimmed());
    record.Column(QStringLiteral("Remember"), QStringLiteral("R"));
    const qint64 rowid = db.InsertRecord(kTable, record);
    return rowid >= 0 && tx.commit() ? rowid : -1;
}

bool QuestionTable::remove(Database &db, qint64 rowid)
{
    Transaction tx(db);
    const QString chapter
        = db.selectValue(QStringLiteral("SELECT Chapter FROM Questions WHERE rowid = ?"), {rowid});
    if (!db.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE rowid = ?"), {rowid})
        || db.changes() != 1)
        return false;
    const RecordSet rest = QuestionTable::chapter(db, chapter);
    return renumberQNUM(db, rest.rowids()) && tx.commit();
}

bool QuestionTable::renumberQNUM(Database &db, const QList<qint64> &rowids)
{
    return renumber(db, QStringLiteral("UPDATE Questions SET QNUM = ? WHERE rowid = ?"), rowids);
}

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
    return updateAll(db,
                     {QStringLiteral("UPDATE Questions SET X = ''"),
                      QStringLiteral("UPDATE Chapters SET Line = ''"),
                      QStringLiteral("UPDATE Questions SET Remember = 'R'")});
}

bool QuestionTable::clearIncorrectMemory(Database &db, const QString &chapter)
{
    SqlParams params;
    const QString sql = filteredStatement(QStringLiteral("UPDATE Questions SET X = '', "
                                                         "Remember = 'R'"),
                                          {}, chapter, params);
    return db.SQLExecute(sql, params);
}

bool QuestionTable::clearElephantMemory(Database &db, const QString &chapter)
{
    SqlParams params;
    const QString sql = filteredStatement(QStringLiteral("UPDATE Questions SET Elephant = ''"), {},
                                          chapter, params);
    return db.SQLExecute(sql, params);
}

bool QuestionTable::clearMarkers(Database &db)
{
    return db.SQLExecute(QStringLiteral("UPDATE Questions SET Remember = 'R'"));
}

bool QuestionTable::renameChapter(Database &db, const QString &from, const QString &to)
{
    return db.SQLExecute(QStringLiteral("UPDATE Questions SET Chapter = ? WHERE") + kInChapter,
                         {to.trimmed(), from.trimmed()});
}

bool QuestionTable::copyChapter(Database &db, const QString &from, const QString &to)
{
    // Copies in stored order with fresh bank numbers, continuing the destination's
    // question numbers.
    Transaction tx(db);
    const qint64 firstCall = nextCall(db);
    const qint64 firstQNUM = nextQNUM(db, to);
    const QString sql = QStringLiteral(
        "INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Memo, Remember, "
        "Teach, FF, Chapter) "
        "SELECT Question, Answer, CAST(?2 + n AS TEXT), CAST(?1 + n AS TEXT), A, B, C, D, "
        "Memo, Remember, Teach, FF, ?3 FROM (SELECT *, row_number() OVER (ORDER BY rowid) - 1 "
        "AS n FROM Questions WHERE UPPER(Chapter) = UPPER(?4)) ORDER BY n");
    return db.SQLExecute(sql, {firstCall, firstQNUM, to.trimmed(), from.trimmed()}) && tx.commit();
}

bool QuestionTable::deleteChapter(Database &db, const QString &chapter)
{
    return db.SQLExecute(QStringLiteral("DELETE FROM Questions WHERE") + kInChapter,
                         {chapter.trimmed()});
}
