#include "SingleInstance.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QWindow>

SingleInstance::SingleInstance(const QString &databaseFile, QObject *parent)
    : QObject(parent), m_lockFile(databaseFile + QStringLiteral(".lock")),
      m_requestFile(databaseFile + QStringLiteral(".front")), m_lock(m_lockFile)
{
    // Only the death of its program makes a lock stale, never its age: the first program
    // may run for days.
    m_lock.setStaleLockTime(0);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
        if (window)
            m_lastActive = window;
    });
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &SingleInstance::answerRequest);
}

SingleInstance::~SingleInstance()
{
    if (m_lock.isLocked()) {
        m_watcher.removePath(m_requestFile);
        QFile::remove(m_requestFile);
    }
}

bool SingleInstance::claim()
{
    QDir().mkpath(QFileInfo(m_lockFile).absolutePath());
    if (m_lock.tryLock(0)) {
        QFile requests(m_requestFile);
        if (requests.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            requests.close();
            m_watcher.addPath(m_requestFile);
        }
        return true;
    }
    if (m_lock.error() != QLockFile::LockFailedError)
        return true;
    QFile requests(m_requestFile);
    if (requests.open(QIODevice::Append))
        requests.write("\n");
    return false;
}

void SingleInstance::answerRequest()
{
    QFile requests(m_requestFile);
    // Emptying the file is a change too, and no request.
    if (requests.size() == 0)
        return;
    if (requests.open(QIODevice::WriteOnly | QIODevice::Truncate))
        requests.close();
    // A file that was replaced is no longer watched.
    if (!m_watcher.files().contains(m_requestFile))
        m_watcher.addPath(m_requestFile);
    bringForward();
    Q_EMIT cameForward();
}

void SingleInstance::bringForward()
{
    // The window the user last worked in, else any window on show.
    QWidget *target = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->isVisible() || widget->windowType() == Qt::Popup
            || widget->windowType() == Qt::ToolTip)
            continue;
        if (m_lastActive && widget->windowHandle() == m_lastActive) {
            target = widget;
            break;
        }
        if (!target)
            target = widget;
    }
    if (!target)
        return;
    target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
    target->raise();
    target->activateWindow();
}
