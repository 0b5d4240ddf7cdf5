#include "MagicSpeller.h"
#include "MagicSpellerTA.h"
#include "ScriptedMessages.h"
#include "TestMain.h"
#include "TestWindowFixture.h"
#include "TinyStore.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>

namespace {

QByteArray readAll(const QString &file)
{
    QFile in(file);
    return !file.isEmpty() && in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// While alive, files of this process cannot grow beyond `bytes` (none when negative).
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        if (bytes < 0)
            return;
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(bytes);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

// A question of "Burns" in the test window, for the checker's edits there.
const char kBank[] = R"(
INSERT INTO Settings1 (fontmain, fontbold, backcolor, state, Correct, Incorrect, Score, Count,
  Total, Chapter)
VALUES ('System', '0', '#000000', 'Bypass Answer Button', '0', '0', '0', '0', '0', 'Burns');
INSERT INTO Chapters (Chapter, Line, Minutes, Hours) VALUES ('Burns', '', '0', '0');
INSERT INTO Questions (Question, A, B, C, D, Answer, Chapter, QNUM, Call, FF, X, Elephant, E,
  Snoop, Remember, Memo, Teach, Picture, Video)
VALUES
  ('Cool a burn with?', 'Ice', 'Running water', 'Butter', 'Oil', 'B', 'Burns', '1', '1', '1',
   '', '', '', '', 'X', '', '', '', ''),
  ('A blister should be?', 'Left intact', 'Popped', 'Cut', 'Scraped', 'A', 'Burns', '2', '2',
   '1', '', '', '', '', 'X', '', '', '', '');
)";

// The colours of a text area, one character each: 'r' in another colour than the area's
// text colour, '.' in that.
QString colours(const MagicSpellerTA &area)
{
    QString mask;
    for (int i = 0; i < area.toPlainText().size(); ++i)
        mask += area.colourAt(i) == area.palette().color(QPalette::Text) ? u'.' : u'r';
    return mask;
}

// Types a script: ← and → are the arrow keys, ⌫ Backspace, ↵ Return; the rest is typed.
void type(MagicSpellerTA &area, const QString &script)
{
    for (const QChar c : script) {
        switch (c.unicode()) {
        case u'←':
            QTest::keyClick(&area, Qt::Key_Left);
            break;
        case u'→':
            QTest::keyClick(&area, Qt::Key_Right);
            break;
        case u'⌫':
            QTest::keyClick(&area, Qt::Key_Backspace);
            break;
        case u'↵':
            QTest::keyClick(&area, Qt::Key_Return);
            break;
        default:
            QTest::keyClick(&area, c.toLatin1());
        }
    }
}

// The point over the character at `offset`.
QPoint pointAt(const MagicSpellerTA &area, int offset)
{
    QTextCursor cursor(area.document());
    cursor.setPosition(offset);
    return area.cursorRect(cursor).center();
}

QString userDictionary()
{
    QFile file(MagicSpellerUserDictLoc);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Inline checking in a text area on the tiny test store: the word the caret leaves, the
// context menu's choices and the colouring of whole areas. Colours are read back per
// character.
class InlineSpellingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MagicSpellerTA> m_area;
    ScriptedMessages m_messages;

    MagicSpellerTA &area() { return *m_area; }

    // Builds the menu for a click on `offset` and chooses the item `choice`; answers the
    // captions, disabled ones marked with '~', separators as "-".
    QStringList chooseFromMenu(int offset, const QString &choice)
    {
        bool show = false;
        std::unique_ptr<QMenu> menu
            = area().constructContextualMenu(pointAt(area(), offset), &show);
        QStringList captions;
        QAction *chosen = nullptr;
        for (QAction *item : menu->actions()) {
            captions << (item->isSeparator() ? QStringLiteral("-")
                                             : (item->isEnabled() ? "" : "~") + item->text());
            if (!chosen && !item->isSeparator() && item->text() == choice)
                chosen = item;
        }
        if (show && chosen && chosen->isEnabled())
            area().contextualMenuAction(chosen);
        return captions;
    }

private Q_SLOTS:
    void init()
    {
        QVERIFY(openTinyStore());
        m_area = std::make_unique<MagicSpellerTA>();
        m_area->resize(400, 200);
        m_area->show();
        m_messages.reset();
    }

    void cleanup()
    {
        m_area.reset();
        MagicSpeller_reset();
    }

    // The word the caret leaves by a word-ending key, an arrow or Backspace is looked up;
    // other keys leave it alone. `before` is first coloured by a pass, caret at its end.
    void typedKeysColourTheWordLeft_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mask");
        QTest::newRow("space") << ""
                               << "helo "
                               << "helo "
                               << "rrrr.";
        QTest::newRow("comma") << ""
                               << "helo,"
                               << "helo,"
                               << "rrrr.";
        QTest::newRow("question mark") << ""
                                       << "helo?"
                                       << "helo?"
                                       << ".....";
        QTest::newRow("apostrophe") << ""
                                    << "helo'"
                                    << "helo'"
                                    << ".....";
        QTest::newRow("return") << ""
                                << "helo↵"
                                << "helo\n"
                                << ".....";
        QTest::newRow("known word") << ""
                                    << "the "
                                    << "the "
                                    << "....";
        QTest::newRow("one letter") << ""
                                    << "q "
                                    << "q "
                                    << "..";
        QTest::newRow("typing on") << ""
                                   << "helo the"
                                   << "helo the"
                                   << "rrrr....";
        QTest::newRow("arrow into it") << ""
                                       << "helo ←"
                                       << "helo "
                                       << ".....";
        QTest::newRow("arrow out again") << ""
                                         << "helo ←→"
                                         << "helo "
                                         << "rrrr.";
        QTest::newRow("backspace never reds") << ""
                                              << "helox←⌫"
                                              << "helx"
                                              << "....";
        QTest::newRow("typed after a red word") << "helo"
                                                << "x"
                                                << "helox"
                                                << "rrrr.";
        QTest::newRow("second line") << ""
                                     << "the↵helo "
                                     << "the\nhelo "
                                     << "....rrrr.";
    }
    void typedKeysColourTheWordLeft()
    {
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QString, text);
        QFETCH(QString, mask);
        if (!before.isEmpty()) {
            area().setPlainText(before);
            MagicSpeller_fieldsToCheck.append(m_area.get());
            MagicSpeller_hiliteErrors();
        }
        type(area(), keys);
        QCOMPARE(area().toPlainText(), text);
        QCOMPARE(colours(area()), mask);
    }

    // Select-all selects the whole text, which takes the text colour.
    void selectAllShowsTheTextColour()
    {
        type(area(), QStringLiteral("helo teh "));
        QCOMPARE(colours(area()), QStringLiteral("rrrr.rrr."));
        QTest::keyClick(m_area.get(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(area().SelLength(), 9);
        QCOMPARE(colours(area()), QStringLiteral("........."));
    }

    // Each choice of the menu over the word at `offset`. `menu` is the menu's tail after the
    // suggestions ('~' marks a disabled item); suggestions are disabled in a read-only area.
    void menuChoices_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QStringList>("menu");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("learned");
        const QStringList misspelt{"-", "Learn"};
        QTest::newRow("suggestion")
            << "a helo there" << 3 << false << "hello" << misspelt << "a hello there"
            << "";
        QTest::newRow("learn") << "a helo there" << 3 << false << "Learn" << misspelt
                               << "a helo there"
                               << "helo\r";
        QTest::newRow("suggestion reading learn")
            << "to lern it" << 4 << false << "learn" << misspelt << "to learn it"
            << "";
        QTest::newRow("no suggestions")
            << "a qxzvqxzv" << 4 << false << "no suggestions"
            << QStringList{"no suggestions", "-", "Learn"} << "a qxzvqxzv"
            << "";
        QTest::newRow("no spelling error") << "a helo there" << 9 << false << "no spelling error"
                                           << QStringList{"no spelling error"} << "a helo there"
                                           << "";
        QTest::newRow("on blanks") << "the   there" << 4 << false << "no spelling error"
                                   << QStringList{"no spelling error"} << "the   there"
                                   << "";
        QTest::newRow("read-only learn")
            << "a helo there" << 3 << true << "Learn" << misspelt << "a helo there"
            << "helo\r";
        QTest::newRow("long word whole")
            << "a " + QString(24, u'x') + " there" << 24 << false << "Learn" << misspelt
            << "a " + QString(24, u'x') + " there" << QString(24, u'x') + "\r";
    }
    void menuChoices()
    {
        QFETCH(QString, text);
        QFETCH(int, offset);
        QFETCH(bool, readOnly);
        QFETCH(QString, choice);
        QFETCH(QStringList, menu);
        QFETCH(QString, after);
        QFETCH(QString, learned);
        area().setPlainText(text);
        area().setReadOnly(readOnly);
        area().setSelection(1, 0);
        const QStringList captions = chooseFromMenu(offset, choice);
        QCOMPARE(captions.mid(captions.size() - menu.size()), menu);
        for (const QString &suggestion : captions.first(captions.size() - menu.size()))
            QCOMPARE(suggestion.startsWith(u'~'), readOnly);
        QCOMPARE(area().toPlainText(), after);
        QCOMPARE(userDictionary(), learned);
        QVERIFY(m_messages.shown.isEmpty());
        // The caret is back where it was before the click.
        QCOMPARE(area().SelStart(), 1);
        QCOMPARE(area().SelLength(), 0);
        QCOMPARE(colours(area()), QString(after.size(), u'.'));
    }

    // Without a store there are no spelling items; the menu shows when the holder says so,
    // and the holder hears of every chosen item.
    void menuFollowsTheHolder()
    {
        QStringList heard;
        area().setContextualMenuHandler([](QMenu *base, int, int) {
            base->addAction(QStringLiteral("Copy"));
            return true;
        });
        area().setContextualMenuActionHandler([&](QAction *item) {
            heard << item->text();
            return true;
        });
        area().setPlainText(QStringLiteral("a helo"));
        QCOMPARE(chooseFromMenu(3, QStringLiteral("Copy")).last(), QStringLiteral("Copy"));
        chooseFromMenu(3, QStringLiteral("Learn"));
        QCOMPARE(heard, (QStringList{"Copy", "Learn"}));

        MagicSpeller_reset();
        bool show = true;
        area().setContextualMenuHandler({});
        QVERIFY(area().constructContextualMenu(pointAt(area(), 3), &show)->actions().isEmpty());
        QVERIFY(!show);
        area().setContextualMenuHandler([](QMenu *, int, int) { return true; });
        area().constructContextualMenu(pointAt(area(), 3), &show);
        QVERIFY(show);
    }

    void learnWithoutAUserDictionarySaysSo_data()
    {
        QTest::addColumn<QString>("location"); // "own": the user dictionary as made
        QTest::addColumn<int>("room"); // bytes the disk still takes there; -1 for plenty
        QTest::addColumn<QString>("message");
        QTest::newRow("none") << "" << -1
                              << "The user dictionary could not be found. The word has not been "
                                 "learned.";
        const QString notStored = QStringLiteral(
            "The word could not be stored in the user dictionary. The word has not been learned.");
        QTest::newRow("unopenable") << "/proc/no such folder/dict" << -1 << notStored;
        // A folder that is a plain file stops root as well as anyone.
        QTest::newRow("folder is a file")
            << QCoreApplication::applicationFilePath() + QStringLiteral("/dict") << -1 << notStored;
        // The file opens, and the disk refuses the line, whole or after its first letters.
        QTest::newRow("full disk") << "own" << 0 << notStored;
        QTest::newRow("disk full within the line") << "own" << 2 << notStored;
    }
    void learnWithoutAUserDictionarySaysSo()
    {
        QFETCH(QString, location);
        QFETCH(int, room);
        QFETCH(QString, message);
        if (location != QLatin1String("own"))
            MagicSpellerUserDictLoc = location;
        const QByteArray before = readAll(MagicSpellerUserDictLoc);
        type(area(), QStringLiteral("helo "));
        area().setSelection(5, 0);
        {
            // A file size limit is a full disk that stops root too.
            const FileSizeLimit full(room < 0 ? -1 : before.size() + room);
            chooseFromMenu(2, QStringLiteral("Learn"));
        }
        QCOMPARE(m_messages.shown, QStringList{message});
        // The word is still unknown, and still marked so.
        QCOMPARE(colours(area()), QStringLiteral("rrrr."));
        QCOMPARE(area().SelStart(), 5);
        // Nothing was learned, and nothing of the line stays in the file.
        QVERIFY(wordSpelledWrong(QStringLiteral("helo"), false));
        QCOMPARE(readAll(MagicSpellerUserDictLoc), before);
    }

    // A pass colours every misspelt word at its offsets, separators and line ends
    // included, and leaves each caret at the end of its text.
    void highlightingPass_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("mask");
        QTest::newRow("plain") << "helo the teh"
                               << "rrrr.....rrr";
        QTest::newRow("separator first") << " (helo) \"teh\""
                                         << "..rrrr...rrr.";
        QTest::newRow("blanks in a row") << "the   helo  teh"
                                         << "......rrrr..rrr";
        QTest::newRow("line ends") << "helo\n\nteh\nthe"
                                   << "rrrr..rrr....";
        QTest::newRow("line end between words") << "the\nhelo"
                                                << "....rrrr";
        QTest::newRow("all correct") << "the there"
                                     << ".........";
    }
    void highlightingPass()
    {
        QFETCH(QString, text);
        QFETCH(QString, mask);
        area().setPlainText(text);
        MagicSpeller_fieldsToCheck = {m_area.get(), m_area.get()};
        MagicSpeller_hiliteErrors();
        QCOMPARE(colours(area()), mask);
        if (mask.contains(u'r'))
            QCOMPARE(area().colourAt(int(mask.indexOf(u'r'))), QColor(255, 0, 0));
        QCOMPARE(area().SelStart(), text.size());
        QVERIFY(MagicSpeller_fieldsToCheck.isEmpty());
        QVERIFY(!area().document()->isUndoAvailable());
    }

    // An empty queue or no store changes nothing, and a closed area in the queue is passed
    // over.
    void highlightingPassEdgeCases()
    {
        area().setPlainText(QStringLiteral("helo"));
        area().setSelection(1, 0);
        MagicSpeller_hiliteErrors();
        QCOMPARE(colours(area()), QStringLiteral("...."));

        {
            MagicSpellerTA closed;
            MagicSpeller_fieldsToCheck << &closed;
        }
        MagicSpeller_fieldsToCheck << m_area.get();
        MagicSpeller_hiliteErrors();
        QCOMPARE(colours(area()), QStringLiteral("rrrr"));
        QVERIFY(MagicSpeller_fieldsToCheck.isEmpty());

        MagicSpeller_reset();
        area().setPlainText(QStringLiteral("teh"));
        MagicSpeller_fieldsToCheck << m_area.get();
        MagicSpeller_hiliteErrors();
        QCOMPARE(colours(area()), QStringLiteral("..."));
        QCOMPARE(MagicSpeller_fieldsToCheck.size(), 1);
    }

    // The word at a position: sought 20 characters either side, but taken whole.
    void wordAtAPosition_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("start");
        QTest::newRow("inside") << "a helo there" << 4 << "helo" << 2;
        QTest::newRow("just after") << "a helo there" << 6 << "helo" << 2;
        QTest::newRow("just before") << "a helo there" << 2 << "helo" << 2;
        QTest::newRow("between blanks") << "a  b" << 2 << "" << 2;
        QTest::newRow("beyond the end") << "a helo" << 9 << "" << 6;
        QTest::newRow("line end") << "the\nhelo" << 3 << "the" << 0;
        QTest::newRow("long word")
            << "a " + QString(30, u'y') + " b" << 30 << QString(30, u'y') << 2;
    }
    void wordAtAPosition()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, word);
        QFETCH(int, start);
        area().setPlainText(text);
        theField = m_area.get();
        originPos = position;
        getThisWord();
        QCOMPARE(thisWord, word);
        QCOMPARE(area().SelText(), word);
        QCOMPARE(area().SelStart(), start);
    }

    // A question area that gains the focus shows its misspelt words; without a store
    // nothing is queued.
    void focusColoursTheQuestionAreas()
    {
        frmMain *window = openTestWindow(kBank, QStringLiteral("Burns"));
        window->txtA()->setPlainText(QStringLiteral("Ice helo"));
        window->txtA_GotFocus();
        QCOMPARE(colours(*window->txtA()), QStringLiteral("....rrrr"));
        QVERIFY(MagicSpeller_fieldsToCheck.isEmpty());

        MagicSpeller_reset();
        window->txtQuestion_GotFocus();
        QVERIFY(MagicSpeller_fieldsToCheck.isEmpty());
        closeTestWindow(m_messages);
    }

    // A suggestion from the menu, or the dialog's replacement, is an edit of the shown
    // question: the test window's save buttons are armed as by a typed key.
    void checkerEditArmsTheSaveButtons_data()
    {
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<bool>("newQuestion");
        QTest::addColumn<QString>("armed");
        QTest::newRow("menu, shown question") << true << false << "cmdSave2";
        QTest::newRow("dialog, shown question") << false << false << "cmdSave2";
        QTest::newRow("menu, new question") << true << true << "cmdSave";
    }
    void checkerEditArmsTheSaveButtons()
    {
        QFETCH(bool, fromMenu);
        QFETCH(bool, newQuestion);
        QFETCH(QString, armed);
        frmMain *window = openTestWindow(kBank, QStringLiteral("Burns"));
        window->QuestionsUnlockQuestions_Action();
        if (newQuestion)
            window->cmdNew_Action();
        MagicSpellerTA *stem = window->txtQuestion();
        stem->setPlainText(QStringLiteral("Cool a helo with?"));
        const auto enabled = [&](const QString &name) {
            auto *button = window->control<QWidget>(name);
            return !button->isHidden() && button->isEnabled();
        };
        QVERIFY(enabled(QStringLiteral("cmdExit")));
        if (fromMenu) {
            bool show = false;
            const std::unique_ptr<QMenu> menu
                = stem->constructContextualMenu(pointAt(*stem, 8), &show);
            QAction *hello = nullptr;
            for (QAction *item : menu->actions())
                hello = item->text() == QStringLiteral("hello") ? item : hello;
            QVERIFY(hello);
            stem->contextualMenuAction(hello);
        } else {
            stem->setSelection(7, 4);
            stem->setSelText(QStringLiteral("hello"));
        }
        QCOMPARE(stem->toPlainText(), QStringLiteral("Cool a hello with?"));
        // The pending edit keeps the user on the question until it is saved.
        QVERIFY(enabled(armed));
        QVERIFY(!enabled(QStringLiteral("cmdExit")));
        closeTestWindow(m_messages);
    }
};

TARNWICK_WINDOW_TEST_MAIN(InlineSpellingTest)
#include "tst_inlinespelling.moc"
