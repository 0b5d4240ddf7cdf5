#include "ChapterTable.h"
#include "Database.h"

#include <QCoreApplication>
#include <QTextStream>

#include <chrono>
#include <thread>

// One program adding a minute of study time to a chapter again and again, as many programs
// finishing sessions at once would; the writers test starts several. Between two adds it
// pauses `pause` milliseconds. Every `reconnect`th add goes through a fresh connection, as
// a window opening meanwhile would, so that first reads meet the other programs' writes too.
//
//     studytimewriter <database file> <chapter> <adds> <reconnect> <pause>
//
// Prints the adds refused and the connections refused, and exits with 0.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 6)
        return 2;
    const QString chapter = args.at(2);
    const int adds = args.at(3).toInt();
    const int reconnect = qMax(1, args.at(4).toInt());
    const std::chrono::milliseconds pause(args.at(5).toInt());

    Database db;
    db.setDatabaseFile(args.at(1));
    int refusedAdds = 0;
    int refusedConnections = 0;
    for (int i = 0; i < adds; ++i) {
        if (i % reconnect == 0) {
            while (!db.Connect()) {
                ++refusedConnections;
                if (refusedConnections > 100)
                    return 3;
            }
        }
        if (!ChapterTable::addTimes(db, chapter, {1, 0}))
            ++refusedAdds;
        std::this_thread::sleep_for(pause);
    }
    QTextStream(stdout) << refusedAdds << ' ' << refusedConnections << Qt::endl;
    return 0;
}
