/*
 * Checks the small conversions between text and values, and the rules for finding files. Numbers,
 * colours and dates are plain functions tested by input and result, with the stress on empty,
 * unreadable and oversized input and on the user's locale having no influence. The folder tests
 * check that a name cannot lead out of its folder and that a user's file takes the place of the
 * program's own. Two of the tests leave the function under test behind: one changes the
 * process-wide locale and the other writes a file.
 */
#include "Folders.h"
#include "TestMain.h"
#include "Values.h"

#include <limits>

class ValuesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valReadsTheLeadingWholeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("empty") << QString() << qint64(0);
        // Text that does not start with a number reads as 0 rather than as an error.
        QTest::newRow("no score yet") << QStringLiteral("E") << qint64(0);
        QTest::newRow("digits") << QStringLiteral("85") << qint64(85);
        QTest::newRow("trailing text") << QStringLiteral("12abc") << qint64(12);
        QTest::newRow("negative") << QStringLiteral("-7") << qint64(-7);
        QTest::newRow("blanks first") << QStringLiteral("  42 ") << qint64(42);
        // Reading stops at the point, so 3.9 gives 3 and is not rounded to 4.
        QTest::newRow("decimal") << QStringLiteral("3.9") << qint64(3);
        // Too many digits for 64 bits give a fixed large value instead of wrapping round, perhaps
        // to a negative one.
        QTest::newRow("huge") << QStringLiteral("99999999999999999999999")
                              << qint64(999999999999999999);
    }
    void valReadsTheLeadingWholeNumber()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(val(text), number);
    }

    void countValHoldsCountsInBounds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("number");
        QTest::newRow("empty") << QString() << qint64(0);
        QTest::newRow("no score yet") << QStringLiteral("E") << qint64(0);
        QTest::newRow("digits") << QStringLiteral("85") << qint64(85);
        QTest::newRow("negative") << QStringLiteral("-7") << qint64(-7);
        // The bound is 10^12, and larger input is held at it. The product asserted below is then
        // 100 × 10^4 × 10^12 = 10^18, under the 9.2 × 10^18 or so that qint64 can hold.
        QTest::newRow("the most") << QStringLiteral("1000000000000") << kMostCounted;
        QTest::newRow("one more") << QStringLiteral("1000000000001") << kMostCounted;
        QTest::newRow("beyond 64 bits")
            << QStringLiteral("99999999999999999999999") << kMostCounted;
        QTest::newRow("far below") << QStringLiteral("-99999999999999999999999") << -kMostCounted;
    }
    void countValHoldsCountsInBounds()
    {
        QFETCH(QString, text);
        QFETCH(qint64, number);
        QCOMPARE(countVal(text), number);
        // Room for the arithmetic done with counts: a hundredfold of a sum of thousands.
        static_assert(100 * 10'000 * kMostCounted < std::numeric_limits<qint64>::max());
    }

    void fmt0WritesPlainDigits()
    {
        QCOMPARE(fmt0(0), QStringLiteral("0"));
        QCOMPARE(fmt0(1234567), QStringLiteral("1234567"));
        QCOMPARE(fmt0(-5), QStringLiteral("-5"));
    }

    void coloursRoundTrip()
    {
        const QColor colour(18, 52, 171);
        // In hexadecimal 18 is 12, 52 is 34 and 171 is AB; the letters are capitals.
        QCOMPARE(colorText(colour), QStringLiteral("#1234AB"));
        QCOMPARE(colorFromText(colorText(colour)), colour);
        // Text that names no colour gives black, so the caller gets a valid colour back in this
        // case too.
        QCOMPARE(colorFromText(QStringLiteral("not a colour")), QColor(Qt::black));
    }

    void datesUseFixedEnglishForms()
    {
        // With a German default, a function that followed the locale would write "Donnerstag" and
        // a 24-hour time, and fail below.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(longDate(QDate(2026, 12, 17)), QStringLiteral("Thursday, December 17, 2026"));
        // Month and day have no leading zeros, and the year has two digits.
        QCOMPARE(shortDate(QDate(2026, 2, 3)), QStringLiteral("2/3/26"));
        QCOMPARE(longTime(QTime(21, 5, 7)), QStringLiteral("9:05:07 PM"));
        // The default locale belongs to the whole process, so the tests that follow must not
        // inherit the German one.
        QLocale::setDefault(QLocale::c());
    }

    void childKeepsOnlyTheLastComponent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << QStringLiteral("ecg-strip.png")
                               << QStringLiteral("/f/ecg-strip.png");
        QTest::newRow("parent") << QStringLiteral("../../etc/passwd")
                                << QStringLiteral("/f/passwd");
        QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << QStringLiteral("/f/passwd");
        // Backslashes separate folders here on every platform, including those where they are
        // legal in a file name.
        QTest::newRow("backslashes")
            << QStringLiteral("..\\..\\a.png") << QStringLiteral("/f/a.png");
        // A name with no usable last component gives an empty path, not the folder itself.
        QTest::newRow("dots only") << QStringLiteral("..") << QString();
        QTest::newRow("folder") << QStringLiteral("pictures/") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void childKeepsOnlyTheLastComponent()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(Folders::child(QStringLiteral("/f"), name), expected);
    }

    void userFilesComeBeforeTheProgramsOwn()
    {
        const QString user = Folders::userAppFolder() + QStringLiteral("/Pictures");
        QVERIFY(QDir().mkpath(user));
        // The user's folder exists but holds no such file, so the answer is the path in the
        // program's folder.
        QCOMPARE(Folders::findAppFile(QStringLiteral("Pictures"), QStringLiteral("a.png")),
                 Folders::appFolder() + QStringLiteral("/Pictures/a.png"));
        // An empty file is enough, as only its presence counts. The same lookup must now give
        // another answer, so the first one may not be remembered.
        QFile f(user + QStringLiteral("/a.png"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(Folders::findAppFile(QStringLiteral("Pictures"), QStringLiteral("a.png")),
                 user + QStringLiteral("/a.png"));
        QVERIFY(Folders::databaseFile().startsWith(QDir::homePath()));
    }
};

TARNWICK_TEST_MAIN(ValuesTest)
#include "tst_values.moc"
