#include "SettingsTable.h"

#include "Database.h"
#include "Values.h"

namespace {

const QString kFirstRow = QStringLiteral(" WHERE rowid = (SELECT MIN(rowid) FROM Settings1)");

bool write(Database &db, const QString &assignments, const SqlParams &values)
{
    return db.SQLExecute(QStringLiteral("UPDATE Settings1 SET ") + assignments + kFirstRow, values);
}

} // namespace

RecordSet SettingsTable::row(Database &db)
{
    return db.select(QStringLiteral("Settings1"), QStringLiteral("ORDER BY rowid LIMIT 1"));
}

bool SettingsTable::saveLastSession(Database &db, const LastSession &s)
{
    return write(db,
                 QStringLiteral("Correct = ?, Incorrect = ?, Score = ?, Count = ?, balloon = ?, "
                                "Date1 = ?, Time1 = ?, Total = ?, Chapter = ?"),
                 {s.Correct.trimmed(), s.Incorrect.trimmed(), s.Score.trimmed(), s.Count.trimmed(),
                  s.balloon.trimmed(), s.Date1.trimmed(), s.Time1.trimmed(), s.Total.trimmed(),
                  s.Chapter.trimmed()});
}

bool SettingsTable::setAnswerMode(Database &db, const QString &state)
{
    return write(db, QStringLiteral("state = ?"), {state.trimmed()});
}

bool SettingsTable::setSkin(Database &db, const QString &skin)
{
    return write(db, QStringLiteral("skin = ?"), {skin.trimmed()});
}

bool SettingsTable::setTypeface(Database &db, const QString &fontmain, const QString &fontbold)
{
    return write(db, QStringLiteral("fontmain = ?, fontbold = ?"), {fontmain, fontbold});
}

bool SettingsTable::setScreenFont(Database &db, const QString &fontmain, const QString &fontbold,
                                  const QColor &textColor)
{
    return write(db, QStringLiteral("fontmain = ?, fontbold = ?, backcolor = ?"),
                 {fontmain, fontbold, colorText(textColor)});
}

bool SettingsTable::setPrintFonts(Database &db, const QString &fontmain, const QString &fontbold,
                                  const QString &fontItal)
{
    return write(db, QStringLiteral("fontmain = ?, fontbold = ?, fontItal = ?"),
                 {fontmain, fontbold, fontItal});
}

bool SettingsTable::setTextColor(Database &db, const QColor &color)
{
    return write(db, QStringLiteral("backcolor = ?"), {colorText(color)});
}

bool SettingsTable::setTitleColor(Database &db, const QColor &color)
{
    return write(db, QStringLiteral("fontColor = ?"), {colorText(color)});
}

bool SettingsTable::resetFonts(Database &db, bool blackText)
{
    const SqlParams defaults{QStringLiteral("System"), QStringLiteral("0"), QStringLiteral("10")};
    if (blackText) {
        return write(db, QStringLiteral("fontmain = ?, fontbold = ?, fontItal = ?, backcolor = ?"),
                     defaults + SqlParams{colorText(Qt::black)});
    }
    return write(db, QStringLiteral("fontmain = ?, fontbold = ?, fontItal = ?"), defaults);
}

QString SettingsTable::reportUserName(Database &db)
{
    const RecordSet rs = row(db);
    return rs.Field(QStringLiteral("First")) + u' ' + rs.Field(QStringLiteral("User"));
}
