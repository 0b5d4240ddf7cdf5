#include "QuitService.h"

#include "MessageService.h"

#include <QApplication>
#include <QMetaObject>
#include <QWidget>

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

void Abort(int exitCode, const QString &message)
{
    QuitService &service = QuitService::current();
    if (service.m_aborting)
        return;
    service.m_aborting = true;
    MsgBox(message);
    // The queued quit comes only after the handler that failed has returned; until then no
    // window of a program that is ending may stay in sight.
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    service.quit(exitCode);
}

bool aborting()
{
    return QuitService::current().m_aborting;
}
