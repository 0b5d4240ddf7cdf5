#pragma once

#include <QFileSystemWatcher>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>

class QWindow;

// One program per user, so that two never overwrite each other's memory and marks. The first
// start holds a lock file beside the database; a later start leaves a request in a file
// beside it, which brings the first program's window to the front, and ends. The lock of a
// program that was killed is taken over.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    explicit SingleInstance(const QString &databaseFile, QObject *parent = nullptr);
    // The first program takes its request file with it; the lock goes with the lock file.
    ~SingleInstance() override;

    // True for the first program, which from now on holds the lock and answers requests;
    // false when another program holds it and has been asked to come forward. A lock that
    // cannot be made at all (a folder that cannot be written) stops no one: the database
    // then reports what is wrong.
    bool claim();

    QString lockFile() const { return m_lockFile; }
    QString requestFile() const { return m_requestFile; }

Q_SIGNALS:
    // A later start asked; the window has been brought forward.
    void cameForward();

private:
    void answerRequest();
    void bringForward();

    QString m_lockFile;
    QString m_requestFile;
    QLockFile m_lock;
    QFileSystemWatcher m_watcher;
    QPointer<QWindow> m_lastActive;
};
