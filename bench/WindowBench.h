#pragma once

// What the window benchmarks share: timing, the table they print, bare-SQLite reads for the
// floors, and silence for the media.

#include "MediaService.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

namespace bench {

inline QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The start window's sound and the question videos stay silent while timed.
class Silence : public MediaService
{
public:
    std::unique_ptr<MediaPlayback> open(const QString &, QWidget *) override { return nullptr; }
};

inline double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t middle = samples.size() / 2;
    return samples.size() % 2 ? samples[middle] : (samples[middle - 1] + samples[middle]) / 2;
}

inline double timed(const std::function<void()> &work, int runs)
{
    work(); // warms the caches
    std::vector<double> ms;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        work();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return median(ms);
}

// Reads every column of every row of `sql` with bare sqlite3 calls.
inline qint64 bareRead(const QString &file, const char *sql, const QByteArray &bound = {})
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (!bound.isNull())
        sqlite3_bind_text(stmt, 1, bound.constData(), int(bound.size()), SQLITE_STATIC);
    qint64 rows = 0, bytes = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
            sqlite3_column_text(stmt, c);
            bytes += sqlite3_column_bytes(stmt, c);
        }
        ++rows;
    }
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return rows + (bytes & 0);
}

inline void line(const QString &operation, double ours, double floor, double limit)
{
    out() << QStringLiteral("%1 %2 %3  < %4 ms  %5")
                 .arg(operation, -44)
                 .arg(ours, 9, 'f', 2)
                 .arg(floor < 0 ? QStringLiteral("-") : QString::number(floor, 'f', 2), 9)
                 .arg(limit)
                 .arg(ours < limit ? QStringLiteral("PASS") : QStringLiteral("FAIL"))
          << Qt::endl;
}

// A private home for the run, so that the user's own database is never touched. Make it
// before the application object.
struct PrivateHome
{
    PrivateHome()
    {
        qputenv("HOME", dir.path().toUtf8());
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QTemporaryDir dir;
};

// Copies `bank` to where the program looks for its database; the installed file's path,
// or empty when it could not be copied.
inline QString installBank(const QString &bank)
{
    const QString data = QDir::homePath() + QStringLiteral("/Documents/Marrowdale Data");
    QDir().mkpath(data);
    const QString file = data + QStringLiteral("/MOX5D.rsd");
    if (!QFile::copy(bank, file)) {
        QTextStream(stderr) << "cannot copy the bank" << Qt::endl;
        return {};
    }
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    return file;
}

inline double loadAverage()
{
    double load[3] = {0, 0, 0};
    getloadavg(load, 3);
    return load[0];
}

// What the figures of a database benchmark were measured on, for its heading.
inline QString databaseMachineLine()
{
    return QStringLiteral("SQLite %1, Qt %2, %3 cores, load average %4")
        .arg(QString::fromLatin1(sqlite3_libversion()), QString::fromLatin1(qVersion()))
        .arg(QThread::idealThreadCount())
        .arg(loadAverage(), 0, 'f', 2);
}

// One line of a table with ratios: our figure, the floor's (none when 0 or less), their ratio
// with `ratioDigits` decimals and the target (none when 0 or less: the figure is reported).
// With `maxRatio` above 0, the figure must also stay within that many times its floor.
inline void ratioLine(const QString &operation, double ours, double floor, double limit, int width,
                      int ratioDigits, int targetWidth, double maxRatio = 0)
{
    const bool hasFloor = floor > 0;
    QString target = limit > 0 ? QStringLiteral("< %1 ms").arg(limit) : QStringLiteral("reported");
    if (limit > 0 && maxRatio > 0)
        target += QStringLiteral(", <= %1x floor").arg(maxRatio);
    const bool passed = ours < limit && (maxRatio <= 0 || (hasFloor && ours / floor <= maxRatio));
    out() << QStringLiteral("%1 %2 %3 %4  %5  %6")
                 .arg(operation, -width)
                 .arg(ours, 9, 'f', 2)
                 .arg(hasFloor ? QString::number(floor, 'f', 2) : QStringLiteral("-"), 9)
                 .arg(hasFloor ? QString::number(ours / floor, 'f', ratioDigits)
                               : QStringLiteral("-"),
                      6)
                 .arg(target, -targetWidth)
                 .arg(limit <= 0   ? QString()
                          : passed ? QStringLiteral("PASS")
                                   : QStringLiteral("FAIL"))
          << Qt::endl;
}

// The column titles of the table that ratioLine() fills, the first column `width` wide.
inline QString ratioHeading(int width)
{
    return QStringLiteral("%1 %2 %3 %4  %5\n")
        .arg(QStringLiteral("operation"), -width)
        .arg(QStringLiteral("ours ms"), 9)
        .arg(QStringLiteral("floor ms"), 9)
        .arg(QStringLiteral("ratio"), 6)
        .arg(QStringLiteral("target"));
}

// A time limit set for a bank of 50,000 questions, grown in proportion for a larger one: the
// work is linear in the bank, and its ratio to the floor is what must hold at every size.
inline double limitForBank(double limit, qint64 questions)
{
    return limit * std::max(1.0, double(questions) / 50000);
}

// The statistics of the table of contents with bare sqlite3 calls on `db`: the counts, the
// size of the bank and the incorrectly answered stems, every cell read as text; `chapter`
// narrows them to one chapter when it is given.
inline void bareStatistics(sqlite3 *db, const QByteArray &chapter = {})
{
    const bool one = !chapter.isNull();
    const auto readAll = [db, &chapter](const QByteArray &sql, bool bound) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr);
        if (bound)
            sqlite3_bind_text(stmt, 1, chapter.constData(), int(chapter.size()), SQLITE_STATIC);
        qint64 bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                sqlite3_column_text(stmt, c);
                bytes += sqlite3_column_bytes(stmt, c);
            }
        }
        sqlite3_finalize(stmt);
        return bytes;
    };
    readAll(QByteArray("SELECT count(*), sum(X IN ('X', 'x')), sum(Remember IN ('R', 'r')), "
                       "sum(Remember IN ('X', 'x')), sum((X IN ('X', 'x')) AND (Remember IN "
                       "('X', 'x'))) FROM Questions")
                + (one ? " WHERE Chapter = ?1" : ""),
            one);
    readAll("SELECT count(*) FROM Questions", false);
    readAll(QByteArray("SELECT Question FROM Questions WHERE X IN ('X', 'x')")
                + (one ? " AND Chapter = ?1" : "") + " ORDER BY rowid",
            one);
}

// The heading of the table that line() fills.
inline void heading(const QString &title)
{
    out() << title << Qt::endl
          << Qt::endl
          << QStringLiteral("%1 %2 %3  %4")
                 .arg(QStringLiteral("operation"), -44)
                 .arg(QStringLiteral("ours ms"), 9)
                 .arg(QStringLiteral("floor ms"), 9)
                 .arg(QStringLiteral("target"))
          << Qt::endl;
}

} // namespace bench
