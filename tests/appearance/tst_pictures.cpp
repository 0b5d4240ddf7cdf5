/*
 * Checks the picture accessors against the files in the Resources folder under TARNWICK_APP_DIR: a
 * failed load is not remembered, a successful one is shared, and each listed accessor yields its
 * file's pixels. The shipped folder's path is kept at the start, because the first case points the
 * variable at a folder of its own. Qt Test runs the cases in the order of declaration, on which
 * that first case depends.
 */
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

    // Runs even after a case that failed half-way, so the variable never stays on a temporary
    // folder already deleted.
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

        // QFile::copy does not overwrite, so the junk has to go first.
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
        // Two distinct objects could still hold the same picture, so the pixels are compared too.
        QVERIFY(on->toImage() != off->toImage());
    }

    // Also checks that the generator made every listed picture under the name the program
    // opens, the ones without an extension included.
    void everyAccessorOpensItsShippedFile_data()
    {
        QTest::addColumn<Accessor>("accessor");
// Each entry of the list becomes a row tagged with its file name, from which the test builds the
// path.
#define TARNWICK_PICTURE(accessor, fileName) QTest::newRow(fileName) << &Pictures::accessor;
#include "PictureList.h"
#undef TARNWICK_PICTURE
    }
    void everyAccessorOpensItsShippedFile()
    {
        QFETCH(Accessor, accessor);
        const Pictures::Picture picture = accessor();
        QVERIFY(picture && !picture->isNull());
        const QString path = m_shipped + QStringLiteral("/Resources/") + QTest::currentDataTag();
        const QImage onDisk(path);
        QVERIFY2(!onDisk.isNull(), qPrintable(path));
        // QImage counts images of different formats as unequal, so both sides are brought to one
        // format first.
        const auto format = QImage::Format_ARGB32_Premultiplied;
        QVERIFY(picture->toImage().convertToFormat(format) == onDisk.convertToFormat(format));
    }

private:
    QString m_shipped;
};

TARNWICK_TEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
