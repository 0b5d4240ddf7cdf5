#include "Pictures.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

using Accessor = Pictures::Picture (*)();
Q_DECLARE_METATYPE(Accessor)

class PicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_shipped = qEnvironmentVariable("TARNWICK_APP_DIR");
        QVERIFY2(QFileInfo(m_shipped + QStringLiteral("/Resources")).isDir(),
                 qPrintable(m_shipped));
    }

    void cleanup() { qputenv("TARNWICK_APP_DIR", m_shipped.toUtf8()); }

    // Runs first: the cache lasts as long as the process, and no earlier case may have
    // loaded this picture.
    void aMissingPictureIsTriedAgainUntilItAppears()
    {
        QTemporaryDir app;
        QVERIFY(QDir(app.path()).mkdir(QStringLiteral("Resources")));
        qputenv("TARNWICK_APP_DIR", app.path().toUtf8());
        const QString target = app.path() + QStringLiteral("/Resources/Beach5c.jpg");
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));

        QVERIFY(!Pictures::Beach5c());

        QFile junk(target);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a picture");
        junk.close();
        QVERIFY(!Pictures::Beach5c());

        QVERIFY(QFile::remove(target));
        QVERIFY(QFile::copy(m_shipped + QStringLiteral("/Resources/Beach5c.jpg"), target));
        const Pictures::Picture found = Pictures::Beach5c();
        QVERIFY(found && !found->isNull());
        QCOMPARE(Pictures::Beach5c(), found);
    }

    void callsShareOneObjectPerFile()
    {
        const Pictures::Picture on = Pictures::radOn();
        const Pictures::Picture off = Pictures::radOff();
        QVERIFY(on && off);
        QCOMPARE(Pictures::radOn(), on);
        QCOMPARE(Pictures::radOff(), off);
        QVERIFY(on != off);
        QVERIFY(on->toImage() != off->toImage());
    }

    // Also checks that the generator made every picture under the name the program opens,
    // the five without an extension included.
    void everyAccessorOpensItsShippedFile_data()
    {
        QTest::addColumn<Accessor>("accessor");
        const std::pair<Accessor, const char *> pictures[] = {
            {&Pictures::sunset, "sunset"},
            {&Pictures::beach1, "beach1.jpg"},
            {&Pictures::Bluff, "Bluff.jpg"},
            {&Pictures::Cherry, "Cherry.jpg"},
            {&Pictures::Beach3, "Beach3.jpg"},
            {&Pictures::Beach22, "Beach22.jpg"},
            {&Pictures::Beach4, "Beach4.jpg"},
            {&Pictures::Dune2, "Dune2.jpg"},
            {&Pictures::Gray, "Gray.jpg"},
            {&Pictures::Apple2, "Apple2"},
            {&Pictures::White, "White.jpg"},
            {&Pictures::Marrowdale11, "Marrowdale11.jpg"},
            {&Pictures::Marrowdale13, "Marrowdale13.jpg"},
            {&Pictures::Dune3, "Dune3.jpg"},
            {&Pictures::beach1C, "beach1C.jpg"},
            {&Pictures::Beach3c, "Beach3c.jpg"},
            {&Pictures::Beach22c, "Beach22c.jpg"},
            {&Pictures::Beach4c, "Beach4c.jpg"},
            {&Pictures::Apple2c, "Apple2c.jpg"},
            {&Pictures::Dune3c, "Dune3c.jpg"},
            {&Pictures::Bluffc, "Bluffc.jpg"},
            {&Pictures::Grayc, "Grayc.jpg"},
            {&Pictures::Cherryc, "Cherryc.jpg"},
            {&Pictures::Whitec, "Whitec.jpg"},
            {&Pictures::sunsetc, "sunsetc.jpg"},
            {&Pictures::Bluff_med, "Bluff_med.jpg"},
            {&Pictures::radOn, "radOn.jpg"},
            {&Pictures::radOff, "radOff.jpg"},
            {&Pictures::lighthouseTerms2, "lighthouseTerms2.jpg"},
            {&Pictures::Terminology, "Terminology.jpg"},
            {&Pictures::Fire, "Fire.jpg"},
            {&Pictures::FireC, "FireC"},
            {&Pictures::vocabulary, "vocabulary.jpg"},
            {&Pictures::breakers, "breakers"},
            {&Pictures::BreakersC, "BreakersC"},
            {&Pictures::MarrowdaleNitec, "MarrowdaleNitec.jpg"},
            {&Pictures::MarrowdaleNite, "MarrowdaleNite.jpg"},
            {&Pictures::back1, "back1.jpg"},
            {&Pictures::Plasma, "Plasma.jpg"},
            {&Pictures::Beach5, "Beach5.jpg"},
            {&Pictures::Plasmac, "Plasmac.jpg"},
            {&Pictures::bluec, "bluec.jpg"},
            {&Pictures::Beach5c, "Beach5c.jpg"},
            {&Pictures::popcycle, "popcycle.jpg"},
            {&Pictures::green_glass, "green_glass.png"},
            {&Pictures::blue_glass, "blue_glass.png"},
            {&Pictures::yellow_glass, "yellow_glass.png"},
            {&Pictures::red_glass, "red_glass.png"},
            {&Pictures::MOX5_Mac, "MOX5_Mac1.jpg"},
            {&Pictures::AboutMOX5, "About-MOX51.jpg"},
        };
        for (const auto &[accessor, file] : pictures)
            QTest::newRow(file) << accessor;
    }
    void everyAccessorOpensItsShippedFile()
    {
        QFETCH(Accessor, accessor);
        const Pictures::Picture picture = accessor();
        QVERIFY(picture && !picture->isNull());
        const QString path = m_shipped + QStringLiteral("/Resources/") + QTest::currentDataTag();
        const QImage onDisk(path);
        QVERIFY2(!onDisk.isNull(), qPrintable(path));
        const auto format = QImage::Format_ARGB32_Premultiplied;
        QVERIFY(picture->toImage().convertToFormat(format) == onDisk.convertToFormat(format));
    }

private:
    QString m_shipped;
};

TARNWICK_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
