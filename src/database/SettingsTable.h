#pragma once

#include "RecordSet.h"

#include <QColor>
#include <QString>

class Database;

// What the test window stores of the session the user leaves.
struct LastSession
{
    QString Correct, Incorrect, Score, Count, balloon, Date1, Time1, Total, Chapter;
};

// Table Settings1: its single row holds the display settings, the skin, the answer mode,
// the report user name and the last session. Colours are stored as "#RRGGBB".
class SettingsTable
{
public:
    static RecordSet row(Database &db);

    static bool saveLastSession(Database &db, const LastSession &session);
    static bool setAnswerMode(Database &db, const QString &state);
    static bool setSkin(Database &db, const QString &skin);

    // Typeface and sizes are stored as their fields hold them.
    static bool setTypeface(Database &db, const QString &fontmain, const QString &fontbold);
    static bool setScreenFont(Database &db, const QString &fontmain, const QString &fontbold,
                              const QColor &textColor);
    static bool setPrintFonts(Database &db, const QString &fontmain, const QString &fontbold,
                              const QString &fontItal);
    static bool setTextColor(Database &db, const QColor &color); // backcolor
    static bool setTitleColor(Database &db, const QColor &color); // fontColor
    // "System", "0", "10"; with `blackText` the text colour becomes black too.
    static bool resetFonts(Database &db, bool blackText);

    // First + " " + User.
    static QString reportUserName(Database &db);
};
