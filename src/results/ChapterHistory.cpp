#include "ChapterHistory.h"

#include <string_view>
#include <unordered_map>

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
    // Most rows repeat a name seen before: each spelling is folded once, and looked up by
    // its stored bytes, which the rows keep while the walk runs. The scores are gathered in
    // the same walk, in stored order: reading them chapter by chapter afterwards would jump
    // across the whole history for each one.
    std::unordered_map<std::string_view, int> bySpelling;
    std::vector<QStringList> scores;
    const int chapterColumn = m_rows.columnOf(kChapter);
    const int scoreColumn = m_rows.columnOf(kScore);
    for (int row = 0; row < m_rows.RecordCount(); ++row) {
        const QByteArrayView stored = m_rows.utf8At(row, chapterColumn);
        const std::string_view spelling(stored.data(), size_t(stored.size()));
        auto known = bySpelling.find(spelling);
        if (known == bySpelling.end()) {
            const QString folded = key(QString::fromUtf8(stored));
            auto group = m_byKey.constFind(folded);
            if (group == m_byKey.constEnd()) {
                group = m_byKey.insert(folded, int(m_groups.size()));
                m_groups.push_back({m_rows, {}, {}});
                scores.emplace_back();
            }
            known = bySpelling.emplace(spelling, *group).first;
        }
        m_groups[size_t(known->second)].index << row;
        scores[size_t(known->second)] << m_rows.valueAt(row, scoreColumn);
    }
    for (size_t group = 0; group < m_groups.size(); ++group)
        m_groups[group].statistics = sessionStatistics(scores[group]);
}

ChapterSessions ChapterHistory::sessions(const QString &chapter) const
{
    const auto group = m_byKey.constFind(key(chapter.trimmed()));
    return group == m_byKey.constEnd() ? ChapterSessions{} : m_groups[size_t(*group)];
}
