#pragma once

#include <QByteArray>
#include <QString>

// Mac OS Roman, the checker's text encoding for stores that name none, by our own table.
namespace MacRoman {
QString toUnicode(const QByteArray &bytes);
// Characters the encoding lacks become '?'.
QByteArray fromUnicode(const QString &text);
} // namespace MacRoman
