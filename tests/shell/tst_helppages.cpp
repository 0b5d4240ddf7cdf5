/*
 * Checks opening the help pages: which URL reaches the desktop, which message the user sees, and
 * what the shipped files contain. Tests that open a page first create a RecordingUrls and a
 * ScriptedMessages, call HelpPages::open, then compare what the two collected. Settings travel
 * through environment variables, which are process-wide, so EnvironmentGuard confines a change to
 * one test. The last two tests open nothing and read the files straight from the application
 * folder.
 */
#include "Folders.h"
#include "HelpPages.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestServices.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Sets an environment variable for the life of the guard and puts the old value back.
class EnvironmentGuard
{
public:
    // Members are initialised in the order they are declared, before the body runs, so the old
    // state is captured before qputenv overwrites it.
    EnvironmentGuard(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    // QVERIFY and QCOMPARE return from the test function on failure, so a reset written at a
    // test's end would be skipped. The destructor runs on that path too.
    ~EnvironmentGuard()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the string literals used here
    // do.
    const char *m_name;
    // Tells an unset variable from one set to an empty value, since qgetenv gives an empty array
    // for both.
    bool m_had;
    QByteArray m_old;
};

// A file that cannot be opened reads as empty, so the contains and startsWith checks on it fail.
QByteArray shipped(const QString &name)
{
    QFile file(Folders::appFolder() + u'/' + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class HelpPagesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesOpenFromTheApplicationFolder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("file");
        QTest::newRow("site") << int(HelpPages::Site) << QStringLiteral("index.html");
        QTest::newRow("guide") << int(HelpPages::UserGuide) << QStringLiteral("UserGuide.pdf");
        QTest::newRow("videos") << int(HelpPages::Videos) << QStringLiteral("vidMOX5D");
    }
    void pagesOpenFromTheApplicationFolder()
    {
        QFETCH(int, page);
        QFETCH(QString, file);
        RecordingUrls urls;
        ScriptedMessages messages;
        const QUrl expected = QUrl::fromLocalFile(Folders::appFolder() + u'/' + file);
        QVERIFY(HelpPages::open(HelpPages::Page(page)));
        QCOMPARE(urls.opened, QList<QUrl>{expected});
        QCOMPARE(messages.shown, QStringList());
    }

    void aConfiguredBaseServesEveryPage()
    {
        // No trailing "/": the base's last part must not be lost.
        EnvironmentGuard base("TARNWICK_HELP_URL", "https://help.example.com/tarnwick");
        RecordingUrls urls;
        ScriptedMessages messages;
        // The order of this list matters: the comparison below expects the URLs in the same order.
        for (auto page : {HelpPages::Site, HelpPages::UserGuide, HelpPages::Videos})
            QVERIFY(HelpPages::open(page));
        QCOMPARE(
            urls.opened,
            (QList<QUrl>{QUrl(QStringLiteral("https://help.example.com/tarnwick/index.html")),
                         QUrl(QStringLiteral("https://help.example.com/tarnwick/UserGuide.pdf")),
                         QUrl(QStringLiteral("https://help.example.com/tarnwick/vidMOX5D"))}));
        QCOMPARE(messages.shown, QStringList());
    }

    void aRelativeBaseIsIgnored()
    {
        // The value has no scheme, so the base must fall back to the application folder, trailing
        // slash included.
        EnvironmentGuard base("TARNWICK_HELP_URL", "help/pages");
        QCOMPARE(HelpPages::base(), QUrl::fromLocalFile(Folders::appFolder() + u'/'));
    }

    void aPageThatCannotBeOpenedGivesItsMessage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("message");
        const QString guide = QStringLiteral("The user guide could not be opened.");
        const QString videos = QStringLiteral("The instruction videos page could not be opened.");
        const QString site = QStringLiteral("The Marrowdale web site could not be opened.");
        QTest::newRow("guide missing") << int(HelpPages::UserGuide) << true << guide;
        QTest::newRow("videos missing") << int(HelpPages::Videos) << true << videos;
        QTest::newRow("site missing") << int(HelpPages::Site) << true << site;
        QTest::newRow("guide refused by the desktop")
            << int(HelpPages::UserGuide) << false << guide;
    }
    void aPageThatCannotBeOpenedGivesItsMessage()
    {
        QFETCH(int, page);
        QFETCH(bool, missing);
        QFETCH(QString, message);
        QTemporaryDir empty;
        // Declared after the temporary folder and therefore destroyed first: the variable is
        // restored before the folder is deleted. The row that is not missing writes the current
        // value back.
        EnvironmentGuard folder("TARNWICK_APP_DIR",
                                missing ? empty.path().toUtf8() : qgetenv("TARNWICK_APP_DIR"));
        RecordingUrls urls;
        // The desktop refuses in the missing rows too, so the count of opened URLs is what tells
        // the two failures apart.
        urls.accept = false;
        ScriptedMessages messages;
        QVERIFY(!HelpPages::open(HelpPages::Page(page)));
        QCOMPARE(messages.shown, QStringList{message});
        // A missing file is never handed to the desktop.
        QCOMPARE(urls.opened.size(), missing ? 0 : 1);
    }

    void shippedPagesLinkEachOther()
    {
        const QByteArray site = shipped(QStringLiteral("index.html"));
        QVERIFY(site.contains("Marrowdale Learning Systems"));
        QVERIFY(site.contains("href=\"UserGuide.pdf\""));
        QVERIFY(site.contains("href=\"vidMOX5D\""));
        // The name has no extension, so the leading doctype is what shows the file to be HTML.
        const QByteArray videos = shipped(QStringLiteral("vidMOX5D"));
        QVERIFY(videos.startsWith("<!DOCTYPE html>"));
        QVERIFY(videos.contains("href=\"UserGuide.pdf\""));
    }

    // Images are counted by searching the raw bytes, so the PDF must keep its image dictionaries
    // uncompressed and spelled exactly "/Subtype /Image".
    void shippedGuideIsAPdfWithItsScreenshots()
    {
        const QByteArray guide = shipped(QStringLiteral("UserGuide.pdf"));
        QVERIFY(guide.startsWith("%PDF-"));
        // The guide shows the start window, the about box and the test window.
        QVERIFY2(guide.count("/Subtype /Image") >= 3,
                 qPrintable(QString::number(guide.count("/Subtype /Image"))));
    }
};

TARNWICK_TEST_MAIN(HelpPagesTest)
#include "tst_helppages.moc"
