#include "ChapterTable.h"
#include "Database.h"
#include "Transaction.h"

#include <QCoreApplication>
#include <QTextStream>

#include <chrono>
#include <thread>

// One program adding a minute of study time to a chapter again and again, as many programs
// finishing sessions at once would; the writers test starts several. Each add holds the
// write lock `hold` microseconds past its update, as a longer write would, and between two
// adds the program pauses `pause` microseconds. Every `reconnect`th add goes through a fresh
// connection, as a window opening meanwhile would, so that first reads meet the other
// programs' writes too. Each add is an action of its own: the event loop runs between two.
//
//     studytimewriter <database file> <chapter> <adds> <reconnect> <hold> <pause>
//
// Prints the adds refused and the connections refused, and exits with 0.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 7)
        return 2;
    const QString chapter = args.at(2);
    const int adds = args.at(3).toInt();
    const int reconnect = qMax(1, args.at(4).toInt());
    const std::chrono::microseconds hold(args.at(5).toInt());
    const std::chrono::microseconds pause(args.at(6).toInt());

    Database db;
    db.setDatabaseFile(args.at(1));
    int refusedAdds = 0;
    int refusedConnections = 0;
    for (int i = 0; i < adds; ++i) {
        if (i % reconnect == 0) {
            while (!db.Connect()) {
                ++refusedConnections;
                QCoreApplication::processEvents();
                if (refusedConnections > 100)
                    return 3;
            }
        }
        const bool added = Transaction::run(db, [&] {
            if (!ChapterTable::addTimes(db, chapter, {1, 0}))
                return false;
            std::this_thread::sleep_for(hold);
            return true;
        });
        if (!added)
            ++refusedAdds;
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(pause);
    }
    QTextStream(stdout) << refusedAdds << ' ' << refusedConnections << Qt::endl;
    return 0;
}
