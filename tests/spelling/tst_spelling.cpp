/*
 * Checks how the spelling code reports a word list it cannot open, and how a text area treats line
 * breaks in single-line and many-line mode. Input arrives as simulated key events and through the
 * clipboard; the key handler returns false for every key, and the typed letters still reach the
 * text.
 */
#include "Folders.h"
#include "MagicSpeller.h"
#include "MagicSpellerTA.h"
#include "ScriptedMessages.h"
#include "TestMain.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

class SpellingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spellCheckerReportsAMissingWordList()
    {
        ScriptedMessages messages;
        MagicSpeller_initialize(Folders::appFolder() + QStringLiteral("/base dictionary/none"));
        QCOMPARE(messages.shown,
                 QStringList{QStringLiteral("The spelling database could not be opened.")});
        QVERIFY(!MagicSpellerDB);
    }

    // A one-line area keeps one line whatever is typed or pasted; Return goes on to the
    // window. A many-line area takes line breaks.
    void singleLineAreaTakesNoLineBreaks()
    {
        MagicSpellerTA line;
        line.setSingleLine(true);
        QStringList keys;
        line.setKeyDownHandler([&](const QString &key) {
            keys << key;
            return false;
        });
        QTest::keyClicks(&line, QStringLiteral("Apnea"));
        QTest::keyClick(&line, Qt::Key_Return);
        QTest::keyClick(&line, Qt::Key_Enter);
        QGuiApplication::clipboard()->setText(QStringLiteral(" of\r\nthe\nnewborn"));
        line.paste();
        QCOMPARE(line.toPlainText(), QStringLiteral("Apnea of the newborn"));
        // The first five entries are the letters of "Apnea"; after them Return is reported as "\r"
        // and the keypad's Enter as character 3.
        QCOMPARE(keys.mid(5), (QStringList{"\r", QString(QChar(3))}));

        MagicSpellerTA area;
        QTest::keyClicks(&area, QStringLiteral("a"));
        QTest::keyClick(&area, Qt::Key_Return);
        // The clipboard still holds the text set for the one-line area; its "\r\n" must arrive as
        // one line break, not two.
        area.paste();
        QCOMPARE(area.toPlainText(), QStringLiteral("a\n of\nthe\nnewborn"));
    }
};

TARNWICK_WINDOW_TEST_MAIN(SpellingTest)
#include "tst_spelling.moc"
