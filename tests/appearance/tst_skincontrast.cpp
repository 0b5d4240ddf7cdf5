#include "Contrast.h"
#include "Database.h"
#include "Fixture.h"
#include "Folders.h"
#include "Label.h"
#include "ListBox.h"
#include "PopupMenu.h"
#include "PushButton.h"
#include "ScriptedMessages.h"
#include "Skins.h"
#include "TestMain.h"
#include "TestServices.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "WindowWalk.h"
#include "frmContents.h"
#include "frmMain.h"
#include "frmRemember.h"

#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

// Every skin is legible: its labels' text against the backdrop behind them, in the table of
// contents and in the test window, the selected row of the lists against the others, and the
// text of every list's rows.

namespace {

// The labels that the skin colours: recoloured in a grey that no design uses, they are told
// apart from the others, which keep their designed colours over pictures of their own.
template<class SkinnedWindow>
QList<QLabel *> skinnedLabels(SkinnedWindow *w, Skin::Labels scheme)
{
    w->CallGray();
    const QColor gray(120, 125, 129);
    QList<QLabel *> labels;
    for (QLabel *label : w->content()->template findChildren<QLabel *>()) {
        if (label->palette().color(QPalette::WindowText) == gray)
            labels << label;
    }
    colourLabels(*w, scheme);
    return labels;
}

double labelContrast(const QImage &picture, const QWidget *content, const QLabel *label)
{
    // A label inside a panel is placed in the panel.
    return Contrast::overPicture(label->palette().color(QPalette::WindowText), picture,
                                 QRect(label->mapTo(content, QPoint(0, 0)), label->size()));
}

template<class SkinnedWindow>
void expectReadable(SkinnedWindow *w, Skin::Labels scheme)
{
    const QImage picture = Contrast::backdrop(w->content());
    const QList<QLabel *> labels = skinnedLabels(w, scheme);
    QVERIFY(labels.size() > 10);
    QStringList unreadable;
    for (const QLabel *label : labels) {
        const double ratio = labelContrast(picture, w->content(), label);
        if (ratio < Contrast::kReadable)
            unreadable << QStringLiteral("%1 %2").arg(label->objectName()).arg(ratio, 0, 'f', 2);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
}

// The text of an unchosen row and of the chosen row, each against its own fill, as the list
// draws them. A list with fewer than two rows is given sample ones; choosing a row here runs
// none of the window's handlers.
std::pair<double, double> rowContrasts(QAbstractItemView *list)
{
    {
        const QSignalBlocker quiet(list);
        if (auto *rows = qobject_cast<QListWidget *>(list)) {
            while (rows->count() < 2)
                rows->addItem(QStringLiteral("Airway And Breathing"));
            rows->setCurrentRow(1);
        } else if (auto *table = qobject_cast<QTreeWidget *>(list)) {
            while (table->topLevelItemCount() < 2) {
                QStringList cells;
                for (int column = 0; column < table->columnCount(); ++column)
                    cells << QStringLiteral("Airway 85");
                table->addTopLevelItem(new QTreeWidgetItem(cells));
            }
            table->setCurrentItem(table->topLevelItem(1));
        }
    }
    // The whole list, which lays out a list not yet shown before it is drawn.
    const QImage image = list->grab().toImage();
    // Inside the row, clear of the lines that may frame it.
    const auto text = [&image, list](int row) {
        const QRect r
            = list->visualRect(list->model()->index(row, 0)).translated(list->viewport()->pos());
        return Contrast::ofText(image, r.adjusted(1, 1, -2, -2));
    };
    return {text(0), text(1)};
}

void skinRows()
{
    QTest::addColumn<QString>("skin");
    for (const QString &skin : Skins::names())
        QTest::newRow(qPrintable(skin)) << skin;
}

} // namespace

class SkinContrastTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { Fixture::installShipped(); }
    void cleanup()
    {
        WindowRegistry::closeAll();
        m_messages.shown.clear();
    }

    void contentsLabelsRead_data() { skinRows(); }
    void contentsLabelsRead()
    {
        QFETCH(QString, skin);
        frmContents *w = frmContents::instance();
        QVERIFY(w->applySkin(skin));
        w->txtSkin()->setText(skin);
        expectReadable(w, Skins::find(skin)->contentsLabels);
    }

