/*
 * Checks how saved sessions, the terms library and the vocabulary list behave in a real database
 * seeded from the SQL below. Tests call the static table functions on the inherited m_db, then
 * compare the stored rows, the returned numbers or the row ids with fixed values. Those values
 * count on a bank that holds just the seed when a test or data row begins, so a change to the seed
 * shifts many of them. A slot ending in _data supplies the rows that its partner reads with
 * QFETCH. Failures are provoked in two ways: a trigger that refuses inserts, and injected faults
 * that match a piece of SQL text.
 */
#include "Database.h"
#include "DatabaseFaults.h"
#include "Fixture.h"
#include "QuestionDatabase.h"
#include "QuestionTable.h"
#include "RecallTable.h"
#include "SessionTable.h"
#include "TableText.h"
#include "TermsTable.h"
#include "TestMain.h"
#include "VocabTable.h"

#include <QSet>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Questions 1-3, an empty Clone, terms 1-7 (1 and 3 differ only in case) and vocabulary 1-3
// (1 and 3 differ only in case).
const char *const kBank = R"sql(
INSERT INTO Settings1 (fontmain) VALUES ('System');
INSERT INTO Questions (Question, Answer, QNUM, Call, A, B, C, D, Chapter, Memo, Picture, Teach,
  X, Remember) VALUES
  ('  Recovery position when? ', 'B', '3', '21', 'a1', 'b1', 'c1', 'd1', 'Airway', 'memo1',
   'pic1.png', NULL, 'X', 'X'),
  ('Jaw thrust for?', 'C', '1', '5', 'a2', 'b2', 'c2', 'd2', 'Airway', NULL, NULL, 't2', NULL, 'R'),
  ('Cool a burn for how long?', 'A', '2', '9', 'a3', 'b3', 'c3', 'd3', 'Burns', NULL, NULL, NULL,
   '', 'R');
INSERT INTO Terms (terms, def) VALUES ('Apnea', 'Absence of breathing'),
  ('Sleep apnea', 'Pauses in sleep'), ('apnea', 'Second entry'), ('Bradycardia', 'Slow rate'),
  ('cyanosis', 'Blue skin'), ('Apneas', 'Plural'), ('Réanimation', 'Resuscitation');
INSERT INTO Vocab (Terms, Def) VALUES ('pulse', 'first'), ('Airway', 'second'),
  ('PULSE', 'third');
)sql";

using Ids = QList<qint64>;

// Keeps the order and any repeats of the entries, so a comparison with the result checks the order
// of the list as well as its content.
QStringList bookmarks(const QList<SessionEntry> &entries)
{
    QStringList list;
    for (const SessionEntry &entry : entries)
        list << entry.Bookmark;
    return list;
}

} // namespace

// Saved sessions (Clone), the terms library and the vocabulary list.
class SessionTermsTest : public DatabaseTestCase
{
    Q_OBJECT

public:
    SessionTermsTest() : DatabaseTestCase(kBank) {}

private Q_SLOTS:
    void emptySessionTable()
    {
        // An empty table yields a value that is present and holds no entries. A failed read yields
        // no value at all, which unreadableReadsAreNoEmptyOnes checks.
        QVERIFY(SessionTable::list(*m_db).value().isEmpty());
        // Asking for the number reserves nothing: the save that follows still gets 1.
        QCOMPARE(SessionTable::nextSessionNumber(*m_db), QStringLiteral("1"));
        QCOMPARE(saveChapter(QStringLiteral("Burns")), QStringLiteral("1"));
        QCOMPARE(bookmarks(SessionTable::list(*m_db).value()), QStringList{"1"});
    }

