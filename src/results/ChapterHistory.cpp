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
    // Most rows repeat a name seen before: each spelling is folded once. The scores are
    // gathered in the same walk, in stored order: reading them chapter by chapter afterwards
    // would jump across the whole history for each one.
    QHash<QString, int> bySpelling;
    std::vector<QStringList> scores;
    for (int row = 0; row < m_rows.RecordCount(); ++row) {
        const QString spelling = m_rows.valueAt(row, kChapter);
        auto known = bySpelling.constFind(spelling);
        if (known == bySpelling.constEnd()) {
            const QString folded = key(spelling);
            auto group = m_byKey.constFind(folded);
            if (group == m_byKey.constEnd()) {
                group = m_byKey.insert(folded, int(m_groups.size()));
                m_groups.push_back({m_rows, {}, {}});
                scores.emplace_back();
            }
            known = bySpelling.insert(spelling, *group);
        }
        m_groups[size_t(*known)].index << row;
        scores[size_t(*known)] << m_rows.valueAt(row, kScore);
    }
    for (size_t group = 0; group < m_groups.size(); ++group)
        m_groups[group].statistics = sessionStatistics(scores[group]);
}

ChapterSessions ChapterHistory::sessions(const QString &chapter) const
{
    const auto group = m_byKey.constFind(key(chapter.trimmed()));
    return group == m_byKey.constEnd() ? ChapterSessions{} : m_groups[size_t(*group)];
}
