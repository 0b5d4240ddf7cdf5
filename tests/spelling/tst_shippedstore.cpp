#include "Database.h"
#include "Fixture.h"
#include "Folders.h"
#include "MagicSpeller.h"
#include "TestMain.h"

#include <QTest>

// The shipped word-list store against the shipped bank: no word of a question, an option,
// the teaching and notes texts or the terms library may arrive coloured as misspelt.
class ShippedStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        MagicSpeller_initialize(
            Folders::appFolder()
            + QStringLiteral("/base dictionary/MagicSpeller SCOWL-6 base dict"));
        QVERIFY(MagicSpellerDB);
        QVERIFY(wordSpelledWrong(QStringLiteral("pateint"), false));
    }

    void everyWordOfTheBankPasses()
    {
        Fixture::installShipped();
        Database db;
        Fixture::connect(db);
        const struct
        {
            const char *sql;
            QStringList columns;
        } sources[] = {
            {"SELECT ID, Question, A, B, C, D, Teach, Memo FROM Questions ORDER BY rowid",
             {"Question", "A", "B", "C", "D", "Teach", "Memo"}},
            {"SELECT ID, terms, def FROM Terms ORDER BY rowid", {"terms", "def"}},
        };
        QStringList misspelt;
        int words = 0;
        for (const auto &source : sources) {
            const RecordSet rows = db.query(QString::fromLatin1(source.sql));
            QVERIFY(rows.RecordCount() > 0);
            for (int row = 0; row < rows.RecordCount(); ++row) {
                for (const QString &column : source.columns) {
                    // The text areas hand the checker a CR at each line end.
                    QString text = rows.valueAt(row, column);
                    text.replace(u'\n', u'\r');
                    for (const QString &word : stripNonWordChars(text).split(u' ')) {
                        ++words;
                        if (wordSpelledWrong(word, false))
                            misspelt
                                << QStringLiteral("%1 (%2 %3)")
                                       .arg(word, rows.valueAt(row, QStringLiteral("ID")), column);
                    }
                }
            }
        }
        QVERIFY(words > 10000);
        QVERIFY2(misspelt.isEmpty(), qPrintable(misspelt.join(QStringLiteral(", "))));
    }
};

TARNWICK_TEST_MAIN(ShippedStoreTest)
#include "tst_shippedstore.moc"
