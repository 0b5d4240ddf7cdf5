/*
 * Counts and swallows the matching warnings while an object lives, and hands other messages to the
 * handler that was installed before it. Qt takes a plain function pointer, so the state is static
 * and objects must not overlap: a nested one would save handle as its own predecessor.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// Takes the database layer's warnings of an expected failure; any other warning still
// fails the test.
class ExpectedSqlErrors
{
public:
    ExpectedSqlErrors()
    {
        s_count = 0;
        s_previous = qInstallMessageHandler(handle);
    }
    ~ExpectedSqlErrors() { qInstallMessageHandler(s_previous); }
    ExpectedSqlErrors(const ExpectedSqlErrors &) = delete;
    ExpectedSqlErrors &operator=(const ExpectedSqlErrors &) = delete;
    int count() const { return s_count; }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && message.startsWith(QLatin1String("SQL error"))) {
            ++s_count;
            return;
        }
        s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_count = 0;
};
