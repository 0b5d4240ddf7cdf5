#include "SpellStore.h"
#include "TestMain.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

// A general list, a bank and a Hunspell dictionary whose entries stand in every relation to
// them that the word-list tool tells apart.
const char kGeneralList[] = "aspirin\ntriage\nremains\nanemic\nileum\ncannula\n";
const char kAffixes[] = "SET UTF-8\nSFX S Y 1\nSFX S 0 s .\n";
const char kDictionary[] = "9\n"
                           "asprin/S\n" // a letter left out of a general word
                           "aspirinn\n" // a letter added
                           "traige\n" // two neighbours swapped
                           "reamin/S\n" // only its form "reamins" is near "remains"
                           "canula/S\n" // near "cannula", a word of the bank only
                           "anaemic\n" // near "anemic", and a real spelling
                           "Triage\n" // a general word in another letter case
                           "ileus\n" // one letter replaced: not a typing slip we look for
                           "ketamine\n"; // near nothing
const char kBankQuestion[] = "Which cannula suits a child?";

struct Run
{
    int exitCode = -1;
    QString errors;
    QSet<QString> stored; // lower-cased
    QStringList lines;
    QStringList sevenLettersFromA; // the item of seven-letter words from 'a' to 'e', in order
};

} // namespace

// The word-list tool's guard against misspellings in a Hunspell dictionary: every entry that
// lies one typing slip from a word of the other lists or the bank must be decided, and the
// decisions are what the store holds.
class MakeSpellStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    void write(const char *name, const QByteArray &text) const
    {
        QFile file(path(name));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    Run make(const QByteArray &decisions) const
    {
        write("decisions.txt", decisions);
        QFile::remove(path("store"));
        QProcess tool;
        tool.start(QStringLiteral(MAKESPELLSTORE),
                   {QStringLiteral("--out"), path("store"), QStringLiteral("--bank"),
                    path("bank.rsd"), QStringLiteral("--affixes"), path("list.aff"),
                    QStringLiteral("--decisions"), path("decisions.txt"), path("list.dic"),
                    path("general.txt")});
        Run run;
        if (!tool.waitForFinished(30000))
            return run;
        run.exitCode = tool.exitCode();
        run.errors = QString::fromUtf8(tool.readAllStandardError());
        if (const auto store = SpellStore::open(path("store"))) {
            for (const QString &item : store->itemNames()) {
                if (item.endsWith(u"_start")) {
                    for (const QStringView word : store->words(item).lines()) {
                        run.stored.insert(word.toString().toLower());
                        run.lines.append(word.toString());
                        if (item == u"letters_7_a_e_start")
                            run.sevenLettersFromA.append(word.toString());
                    }
                }
            }
        }
        return run;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write("general.txt", kGeneralList);
        write("list.aff", kAffixes);
        write("list.dic", kDictionary);
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(path("bank.rsd")).constData(), &db), SQLITE_OK);
        const QByteArray sql
            = QByteArray("CREATE TABLE Questions (Question, A, B, C, D, Teach, Memo);"
                         "CREATE TABLE Terms (terms, def);"
                         "INSERT INTO Questions (Question) VALUES ('")
            + kBankQuestion + "');";
        QCOMPARE(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    void undecidedEntriesStopTheBuild()
    {
        const Run run = make("# nothing decided yet\n");
        QVERIFY(run.exitCode != 0);
        QVERIFY(run.stored.isEmpty());
        const QStringList lines = run.errors.split(u'\n', Qt::SkipEmptyParts).mid(1);
        const QStringList expected = {
            QStringLiteral("  asprin near aspirin"),
            QStringLiteral("  aspirinn near aspirin"),
            QStringLiteral("  traige near triage"),
            QStringLiteral("  reamin (as reamins) near remains"),
            QStringLiteral("  canula near cannula"),
            QStringLiteral("  anaemic near anemic"),
        };
        QCOMPARE(lines, expected);
    }

    void decisionsLeaveOutAndKeep()
    {
        const Run run = make("leave-out asprin\nleave-out aspirinn\nleave-out traige\n"
                             "leave-out reamin\n"
                             "# a variant spelling of the bank's word\n"
                             "keep canula\nkeep anaemic\n");
        QCOMPARE(run.exitCode, 0);
        for (const char *word : {"asprin", "asprins", "aspirinn", "traige", "reamin", "reamins"})
            QVERIFY2(!run.stored.contains(QString::fromLatin1(word)), word);
        for (const char *word :
             {"aspirin", "triage", "canula", "canulas", "anaemic", "ileus", "ketamine"})
            QVERIFY2(run.stored.contains(QString::fromLatin1(word)), word);
        // The general list's spelling only, so that suggestions offer it.
        QCOMPARE(run.lines.filter(QRegularExpression(QStringLiteral("^triage$"),
                                                     QRegularExpression::CaseInsensitiveOption)),
                 QStringList{QStringLiteral("triage")});
        // The bank's word first, then the general list's, then the dictionary's, though the
        // dictionary stood first on the command line.
        QCOMPARE(run.sevenLettersFromA,
                 (QStringList{QStringLiteral("cannula"), QStringLiteral("aspirin"),
                              QStringLiteral("canulas"), QStringLiteral("anaemic")}));
    }

    void unreadableDecisionsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("decisions");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown verdict")
            << QByteArray("keep asprin\ndrop traige\n") << QStringLiteral(":2: not \"keep WORD\"");
        QTest::newRow("both verdicts") << QByteArray("keep asprin\nleave-out asprin\n")
                                       << QStringLiteral(":2: asprin is both kept and left out");
        QTest::newRow("two words")
            << QByteArray("leave-out asprin traige\n") << QStringLiteral(":1: not \"keep WORD\"");
    }
    void unreadableDecisionsAreRefused()
    {
        QFETCH(QByteArray, decisions);
        QFETCH(QString, message);
        const Run run = make(decisions);
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errors.contains(message), qPrintable(run.errors));
        QVERIFY(run.stored.isEmpty());
    }
};

TARNWICK_TEST_MAIN(MakeSpellStoreTest)
#include "tst_makespellstore.moc"