    // A stored setting that names no skin opens the table of contents in the default skin:
    // its labels as they show, the bank's figures among them, and the chapter list's rows read.
    void aSettingThatIsNoSkinReads_data()
    {
        QTest::addColumn<QVariant>("stored"); // null: NULL
        QTest::newRow("NULL") << QVariant();
        QTest::newRow("empty") << QVariant("");
        QTest::newRow("unknown") << QVariant("Meadow");
    }
    void aSettingThatIsNoSkinReads()
    {
        QFETCH(QVariant, stored);
        {
            Database db;
            Fixture::connect(db);
            QVERIFY(db.SQLExecute(QStringLiteral("UPDATE Settings1 SET skin = ?"), {stored}));
        }
        frmContents *w = frmContents::instance();
        QCOMPARE(w->txtSkin()->text(), stored.toString());

        // The labels in the colours the opening gave them.
        QHash<QLabel *, QColor> shown;
        for (QLabel *label : w->content()->findChildren<QLabel *>())
            shown.insert(label, label->palette().color(QPalette::WindowText));
        const QList<QLabel *> labels = skinnedLabels(w, Skin::Labels::Black);
        const QImage picture = Contrast::backdrop(w->content());
        QStringList unreadable;
        for (QLabel *label : labels) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, shown.value(label));
            label->setPalette(palette);
            const double ratio = labelContrast(picture, w->content(), label);
            if (ratio < Contrast::kReadable)
                unreadable
                    << QStringLiteral("%1 %2").arg(label->objectName()).arg(ratio, 0, 'f', 2);
        }
        QVERIFY(labels.contains(w->staCount()));
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));

        QVERIFY(w->List1()->count() >= 2);
        const auto [other, chosen] = rowContrasts(w->List1());
        QVERIFY2(std::min(other, chosen) >= Contrast::kReadable,
                 qPrintable(QStringLiteral("%1 %2").arg(other).arg(chosen)));
        QVERIFY(w->Backdrop());
        QCOMPARE(w->Backdrop(), Skins::shown(QString()).contentsPicture());
    }

    void testWindowLabelsRead_data() { skinRows(); }
    void testWindowLabelsRead()
    {
        QFETCH(QString, skin);
        frmContents *contents = frmContents::instance();
        contents->txtSkin()->setText(skin);
        contents->txtK()->setText(QStringLiteral("All"));
        expectReadable(frmMain::instance(), Skins::find(skin)->testLabels);
    }

    // The chosen row of the chapter list stands out from the rows beside it: at least 1.4:1
    // between the two, where many desktop themes highlight with less.
    void listSelectionShows_data() { skinRows(); }
    void listSelectionShows()
    {
        QFETCH(QString, skin);
        frmContents *w = frmContents::instance();
        w->txtSkin()->setText(skin);
        ListBox *list = w->List1();
        QVERIFY(list->count() >= 2);
        list->setCurrentRow(1);
        const QImage image = list->viewport()->grab().toImage();
        // Near the right end of each row, clear of its text.
        const auto fill = [&image, list](int row) {
            const QRect r = list->visualItemRect(list->item(row));
            return image.pixelColor(r.right() - 2, r.center().y());
        };
        const double ratio = Contrast::ratio(fill(1), fill(0));
        QVERIFY2(ratio >= 1.4, qPrintable(QString::number(ratio)));
    }

    // With the keyboard's focus on the chapter list the style lays a gradient of its own over
    // the chosen row; the row's text reads on the gradient's point nearest its own shade.
    void focusedListSelectionReads_data() { skinRows(); }
    void focusedListSelectionReads()
    {
        QFETCH(QString, skin);
        frmContents *w = frmContents::instance();
        w->txtSkin()->setText(skin);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        ListBox *list = w->List1();
        QVERIFY(list->count() >= 2);
        list->setCurrentRow(1);
        list->setFocus(Qt::TabFocusReason);
        // As after a Tab: the style marks the focus only once the keyboard has moved it.
        w->setAttribute(Qt::WA_KeyboardFocusChange);
        QVERIFY(list->hasFocus());
        const QImage image = list->viewport()->grab().toImage();
        const QRect row = list->visualItemRect(list->item(1));
        // Inside the frame that the focus draws round the row; the fill right of the text.
        const QRect inside = row.adjusted(1, 1, -1, -1);
        const int textRight
            = row.left() + list->fontMetrics().horizontalAdvance(list->item(1)->text()) + 8;
        QVERIFY(textRight < inside.right() - 10);
        const double ratio = Contrast::ofTextOnUnevenFill(
            image, inside, QRect(QPoint(textRight, inside.top()), inside.bottomRight()));
        QVERIFY2(ratio >= Contrast::kReadable, qPrintable(QString::number(ratio)));
    }

    // The test window's chapter chooser, opened: its highlighted row, the chapter in use.
    void chapterChooserHighlightReads_data() { skinRows(); }
    void chapterChooserHighlightReads()
    {
        QFETCH(QString, skin);
        frmContents *contents = frmContents::instance();
        contents->txtSkin()->setText(skin);
        contents->txtK()->setText(QStringLiteral("All"));
        frmMain *w = frmMain::instance();
        auto *chooser = w->control<PopupMenu>(QStringLiteral("cmb1"));
        QVERIFY(chooser && chooser->count() >= 2);
        // The headless platform cannot raise the pop-up nor give it the keyboard.
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support raise()");
        QTest::ignoreMessage(QtWarningMsg, "This plugin does not support grabbing the keyboard");
        chooser->showPopup();
        QAbstractItemView *rows = chooser->view();
        QVERIFY(rows->isVisible());
        const QModelIndex highlighted = rows->currentIndex();
        QCOMPARE(highlighted.row(), chooser->currentIndex());
        QVERIFY(rows->selectionModel()->isSelected(highlighted));
        const QImage image = rows->viewport()->grab().toImage();
        const QRect r = rows->visualRect(highlighted);
        chooser->hidePopup();
        const double ratio = Contrast::ofText(image, r.adjusted(1, 1, -2, -2));
        QVERIFY2(ratio >= Contrast::kReadable, qPrintable(QString::number(ratio)));
    }

    // The table of contents' written request for a name, as it shows over the backdrop.
    void namePromptReads_data() { skinRows(); }
    void namePromptReads()
    {
        QFETCH(QString, skin);
        frmContents *w = frmContents::instance();
        QVERIFY(w->applySkin(skin));
        w->txtSkin()->setText(skin);
        w->txtEnterName()->setText(QString());
        w->cmdCharts()->Push();
        QVERIFY(w->lblEnterName()->isVisibleTo(w));
        const double ratio
            = labelContrast(Contrast::backdrop(w->content()), w->content(), w->lblEnterName());
        QVERIFY2(ratio >= Contrast::kReadable, qPrintable(QString::number(ratio)));
    }

    // The results window's red captions, whatever the skin: the title on the window's grey and
    // the chart's caption on the chart, with results and without.
    void resultsCaptionsRead_data()
    {
        QTest::addColumn<bool>("results");
        QTest::newRow("no results yet") << false;
        QTest::newRow("results") << true;
    }
    void resultsCaptionsRead()
    {
        QFETCH(bool, results);
        if (results)
            Fixture::exec(
                Folders::databaseFile(),
                QStringLiteral("INSERT INTO Chapters (Chapter, Line) VALUES ('Airway', '85');"
                               "INSERT INTO Remember (Score, Chapter, Date) VALUES ('85', "
                               "'Airway', '1/2/26');"));
        frmContents::instance()->txtEnterName()->setText(QStringLiteral("Pat"));
        frmRemember *w = frmRemember::instance();
        QVERIFY(w->lblGraph()->text().startsWith(results ? QLatin1String("Lowest Scored")
                                                         : QLatin1String("No Results")));
        QVERIFY(w->lblTitle()->text().startsWith(QLatin1String("Study Results For")));
        // The label's ink against the fill that most of its area shows: "Total Sessions"
        // reaches into the title's area, so the darkest pixel there need not be the title's.
        const QImage image = w->content()->grab().toImage();
        QStringList unreadable;
        for (const QLabel *label : {w->lblTitle(), w->lblGraph()}) {
            const QRect area(label->mapTo(w->content(), QPoint(0, 0)), label->size());
            const double ratio = Contrast::ratio(label->palette().color(QPalette::WindowText),
                                                 Contrast::commonest(image, area));
            if (ratio < Contrast::kReadable)
                unreadable
                    << QStringLiteral("%1 %2").arg(label->objectName()).arg(ratio, 0, 'f', 2);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
    }

    // Every list of every window that draws one, in each skin: the text of a row and of the
    // chosen row.
    void listRowsRead_data() { skinRows(); }
    void listRowsRead()
    {
        QFETCH(QString, skin);
        QStringList unreadable;
        int lists = 0;
        for (const WindowWalk::Opening &opening : WindowWalk::everyWindow()) {
            WindowRegistry::closeAll();
            frmContents *contents = frmContents::instance();
            QVERIFY(contents->applySkin(skin));
            contents->txtSkin()->setText(skin);
            Window *w = opening.open();
            QVERIFY(w);
            for (const QPointer<QObject> &object : w->controls()) {
                auto *list = qobject_cast<QAbstractItemView *>(object.data());
                // A list in a panel that is closed is drawn alike when the panel opens.
                if (!list || !list->isVisibleTo(w))
                    continue;
                ++lists;
                const auto [other, chosen] = rowContrasts(list);
                if (std::min(other, chosen) < Contrast::kReadable)
                    unreadable << QStringLiteral("%1 %2: row %3, chosen row %4")
                                      .arg(QLatin1String(opening.name), list->objectName())
                                      .arg(other, 0, 'f', 2)
                                      .arg(chosen, 0, 'f', 2);
            }
        }
        QVERIFY(lists >= 10);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
    }

private:
    ScriptedMessages m_messages;
    RecordingMedia m_media;
    RecordingSpeech m_speech;
};

TARNWICK_WINDOW_TEST_MAIN(SkinContrastTest)

#include "tst_skincontrast.moc"
