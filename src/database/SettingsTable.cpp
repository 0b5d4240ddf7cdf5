/*
 * Reads and updates the first row of the Settings1 table, where display settings and the last
 * session are stored as text. The setters turn their arguments into a list of columns and a
 * matching list of values and pass both to one shared helper, which compares them with the stored
 * row and updates it only on a difference. Several setters share columns, so a later call replaces
 * what an earlier one stored.
 */
#include "SettingsTable.h"

#include "Database.h"
#include "Values.h"

namespace {

// Picks the same row as the "ORDER BY rowid LIMIT 1" reads, so the row compared is the row
// updated.
const QString kFirstRow = QStringLiteral(" WHERE rowid = (SELECT MIN(rowid) FROM Settings1)");

// Writes the columns only when one of them differs from what is stored, so that a choice of
// what is already stored writes nothing and cannot fail where nothing can be written. A row
// that cannot be read is written all the same.
bool write(Database &db, const QStringList &columns, const SqlParams &values)
{
    // Columns and values are parallel lists: the value at index i belongs to the column at index
    // i, both in the comparison and in the binding, so they must have the same length and order.
    QStringList quoted;
    for (const QString &column : columns)
        quoted << SqliteConnection::quoted(column);
    const RecordSet stored
        = db.queryUnlogged(QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", "))
                           + QStringLiteral(" FROM Settings1 ORDER BY rowid LIMIT 1"));
    bool same = stored.hasRow();
    // The comparison is by exact text and stops at the first difference; "10" and "10.0" count as
    // different.
    for (int i = 0; same && i < columns.size(); ++i)
        same = stored.Field(columns.at(i)) == values.at(i).toString();
    if (same)
        return true;
    // For fontmain and fontbold the join gives, quoting aside, "fontmain = ?, fontbold = ?": the
    // separator supplies every placeholder but the last. One changed column is enough to write
    // them all.
    return db.SQLExecute(QStringLiteral("UPDATE Settings1 SET ")
                             + quoted.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ?")
                             + kFirstRow,
                         values);
}

} // namespace

RecordSet SettingsTable::row(Database &db)
{
    return db.select(QStringLiteral("Settings1"), QStringLiteral("ORDER BY rowid LIMIT 1"));
}

bool SettingsTable::saveLastSession(Database &db, const LastSession &s)
{
    // Trimming comes before the comparison, so blanks around an otherwise equal value cause no
    // write.
    return write(db,
                 {QStringLiteral("Correct"), QStringLiteral("Incorrect"), QStringLiteral("Score"),
                  QStringLiteral("Count"), QStringLiteral("balloon"), QStringLiteral("Date1"),
                  QStringLiteral("Time1"), QStringLiteral("Total"), QStringLiteral("Chapter")},
                 {s.Correct.trimmed(), s.Incorrect.trimmed(), s.Score.trimmed(), s.Count.trimmed(),
                  s.balloon.trimmed(), s.Date1.trimmed(), s.Time1.trimmed(), s.Total.trimmed(),
                  s.Chapter.trimmed()});
}

bool SettingsTable::setAnswerMode(Database &db, const QString &state)
{
    return write(db, {QStringLiteral("state")}, {state.trimmed()});
}

bool SettingsTable::setSkin(Database &db, const QString &skin)
{
    return write(db, {QStringLiteral("skin")}, {skin.trimmed()});
}

bool SettingsTable::setTypeface(Database &db, const QString &fontmain, const QString &fontbold)
{
    return write(db, {QStringLiteral("fontmain"), QStringLiteral("fontbold")},
                 {fontmain, fontbold});
}

bool SettingsTable::setScreenFont(Database &db, const QString &fontmain, const QString &fontbold,
                                  const QColor &textColor)
{
    // The text colour is kept in backcolor, the column that setTextColor and resetFonts also
    // write.
    return write(
        db, {QStringLiteral("fontmain"), QStringLiteral("fontbold"), QStringLiteral("backcolor")},
        {fontmain, fontbold, colorText(textColor)});
}

bool SettingsTable::setPrintFonts(Database &db, const QString &fontmain, const QString &fontbold,
                                  const QString &fontItal)
{
    // Main and bold go to the same columns as the screen font, so choosing print fonts replaces
    // the screen choice too; only fontItal is left alone by the screen setters.
    return write(
        db, {QStringLiteral("fontmain"), QStringLiteral("fontbold"), QStringLiteral("fontItal")},
        {fontmain, fontbold, fontItal});
}

bool SettingsTable::setTextColor(Database &db, const QColor &color)
{
    return write(db, {QStringLiteral("backcolor")}, {colorText(color)});
}

bool SettingsTable::setTitleColor(Database &db, const QColor &color)
{
    return write(db, {QStringLiteral("fontColor")}, {colorText(color)});
}

bool SettingsTable::resetFonts(Database &db, bool blackText)
{
    // In column order: fontmain "System", fontbold "0", fontItal "10".
    const SqlParams defaults{QStringLiteral("System"), QStringLiteral("0"), QStringLiteral("10")};
    if (blackText) {
        // Black is appended as the fourth value to line up with backcolor, the fourth column.
        // Without blackText that column is not named and keeps its colour.
        return write(db,
                     {QStringLiteral("fontmain"), QStringLiteral("fontbold"),
                      QStringLiteral("fontItal"), QStringLiteral("backcolor")},
                     defaults + SqlParams{colorText(Qt::black)});
    }
    return write(
        db, {QStringLiteral("fontmain"), QStringLiteral("fontbold"), QStringLiteral("fontItal")},
        defaults);
}

QString SettingsTable::reportUserName(Database &db)
{
    const RecordSet rs = row(db);
    // The space is added whatever the fields hold, so an empty First leaves it at the front of the
    // result.
    return rs.Field(QStringLiteral("First")) + u' ' + rs.Field(QStringLiteral("User"));
}