    void sessionNumberFollowsTheLastStoredRow_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QStringList>("listed"); // after saving one more
        // Removing the newest session frees its number: 1 and 2 remain, so the next is 3 again.
        QTest::newRow("last removed")
            << QStringLiteral("3") << QStringLiteral("3") << QStringList{"1", "2", "3"};
        // A gap is not filled: with 1 and 3 left the highest is 3, so the next is 4 and number 2
        // stays unused.
        QTest::newRow("middle removed")
            << QStringLiteral("2") << QStringLiteral("4") << QStringList{"1", "3", "4"};
        QTest::newRow("first removed")
            << QStringLiteral("1") << QStringLiteral("4") << QStringList{"2", "3", "4"};
    }
    void sessionNumberFollowsTheLastStoredRow()
    {
        QFETCH(QString, removed);
        QFETCH(QString, next);
        QFETCH(QStringList, listed);
        for (const char *number : {"1", "2", "3"})
            QCOMPARE(saveChapter(QStringLiteral("Airway")), QLatin1String(number));
        QVERIFY(SessionTable::remove(*m_db, removed));
        QCOMPARE(SessionTable::nextSessionNumber(*m_db), next);
        QCOMPARE(saveChapter(QStringLiteral("Burns")), next);
        QCOMPARE(bookmarks(SessionTable::list(*m_db).value()), listed);
    }

    void sessionNumberIsTheHighestStoredPlusOne_data()
    {
        // The text goes straight behind VALUES, so it must be valid SQL tuples of one column.
        QTest::addColumn<QString>("rows"); // the Bookmark of each stored row, in stored order
        QTest::addColumn<QString>("next");
        // Going by the last row would give 3, and going by the highest gives 6.
        QTest::newRow("highest not last") << "('5'), ('2')" << QStringLiteral("6");
        // As text '9' sorts above '10' and the next number would be 10, which is already taken. As
        // numbers the highest is 10, so 11 follows.
        QTest::newRow("compared as numbers") << "('9'), ('10')" << QStringLiteral("11");
        // Empty, non-numeric and NULL bookmarks count for nothing, so numbering starts at 1
        // although the table has rows.
        QTest::newRow("no numbers") << "(''), ('abc'), (NULL)" << QStringLiteral("1");
    }
    void sessionNumberIsTheHighestStoredPlusOne()
    {
        QFETCH(QString, rows);
        QFETCH(QString, next);
        Fixture::exec(m_db->DatabaseFile(),
                      QStringLiteral("INSERT INTO Clone (Bookmark) VALUES ") + rows);
        QCOMPARE(SessionTable::nextSessionNumber(*m_db), next);
        QCOMPARE(saveChapter(QStringLiteral("Burns")), next);
    }

    void emptySetIsNotSaved()
    {
        QCOMPARE(saveChapter(QStringLiteral("Airway")), QStringLiteral("1"));
        const QStringList before = tableText(*m_db, "Clone");
        // A chapter without questions gives an empty record set. The save answers with an empty
        // string, adds no row and uses up no number, so 2 is still next.
        QCOMPARE(saveChapter(QStringLiteral("No such chapter")), QString());
        QCOMPARE(tableText(*m_db, "Clone"), before);
        QCOMPARE(SessionTable::nextSessionNumber(*m_db), QStringLiteral("2"));
    }

    void saveAppendsAdjacentRowsInTheGivenOrder()
    {
        QCOMPARE(saveChapter(QStringLiteral("Burns")), QStringLiteral("1"));
        // Descending rowid hands the questions over as 3, 2, 1, so a save that fell back to the
        // stored order would show up below.
        const RecordSet reversed
            = m_db->select(QStringLiteral("Questions"), QStringLiteral("ORDER BY rowid DESC"));
        // The fields are filled by position: right, wrong, score, date, time and last mark. The
        // padding is deliberate, as the values are expected back trimmed.
        const SessionInfo info{" 2 ", "1 ", " 67", " 4/1/26 ", " 9:05:07 AM ", " 3 "};
        QCOMPARE(SessionTable::save(*m_db, reversed, info), QStringLiteral("2"));

        const RecordSet clone = SessionTable::load(*m_db, QStringLiteral("2"));
        // The Burns session took row 1, so the three new rows must follow directly as 2, 3 and 4.
        QCOMPARE(clone.rowids(), (Ids{2, 3, 4}));
        QCOMPARE(columnOf(clone, QStringLiteral("Question")),
                 (QStringList{"Cool a burn for how long?", "Jaw thrust for?",
                              "Recovery position when?"}));
        QCOMPARE(columnOf(clone, QStringLiteral("Call")), (QStringList{"9", "5", "21"}));
        // Questions 3 and 2 have a NULL picture, which reads back here as empty text.
        QCOMPARE(columnOf(clone, QStringLiteral("Picture")), (QStringList{"", "", "pic1.png"}));
        QCOMPARE(columnOf(clone, QStringLiteral("Teach")), (QStringList{"", "t2", ""}));
        // These values belong to the session as a whole and are repeated on each of its three
        // rows.
        const QList<QPair<const char *, const char *>> shared{
            {"Bookmark", "2"},  {"Right", "2"},         {"Wrong", "1"},   {"Score", "67"},
            {"Date", "4/1/26"}, {"Time", "9:05:07 AM"}, {"MarkLast", "3"}};
        for (const auto &[column, value] : shared) {
            QCOMPARE(columnOf(clone, QLatin1String(column)), QStringList(3, QLatin1String(value)));
        }
        const QList<SessionEntry> entries = SessionTable::list(*m_db).value();
        QCOMPARE(entries.size(), 2);
        // The session mixes chapters; the entry shows Burns, the chapter of its first stored row,
        // question 3.
        QCOMPARE(entries.at(1).Chapter, QStringLiteral("Burns"));
        QCOMPARE(entries.at(1).Score, QStringLiteral("67"));
        QCOMPARE(entries.at(1).Time, QStringLiteral("9:05:07 AM"));
    }

    void interruptedSaveLeavesNoRows_data()
    {
        // Clone already holds one row from the Burns session, so a limit of 1 refuses the first
        // new row, while 3 lets two rows in before the third is refused.
        QTest::addColumn<int>("stopAt"); // rows in Clone when the insert is refused
        QTest::newRow("first row") << 1;
        QTest::newRow("second row") << 2;
        QTest::newRow("last row") << 3;
    }
    void interruptedSaveLeavesNoRows()
    {
        QFETCH(int, stopAt);
        QCOMPARE(saveChapter(QStringLiteral("Burns")), QStringLiteral("1"));
        const QStringList before = tableText(*m_db, "Clone");
        // ABORT undoes just the statement that failed. Rows inserted by earlier statements of the
        // same save would stay, so the save itself has to take them back.
        Fixture::exec(m_db->DatabaseFile(),
                      QStringLiteral("CREATE TRIGGER stop BEFORE INSERT ON Clone WHEN (SELECT "
                                     "count(*) FROM Clone) >= %1 BEGIN SELECT RAISE(ABORT, "
                                     "'stopped'); END;")
                          .arg(stopAt));
        // The expectation must be set before the save that logs the warning. Qt Test also fails
        // the test if no such message arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("stopped")));
        QCOMPARE(saveChapter(QStringLiteral("All")), QString());
        QCOMPARE(tableText(*m_db, "Clone"), before);
        // The failed save used up no number: session 1 is still the highest.
        QCOMPARE(SessionTable::nextSessionNumber(*m_db), QStringLiteral("2"));
    }

    void removeDeletesExactlyThatSession_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QStringList>("left"); // Bookmark of every remaining row
        // The number must match as a whole, since matching by prefix would take sessions 10 and 11
        // along with 1.
        QTest::newRow("1, not 10 or 11")
            << QStringLiteral("1") << QStringList{"2", "10", "10", "11"};
        QTest::newRow("10") << QStringLiteral("10") << QStringList{"1", "1", "2", "11"};
        // Pasted into a quoted SQL condition, this text would be true for every row. Bound as a
        // value it equals no bookmark, so nothing is removed.
        QTest::newRow("or-true") << QStringLiteral("x' OR '1'='1")
                                 << QStringList{"1", "1", "2", "10", "10", "11"};
        // The percent sign is plain text here, unlike in TermsTable::search.
        QTest::newRow("pattern") << QStringLiteral("1%")
                                 << QStringList{"1", "1", "2", "10", "10", "11"};
    }
    void removeDeletesExactlyThatSession()
    {
        QFETCH(QString, removed);
        QFETCH(QStringList, left);
        QVERIFY(m_db->SQLExecute(QStringLiteral(
            "INSERT INTO Clone (Bookmark, Question) VALUES ('1', 'a'), ('1', 'b'), ('2', 'c'), "
            "('10', 'd'), ('10', 'e'), ('11', 'f')")));
        // Removing a session that matches no row still counts as success, as the last two data
        // rows show. TermsTable::remove and VocabTable::remove return false in that case.
        QVERIFY(SessionTable::remove(*m_db, removed));
        QCOMPARE(columnOf(m_db->select(QStringLiteral("Clone"), QStringLiteral("ORDER BY rowid")),
                          QStringLiteral("Bookmark")),
                 left);
        // The column has one bookmark per row, the list one per session: 2, 10, 10, 11 becomes 2,
        // 10, 11.
        left.removeDuplicates();
        QCOMPARE(bookmarks(SessionTable::list(*m_db).value()), left);
    }

    // A count, a list or a session number that cannot be read is never taken for an empty
    // table: counts come back -1, the list and the number as nothing.
    void unreadableReadsAreNoEmptyOnes_data()
    {
        // The first column picks the branch in the test, the second is the piece of SQL text whose
        // statements are to fail.
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("fault");
        QTest::newRow("terms count") << "terms"
                                     << "FROM Terms";
        QTest::newRow("reviews count") << "reviews"
                                       << "FROM Recall";
        QTest::newRow("questions count") << "questions"
                                         << "FROM Questions";
        QTest::newRow("session list") << "sessions"
                                      << "FROM Clone";
        QTest::newRow("session number") << "number"
                                        << "FROM Clone";
    }
    void unreadableReadsAreNoEmptyOnes()
    {
        QFETCH(QString, read);
        QFETCH(QString, fault);
        // The scope has to exist for as long as the faults are wanted, here until the test
        // returns.
        const DatabaseFaults::Scope faults;
        DatabaseFaults::failMatching(fault);
        if (read == QLatin1String("terms"))
            QCOMPARE(TermsTable::count(*m_db), -1);
        else if (read == QLatin1String("reviews"))
            QCOMPARE(RecallTable::entryCount(*m_db), -1);
        else if (read == QLatin1String("questions"))
            QCOMPARE(QuestionTable::count(*m_db, QStringLiteral("All")), -1);
        else if (read == QLatin1String("sessions"))
            QVERIFY(!SessionTable::list(*m_db));
        else
            QCOMPARE(SessionTable::nextSessionNumber(*m_db), QString());
        // Ties the result to the injected fault, so that a read failing for some other reason does
        // not pass.
        QVERIFY(DatabaseFaults::failureCount() > 0);
    }

    // Without the stored numbers no number is guessed: the save refuses, and the session
    // already stored stays the only one.
    void saveRefusesWhenTheSessionNumbersCannotBeRead()
    {
        const RecordSet questions = QuestionTable::chapter(*m_db, QStringLiteral("Airway"));
        // A session whose details are all empty is still saved and numbered.
        QCOMPARE(SessionTable::save(*m_db, questions, {}), QStringLiteral("1"));
        const QStringList before = tableText(*m_db, "Clone");
        {
            // The inner block ends the fault before the checks after it, which need a working
            // database.
            const DatabaseFaults::Scope faults;
            // Only the query for the highest number is hit, so the refusal comes from that read
            // and not from a failed insert. The text has to follow the wording of that query in
            // SessionTable.
            DatabaseFaults::failMatching(QStringLiteral("MAX(CAST(Bookmark"));
            QCOMPARE(SessionTable::save(*m_db, questions, {}), QString());
        }
        QCOMPARE(tableText(*m_db, "Clone"), before);
        // The refused save left no trace in the numbering: the next one is 2, not 3.
        QCOMPARE(SessionTable::save(*m_db, questions, {}), QStringLiteral("2"));
    }

    void termsSelectsKeepStoredOrder()
    {
        QCOMPARE(TermsTable::list(*m_db).rowids(), (Ids{1, 2, 3, 4, 5, 6, 7}));
        QCOMPARE(TermsTable::count(*m_db), 7);
        // Of two terms that differ only in case the first stored is found first.
        const RecordSet found = TermsTable::find(*m_db, QStringLiteral(" APNEA "));
        // The search text is trimmed and compared as a whole without regard to case, so 'Sleep
        // apnea' and 'Apneas' stay out.
        QCOMPARE(found.rowids(), (Ids{1, 3}));
        QCOMPARE(found.Field(QStringLiteral("def")), QStringLiteral("Absence of breathing"));
        QCOMPARE(TermsTable::find(*m_db, QStringLiteral("réanimation")).rowids(), Ids{7});
    }

    // Rows stored with white space around the text are found by the text alone, in both
    // tables; the row by rowid is the only row.
    void findMatchesTheStoredTextTrimmed()
    {
        // Inserted by plain SQL because TermsTable::add trims its input and could not produce such
        // a row. The tab here and the newline below matter, as SQLite's one-argument trim() strips
        // only spaces.
        QVERIFY(m_db->SQLExecute(
            QStringLiteral("INSERT INTO Terms (terms, def) VALUES (' Pulse\t', 'padded')")));
        QVERIFY(m_db->SQLExecute(
            QStringLiteral("INSERT INTO Vocab (Terms, Def) VALUES ('\n Airway ', 'padded')")));
        QCOMPARE(TermsTable::find(*m_db, QStringLiteral("PULSE ")).rowids(), Ids{8});
        // Row 2 is the seeded 'Airway' and row 4 the padded one, so padding hides neither from the
        // other.
        QCOMPARE(VocabTable::find(*m_db, QStringLiteral("airway")).rowids(), (Ids{2, 4}));
        const RecordSet one = TermsTable::row(*m_db, 8);
        QCOMPARE(one.rowids(), Ids{8});
        QCOMPARE(one.Field(QStringLiteral("def")), QStringLiteral("padded"));
        // An unknown rowid gives an empty record set.
        QCOMPARE(TermsTable::row(*m_db, 99).RecordCount(), 0);
    }

    void termsSearchTakesOnlyPercentAndUnderscoreAsWildcards_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<Ids>("found");
        QTest::newRow("equal, other case") << QStringLiteral("APNEA") << Ids{1, 3};
        // Needs case folding beyond ASCII: SQLite's built-in LIKE does not treat É and é as equal.
        QTest::newRow("accent, other case") << QStringLiteral("RÉANIMATION") << Ids{7};
        // Row 2, 'Sleep apnea', has the text in the middle and does not match, while 'Apneas'
        // does.
        QTest::newRow("prefix") << QStringLiteral("apn%") << Ids{1, 3, 6};
        QTest::newRow("suffix") << QStringLiteral("%APNEA") << Ids{1, 2, 3};
        // The underscore stands for exactly one character, and the pattern must reach the end of
        // the term, which rules out 'Apneas'.
        QTest::newRow("one letter") << QStringLiteral("_pnea") << Ids{1, 3};
        QTest::newRow("everything") << QStringLiteral("%") << Ids{1, 2, 3, 4, 5, 6, 7};
        // Without wildcards the pattern must equal the whole term; no search for a part is
        // implied.
        QTest::newRow("part, no wildcard") << QStringLiteral("pnea") << Ids{};
        QTest::newRow("or-true") << QStringLiteral("x' OR '1'='1") << Ids{};
    }
    void termsSearchTakesOnlyPercentAndUnderscoreAsWildcards()
    {
        QFETCH(QString, pattern);
        QFETCH(Ids, found);
        QCOMPARE(TermsTable::search(*m_db, pattern).rowids(), found);
    }

    void termsChangeByRowid()
    {
        const QStringList before = tableText(*m_db, "Terms");
        QVERIFY(TermsTable::update(*m_db, 3, QStringLiteral(" apnoea "), QStringLiteral(" UK ")));
        QCOMPARE(stored(*m_db, "Terms", "terms", 3), QStringLiteral("apnoea"));
        QCOMPARE(stored(*m_db, "Terms", "def", 3), QStringLiteral("UK"));
        QVERIFY(TermsTable::remove(*m_db, 1));
        // A rowid that does not exist makes update and remove return false, and the full
        // comparison below shows that no other row was touched.
        QVERIFY(!TermsTable::update(*m_db, 99, QStringLiteral("x"), QStringLiteral("y")));
        QVERIFY(!TermsTable::remove(*m_db, 99));
        // Dropping row 1 moves row 3 to index 1, which is the entry replaced next.
        QStringList expected = before.mid(1);
        expected[1] = QStringLiteral("3|3|apnoea|UK|");
        QCOMPARE(tableText(*m_db, "Terms"), expected);

        const qint64 added = TermsTable::add(*m_db, QStringLiteral("  Tachycardia "),
                                             QStringLiteral(" Fast rate  "));
        // The new row goes after the highest rowid, 7; the freed rowid 1 is not used again.
        QCOMPARE(added, 8);
        QCOMPARE(TermsTable::find(*m_db, QStringLiteral("tachycardia")).rowids(), Ids{8});
        QCOMPARE(tableText(*m_db, "Terms").last(), QStringLiteral("8|8|Tachycardia|Fast rate|"));
    }

    // The library stores what the user leaves in the fields, an empty term too.
    void emptyOrBlankTermIsStoredEmpty_data()
    {
        QTest::addColumn<QString>("term");
        QTest::newRow("empty") << QString();
        // Trimming reduces the blanks to nothing, so both data rows must end in the same stored
        // text.
        QTest::newRow("blank") << QStringLiteral(" \t ");
    }
    void emptyOrBlankTermIsStoredEmpty()
    {
        QFETCH(QString, term);
        QCOMPARE(TermsTable::add(*m_db, term, QStringLiteral(" a definition ")), qint64(8));
        QCOMPARE(tableText(*m_db, "Terms").last(), QStringLiteral("8|8||a definition|"));
        // An update may also empty a term that had text, and the definition with it.
        QVERIFY(TermsTable::update(*m_db, 3, term, QString()));
        QCOMPARE(stored(*m_db, "Terms", "terms", 3), QString());
    }

    void glossaryIsAlphabetical()
    {
        const QStringList terms = columnOf(TermsTable::glossary(*m_db), QStringLiteral("terms"));
        // Checked first because the expected order is built from the result itself and would not
        // reveal a missing row.
        QCOMPARE(terms.size(), 7);
        // Alphabetical as a reader expects: letter case does not decide the order.
        QStringList expected = terms;
        // The stable sort leaves 'Apnea' and 'apnea' in the order they were returned, so either
        // order passes. A plain byte order would fail, as it puts 'apnea' and 'cyanosis' after
        // 'Sleep apnea'.
        std::stable_sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(terms, expected);
    }

    void termsRandomTakesEachRowAtMostOnce_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("expected");
        QTest::newRow("part") << 3 << 3;
        QTest::newRow("more than there are") << 100 << 7;
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("negative: all") << -3 << 7;
        // The least int has no positive counterpart, so code that negates the count would overflow
        // on it.
        QTest::newRow("least int: all") << std::numeric_limits<int>::min() << 7;
    }
    void termsRandomTakesEachRowAtMostOnce()
    {
        QFETCH(int, count);
        QFETCH(int, expected);
        // The draw is random, so a single one could lack repeats by luck; eight make a fault more
        // likely to show.
        for (int draw = 0; draw < 8; ++draw) {
            const Ids ids = TermsTable::random(*m_db, count).rowids();
            QCOMPARE(ids.size(), expected);
            // A set drops repeats, so the sizes agree only if no row was drawn twice.
            QCOMPARE(QSet<qint64>(ids.begin(), ids.end()).size(), ids.size());
        }
    }

    void vocabulary()
    {
        QCOMPARE(columnOf(VocabTable::list(*m_db), QStringLiteral("Def")),
                 (QStringList{"first", "second", "third"}));
        QCOMPARE(VocabTable::find(*m_db, QStringLiteral("Pulse")).rowids(), (Ids{1, 3}));
        // A word that is already there in another case is added as a further row, trimmed, and its
        // rowid is returned.
        QCOMPARE(VocabTable::add(*m_db, QStringLiteral(" pulse  "), QStringLiteral(" fourth ")), 4);
        QCOMPARE(VocabTable::find(*m_db, QStringLiteral("PULSE")).rowids(), (Ids{1, 3, 4}));
        QCOMPARE(tableText(*m_db, "Vocab").last(), QStringLiteral("4|4|pulse|fourth|"));

        QVERIFY(VocabTable::remove(*m_db, 3));
        // The second removal finds no row and reports false.
        QVERIFY(!VocabTable::remove(*m_db, 3));
        QCOMPARE(VocabTable::list(*m_db).rowids(), (Ids{1, 2, 4}));
        QVERIFY(VocabTable::clear(*m_db));
        QCOMPARE(VocabTable::list(*m_db).RecordCount(), 0);
        // Clearing the vocabulary leaves the terms library alone.
        QCOMPARE(TermsTable::count(*m_db), 7);
    }

private:
    // Returns what the save returns: the new session number, or an empty string if nothing was
    // stored. It has to stay outside the slots section, since Qt Test runs private slots as tests.
    QString saveChapter(const QString &chapter)
    {
        return SessionTable::save(*m_db, QuestionTable::chapter(*m_db, chapter),
                                  SessionInfo{"1", "0", "100", "4/1/26", "9:00:00 AM", "1"});
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included after
// it.
TARNWICK_TEST_MAIN(SessionTermsTest)
#include "tst_sessionterms.moc"
