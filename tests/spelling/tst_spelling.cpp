#include "Folders.h"
#include "MagicSpeller.h"
#include "ScriptedMessages.h"
#include "TestMain.h"

class SpellingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spellCheckerReportsAMissingWordList()
    {
        ScriptedMessages messages;
        MagicSpeller::initialize(Folders::appFolder() + QStringLiteral("/base dictionary/none"));
        QCOMPARE(messages.shown,
                 QStringList{QStringLiteral("The spelling database could not be opened.")});
        QVERIFY(!MagicSpeller::hasWordList());
    }
};

TARNWICK_WINDOW_TEST_MAIN(SpellingTest)
#include "tst_spelling.moc"
