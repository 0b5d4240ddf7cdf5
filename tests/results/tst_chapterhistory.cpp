#include "ChapterHistory.h"
#include "Fixture.h"
#include "HistoryTable.h"
#include "TestMain.h"

namespace {

// Names in several letter cases, accented and with a letter that grows when upper-cased,
// names with blanks around them, a quote, an empty name and a NULL one.
const char *const kBank = R"sql(
INSERT INTO Remember (Score, Chapter, Date) VALUES ('80', 'Doctor''s Orders', '3/2/26'),
  ('60', 'Airway', '1/5/26'), ('90', 'DOCTOR''S ORDERS', '2/9/26'),
  ('70', 'Réanimation', '12/1/25'), ('', 'airway', '6/6/26'), ('40', 'RÉANIMATION', '6/7/26'),
  ('50', 'Straße', '6/8/26'), ('65', 'STRASSE', '6/9/26'), ('75', ' Airway ', '6/10/26'),
  ('35', '', '6/11/26'), ('45', NULL, '6/12/26'), ('100', 'airway', '6/13/26');
)sql";

} // namespace

// The history read once for the results table must give each chapter exactly the sessions,
// in the same order, that a query of its own gives it.
class ChapterHistoryTest : public DatabaseTestCase
{
    Q_OBJECT
public:
    ChapterHistoryTest() : DatabaseTestCase(kBank) {}

private Q_SLOTS:
    void sameAsOwnQuery_data()
    {
        QTest::addColumn<QString>("chapter");
        for (const char *name : {"Airway", "AIRWAY", " airway ", "Doctor's Orders", "réanimation",
                                 "Straße", "strasse", "Burns", "Air", "x' OR 'a'='a", ""})
            QTest::newRow(name) << QString::fromUtf8(name);
    }
    void sameAsOwnQuery()
    {
        QFETCH(QString, chapter);
        const ChapterHistory history(HistoryTable::sessions(db()));
        QVERIFY(!history.failed());

        const ChapterSessions grouped = history.sessions(chapter);
        const ChapterSessions own = ChapterSessions::whole(HistoryTable::forChapter(db(), chapter));
        QCOMPARE(grouped.count(), own.count());
        for (int session = 0; session < own.count(); ++session)
            for (const char *column : {"Chapter", "Date", "Score"})
                QCOMPARE(grouped.field(session, QLatin1String(column)),
                         own.field(session, QLatin1String(column)));
        QCOMPARE(grouped.statistics.averageAll, own.statistics.averageAll);
        QCOMPARE(grouped.statistics.lowest, own.statistics.lowest);
        QCOMPARE(grouped.statistics.averageLast5, own.statistics.averageLast5);
    }
};

TARNWICK_TEST_MAIN(ChapterHistoryTest)
#include "tst_chapterhistory.moc"
