#include "QuitService.h"

#include <QCoreApplication>
#include <QMetaObject>

void QuitService::quit(int exitCode)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [exitCode] { QCoreApplication::exit(exitCode); },
        Qt::QueuedConnection);
}

template<>
QuitService &Service<QuitService>::realInstance()
{
    static QuitService service;
    return service;
}

void Quit(int exitCode)
{
    QuitService::current().quit(exitCode);
}
