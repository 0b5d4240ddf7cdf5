#pragma once

#include "RecordSet.h"
#include "SessionStatistics.h"

#include <QHash>
#include <QList>
#include <QString>

#include <vector>

// One chapter's sessions, oldest first, as rows of a record set with the columns Chapter,
// Date and Score, and the figures computed from their scores.
struct ChapterSessions
{
    RecordSet rows;
    QList<int> index; // the chapter's rows of `rows`, oldest first
    SessionStatistics statistics;

    int count() const { return int(index.size()); }
    QString field(int session, const QString &column) const
    {
        return rows.valueAt(index.at(session), column);
    }

    // Every row of `rows` belongs to the chapter (the result of a query for it).
    static ChapterSessions whole(const RecordSet &rows);
};

// The score history of every chapter from one read, for building the results table without
// querying each chapter once per figure. Chapters match as HistoryTable::forChapter matches
// them: the asked name trimmed, letter case ignored.
class ChapterHistory
{
public:
    // `sessions`: Chapter, Date and Score of the whole history in stored order.
    explicit ChapterHistory(const RecordSet &sessions);

    bool failed() const { return m_rows.failed(); }
    // The chapter's sessions; none when the history holds nothing under that name.
    ChapterSessions sessions(const QString &chapter) const;

    // The key a chapter's sessions are grouped under.
    static QString key(const QString &chapter) { return chapter.toUpper(); }

private:
    RecordSet m_rows;
    std::vector<ChapterSessions> m_groups;
    QHash<QString, int> m_byKey; // key() of a chapter -> its group
};
