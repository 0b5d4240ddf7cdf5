#include "Database.h"
#include "QuestionDatabase.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QuestionDatabase::installShipped();
    Database db;
    if (!QuestionDatabase::connectOrAbort(db))
        return app.exec();
    QLabel window(QStringLiteral("Tarnwick"));
    window.show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    return app.exec();
}
