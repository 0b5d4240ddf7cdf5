#include "ChapterHistory.h"

namespace {

const QString kChapter = QStringLiteral("Chapter");
const QString kScore = QStringLiteral("Score");

QStringList scoresOf(const ChapterSessions &sessions)
{
    QStringList scores;
    scores.reserve(sessions.count());
    for (int session = 0; session < sessions.count(); ++session)
        scores << sessions.field(session, kScore);
    return scores;
}

} // namespace

ChapterSessions ChapterSessions::whole(const RecordSet &rows)
{
    ChapterSessions sessions;
    sessions.rows = rows;
    sessions.index.resize(rows.RecordCount());
    for (int row = 0; row < rows.RecordCount(); ++row)
        sessions.index[row] = row;
    sessions.statistics = sessionStatistics(scoresOf(sessions));
    return sessions;
}

ChapterHistory::ChapterHistory(const RecordSet &sessions) : m_rows(sessions)
{
    // Most rows repeat a name seen before: each spelling is folded once.
    QHash<QString, int> bySpelling;
    for (int row = 0; row < m_rows.RecordCount(); ++row) {
        const QString spelling = m_rows.valueAt(row, kChapter);
        auto known = bySpelling.constFind(spelling);
        if (known == bySpelling.constEnd()) {
            const QString folded = key(spelling);
            auto group = m_byKey.constFind(folded);
            if (group == m_byKey.constEnd()) {
                group = m_byKey.insert(folded, int(m_groups.size()));
                m_groups.push_back({m_rows, {}, {}});
            }
            known = bySpelling.insert(spelling, *group);
        }
        m_groups[size_t(*known)].index << row;
    }
    for (ChapterSessions &chapter : m_groups)
        chapter.statistics = sessionStatistics(scoresOf(chapter));
}

ChapterSessions ChapterHistory::sessions(const QString &chapter) const
{
    const auto group = m_byKey.constFind(key(chapter.trimmed()));
    return group == m_byKey.constEnd() ? ChapterSessions{} : m_groups[size_t(*group)];
}
