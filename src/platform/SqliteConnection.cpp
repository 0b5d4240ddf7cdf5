#include "SqliteConnection.h"

#include <QDebug>

#include <sqlite3.h>

SqliteConnection::~SqliteConnection()
{
    sqlite3_close_v2(m_db);
}

void SqliteConnection::logError(const QString &sql) const
{
    qWarning().noquote() << "SQL error:" << sqlite3_errmsg(m_db) << "in" << sql.simplified();
}

QString SqliteConnection::quoted(const QString &identifier)
{
    return u'"' + QString(identifier).replace(u'"', QLatin1String("\"\"")) + u'"';
}

sqlite3_stmt *SqliteConnection::prepare(const QString &sql, const QList<QVariant> &params)
{
    sqlite3_stmt *stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(m_db, text.constData(), int(text.size()), &stmt, nullptr) != SQLITE_OK) {
        logError(sql);
        sqlite3_finalize(stmt);
        return nullptr;
    }
    if (sqlite3_bind_parameter_count(stmt) != params.size()) {
        qWarning().noquote() << "SQL error: wrong number of values for" << sql.simplified();
        sqlite3_finalize(stmt);
        return nullptr;
    }
    for (int i = 0; i < params.size(); ++i) {
        const QVariant &v = params.at(i);
        int rc;
        switch (v.metaType().id()) {
        case QMetaType::UnknownType:
            rc = sqlite3_bind_null(stmt, i + 1);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Long:
            rc = sqlite3_bind_int64(stmt, i + 1, v.toLongLong());
            break;
        default:
            const QByteArray utf8 = v.toString().toUtf8();
            rc = sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            logError(sql);
            sqlite3_finalize(stmt);
            return nullptr;
        }
    }
    return stmt;
}

bool SqliteConnection::execute(const QString &sql, const QList<QVariant> &params)
{
    sqlite3_stmt *stmt = prepare(sql, params);
    if (!stmt)
        return false;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {}
    if (rc != SQLITE_DONE)
        logError(sql);
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE;
}
