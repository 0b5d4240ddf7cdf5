#include "Label.h"
#include "ListBox.h"
#include "MagicSpeller.h"
#include "MagicSpellerInterfaceWnd.h"
#include "MagicSpellerTA.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TextField.h"
#include "Timer.h"
#include "TinyStore.h"
#include "WindowRegistry.h"

#include <QGuiApplication>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include <memory>

// The spell-check dialog on the tiny test store, over a question's six text areas: the stem,
// options A to D and the notes, queued in that order as the test window queues them.
class SpellCheckDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_holder;
    QList<MagicSpellerTA *> m_areas;

    // Fills the six areas (missing texts leave them empty) and queues them.
    void queue(const QStringList &texts)
    {
        for (int i = 0; i < m_areas.size(); ++i) {
            m_areas[i]->setPlainText(texts.value(i));
            MagicSpeller_fieldsToCheck.append(m_areas[i]);
        }
    }

    static MagicSpellerInterfaceWnd *open()
    {
        return WindowRegistry::instance<MagicSpellerInterfaceWnd>();
    }

    // Where the dialog stands: "<area>:<word>@<offset>", the word as selected in its area.
    QString presented() const
    {
        if (MagicSpeller_fieldsToCheck.isEmpty())
            return QStringLiteral("complete");
        MagicSpellerTA *area = MagicSpeller_fieldsToCheck.first();
        return QStringLiteral("%1:%2@%3")
            .arg(m_areas.indexOf(area))
            .arg(area->SelText())
            .arg(area->SelStart());
    }

    // Skips every word to the end, telling where the dialog stood at each ("!" marks a
    // presented word other than the one selected).
    QStringList skipAll(MagicSpellerInterfaceWnd *dialog) const
    {
        QStringList seen;
        while (!MagicSpeller_fieldsToCheck.isEmpty() && seen.size() < 50) {
            seen << presented();
            if (dialog->theWordEF()->text() != MagicSpeller_fieldsToCheck.first()->SelText())
                seen.last() += u'!';
            dialog->skipBtn()->Push();
        }
        return seen;
    }

    // The headless platform warns at every change of a shown window's size limits: the least
    // and the greatest size, each set for the content area's new height and for the window's.
    static void ignoreSizeHintWarnings()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            return;
        for (int i = 0; i < 4; ++i)
            QTest::ignoreMessage(QtWarningMsg, "This plugin does not support propagateSizeHints()");
    }

    static void clickRow(ListBox *list, int row)
    {
        const QRect rect = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(openTinyStore());
        m_holder = std::make_unique<QWidget>();
        m_areas.clear();
        for (int i = 0; i < 6; ++i)
            m_areas << new MagicSpellerTA(m_holder.get());
    }

    void cleanup()
    {
        WindowRegistry::closeAll();
        m_holder.reset();
        MagicSpeller_reset();
    }

    // Areas in queue order, the words of each from the last to the first; an area with no
    // misspelt word is passed over without a selection.
    void walksTheLaterWordFirst()
    {
        queue({"helo wrld", "teh", "1, 2; a.", "", "helo", "a pateint\rbrething"});
        MagicSpellerInterfaceWnd *dialog = open();
        QCOMPARE(skipAll(dialog),
                 QStringList({"0:wrld@5", "0:helo@0", "1:teh@0", "4:helo@0", "5:brething@10",
                              "5:pateint@2"}));
        QCOMPARE(m_areas[2]->SelLength(), 0);
    }

    // Offsets are never adjusted: the earlier words stay exactly selected, whatever the
    // replacement's length, and the replaced word takes the text colour.
    void replaceKeepsTheEarlierWordsExact_data()
    {
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("text");
        QTest::newRow("longer") << "patient's"
                                << "helo, teh patient's.";
        QTest::newRow("shorter") << "pt"
                                 << "helo, teh pt.";
        QTest::newRow("two words") << "the patient"
                                   << "helo, teh the patient.";
        QTest::newRow("empty") << ""
                               << "helo, teh .";
    }
    void replaceKeepsTheEarlierWordsExact()
    {
        QFETCH(QString, replacement);
        QFETCH(QString, text);
        queue({"helo, teh pateint."});
        MagicSpellerInterfaceWnd *dialog = open();
        QCOMPARE(presented(), "0:pateint@10");
        QVERIFY(!dialog->replaceBtn()->isEnabled());
        dialog->replacementEF()->setText(replacement);
        QCOMPARE(dialog->replaceBtn()->isEnabled(), !replacement.isEmpty());
        dialog->replaceBtn()->Push();
        QCOMPARE(m_areas[0]->toPlainText(), text);
        if (!replacement.isEmpty())
            QCOMPARE(m_areas[0]->colourAt(10), MagicSpeller_textColor);
        QCOMPARE(presented(), "0:teh@6");
        QVERIFY(!dialog->replaceBtn()->isEnabled());
        // The excerpt still shows the text as the walk found it.
        QCOMPARE(dialog->contextFld()->text(), "...helo  teh pateint ...");
        dialog->skipBtn()->Push();
        QCOMPARE(presented(), "0:helo@0");
    }

    // Ignore passes the word over whatever its case, in this check and in later ones.
    void ignoreHoldsForTheRestOfTheRun()
    {
        queue({"Helo teh HELO", "helo"});
        MagicSpellerInterfaceWnd *dialog = open();
        QCOMPARE(presented(), "0:HELO@9");
        dialog->ignoreBtn()->Push();
        QCOMPARE(presented(), "0:teh@5");
        dialog->skipBtn()->Push();
        QCOMPARE(presented(), "complete");
        dialog->cancelBtn()->Push();

        queue({"hElO"});
        dialog = open();
        QCOMPARE(presented(), "complete");
    }

    // "+" learns the word: it is written back in the text colour and not presented again.
    void plusLearnsTheWord()
    {
        queue({"zorp teh zorp", "Zorp"});
        MagicSpellerInterfaceWnd *dialog = open();
        QCOMPARE(presented(), "0:zorp@9");
        dialog->addBtn()->Push();
        QCOMPARE(m_areas[0]->toPlainText(), "zorp teh zorp");
        QCOMPARE(m_areas[0]->colourAt(9), MagicSpeller_textColor);
        QCOMPARE(presented(), "0:teh@5");
        QVERIFY(!wordSpelledWrong(QStringLiteral("zorp"), false));
        dialog->skipBtn()->Push();
        QCOMPARE(presented(), "complete");
    }

    // Up to 21 characters before the word; punctuation and line ends show as blanks.
    void excerptAroundTheWord_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("excerpt");
        QTest::newRow("at 20") << "1234567 1234567 123 helo 1"
                               << "...1234567 1234567 123 helo 1...";
        QTest::newRow("at 21") << "1234567 1234567 1234 helo 1"
                               << "...1234567 1234567 1234 helo 1...";
        QTest::newRow("at 22") << "1234567 1234567 12345 helo 1"
                               << "...234567 1234567 12345 helo 1...";
        QTest::newRow("blanks") << "1, 2.\r(3) helo? 4!"
                                << "...1  2   3  helo  4 ...";
        QTest::newRow("40 after") << "helo 123456789 123456789 123456789 123456789 123456789"
                                  << "...helo 123456789 123456789 123456789 123456789...";
        QTest::newRow("near the end") << "1234567 1234567 1234567 helo"
                                      << "...4567 1234567 1234567 helo...";
    }
    void excerptAroundTheWord()
    {
        QFETCH(QString, text);
        QFETCH(QString, excerpt);
        queue({text});
        QCOMPARE(open()->contextFld()->text(), excerpt);
    }

    // A click that picks a suggestion and a second click within 200 ms replace the word.
    void doubleClickReplaces_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<bool>("alreadySelected");
        QTest::addColumn<bool>("late");
        QTest::addColumn<bool>("asDoubleClick");
        QTest::addColumn<QString>("after");
        QTest::newRow("within 200 ms") << "teh" << false << false << false << "the";
        QTest::newRow("after 200 ms") << "teh" << false << true << false << "teh";
        QTest::newRow("on the selected row") << "teh" << true << false << false << "teh";
        QTest::newRow("no suggestions") << "qzxv" << false << false << false << "qzxv";
        // The second press as Qt delivers it in a real double click: a double-click event.
        QTest::newRow("real double click") << "teh" << false << false << true << "the";
    }
    void doubleClickReplaces()
    {
        QFETCH(QString, stem);
        QFETCH(bool, alreadySelected);
        QFETCH(bool, late);
        QFETCH(bool, asDoubleClick);
        QFETCH(QString, after);
        queue({stem});
        MagicSpellerInterfaceWnd *dialog = open();
        ListBox *list = dialog->suggestionsLst();
        QVERIFY(list->count() > 0);
        QVERIFY(!dialog->dblClickTmr()->isCounting());
        QCOMPARE(dialog->dblClickTmr()->Period(), 200);
        // The test tells when 200 ms have passed, by firing the timer.
        dialog->dblClickTmr()->setPeriod(3600000);
        if (alreadySelected) {
            clickRow(list, 0);
            dialog->dblClickTmr()->fire();
        }
        clickRow(list, 0);
        const bool suggested = list->item(0)->text() != QLatin1String("no suggestions");
        QCOMPARE(dialog->replacementEF()->text(), suggested ? list->item(0)->text() : QString());
        QCOMPARE(dialog->replaceBtn()->isEnabled(), suggested);
        QCOMPARE(dialog->dblClickTmr()->isCounting(), suggested && !alreadySelected);
        if (late)
            dialog->dblClickTmr()->fire();
        if (asDoubleClick)
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                               list->visualItemRect(list->item(0)).center());
        else
            clickRow(list, 0);
        QCOMPARE(m_areas[0]->toPlainText(), after);
    }

    // With the last area passed, Done is the one way on, and Return pushes it.
    void completedState()
    {
        queue({"teh"});
        MagicSpellerInterfaceWnd *dialog = open();
        QCOMPARE(dialog->defaultButton(), dialog->replaceBtn());
        dialog->skipBtn()->Push();
        QCOMPARE(dialog->theWordEF()->text(), "spell check complete");
        QCOMPARE(dialog->contextFld()->text(), QString());
        QCOMPARE(dialog->suggestionsLst()->count(), 0);
        for (PushButton *button :
             {dialog->addBtn(), dialog->skipBtn(), dialog->replaceBtn(), dialog->ignoreBtn()})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
        QCOMPARE(dialog->cancelBtn()->text(), "Done");
        QVERIFY(dialog->cancelBtn()->isEnabled());
        QCOMPARE(dialog->defaultButton(), dialog->cancelBtn());
        QVERIFY(dialog->activityWheel()->isHidden());
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(!MagicSpellerInterfaceWnd::current());
    }

    // With the checker off the dialog says so, closes, and leaves the queue empty.
    void refusesWithTheCheckerOff()
    {
        MagicSpeller_reset();
        ScriptedMessages messages;
        queue({"teh"});
        bool shown = false;
        MagicSpellerInterfaceWnd::whileShown = [&](MagicSpellerInterfaceWnd &) { shown = true; };
        MagicSpeller_checkSpelling();
        MagicSpellerInterfaceWnd::whileShown = nullptr;
        QCOMPARE(messages.shown, QStringList{"The spelling database could not be found."});
        QVERIFY(!shown);
        QVERIFY(!MagicSpellerInterfaceWnd::current());
        QVERIFY(MagicSpeller_fieldsToCheck.isEmpty());
    }

    // Turning the triangle hides the excerpt and pulls the lower controls up by 45.
    void contextAreaTurns()
    {
        queue({"teh"});
        MagicSpellerInterfaceWnd *dialog = open();
        const QStringList moving
            = {"suggestionFld", "suggestionsLst", "replaceFld", "replacementEF",
               "replaceBtn",    "cancelBtn",      "skipBtn",    "ignoreBtn"};
        const QStringList staying
            = {"foundFld", "theWordEF", "addBtn", "DisclosureTriangle1", "activityWheel"};
        QHash<QString, int> top;
        for (const QString &name : moving + staying)
            top[name] = dialog->control<QWidget>(name)->y();
        QCOMPARE(dialog->height(), 365);

        ignoreSizeHintWarnings();
        dialog->DisclosureTriangle1()->click();
        QCOMPARE(dialog->height(), 320);
        QVERIFY(dialog->contextFld()->isHidden());
        for (const QString &name : moving + staying)
            QCOMPARE(dialog->control<QWidget>(name)->y(),
                     top[name] - (moving.contains(name) ? 45 : 0));

        dialog->DisclosureTriangle1()->click();
        QCOMPARE(dialog->height(), 365);
        QVERIFY(!dialog->contextFld()->isHidden());
        for (const QString &name : moving + staying)
            QCOMPARE(dialog->control<QWidget>(name)->y(), top[name]);
    }

    // The check runs modally; Escape cancels it, and the next check opens where the dialog
    // was left, from the stem's last word again.
    void cancelKeepsThePlaceAndTheChanges()
    {
        queue({"helo teh", "wrld"});
        QStringList words;
        MagicSpellerInterfaceWnd::whileShown = [&](MagicSpellerInterfaceWnd &dialog) {
            words << dialog.theWordEF()->text();
            dialog.replacementEF()->setText(QStringLiteral("the"));
            dialog.replaceBtn()->Push();
            words << dialog.theWordEF()->text();
            dialog.move(123, 77);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        };
        MagicSpeller_checkSpelling();
        QCOMPARE(words, QStringList({"teh", "helo"}));
        QCOMPARE(m_areas[0]->toPlainText(), "helo the");
        QVERIFY(MagicSpeller_fieldsToCheck.isEmpty());
        QCOMPARE(windowX, 123);
        QCOMPARE(windowY, 77);

        queue({"helo teh"});
        MagicSpellerInterfaceWnd::whileShown = [&](MagicSpellerInterfaceWnd &dialog) {
            words << dialog.theWordEF()->text() << QString::number(dialog.x())
                  << QString::number(dialog.y());
            dialog.cancelBtn()->Push();
        };
        MagicSpeller_checkSpelling();
        MagicSpellerInterfaceWnd::whileShown = nullptr;
        QCOMPARE(words.mid(2), QStringList({"teh", "123", "77"}));
    }
};

TARNWICK_WINDOW_TEST_MAIN(SpellCheckDialogTest)
#include "tst_spellcheckdialog.moc"
