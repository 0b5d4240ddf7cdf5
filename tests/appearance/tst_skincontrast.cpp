#include "Fixture.h"
#include "ListBox.h"
#include "ScriptedMessages.h"
#include "Skins.h"
#include "TestMain.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QLabel>

#include <algorithm>
#include <cmath>

// Every skin is legible: its labels' text against the backdrop behind them, in the table of
// contents and in the test window, and the selected row of the lists against the others.

namespace {

// WCAG 2's relative luminance of an sRGB colour and the contrast ratio of two luminances.
double luminance(const QColor &colour)
{
    const auto channel
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

double contrast(double a, double b)
{
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The window's own drawing, its stretched backdrop, without its controls.
QImage backdrop(Window *w)
{
    QImage image(w->content()->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    w->content()->render(&image, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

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

// The contrast of a label's text with the backdrop behind its whole rectangle, which any text
// it shows may cover: the contrast that all but the lowest 2 per cent of those pixels reach.
// Not the very worst pixel: a speck of foam, a star or a spark behind a label hides no
// letter, and JPEG rounding makes a few such specks anyway; a patch of pale sky behind a
// label is far more than 2 per cent of it.
double labelContrast(const QImage &picture, const QWidget *content, const QLabel *label)
{
    // A label inside a panel is placed in the panel.
    const QRect area
        = QRect(label->mapTo(content, QPoint(0, 0)), label->size()).intersected(picture.rect());
    const double text = luminance(label->palette().color(QPalette::WindowText));
    QList<double> ratios;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ratios << contrast(text, luminance(picture.pixelColor(x, y)));
    }
    if (ratios.isEmpty())
        return 21; // outside the window: nothing behind it to read it against
    std::sort(ratios.begin(), ratios.end());
    return ratios.at(qsizetype(ratios.size() * 0.02));
}

template<class SkinnedWindow>
void expectReadable(SkinnedWindow *w, Skin::Labels scheme)
{
    const QImage picture = backdrop(w);
    const QList<QLabel *> labels = skinnedLabels(w, scheme);
    QVERIFY(labels.size() > 10);
    QStringList unreadable;
    for (const QLabel *label : labels) {
        const double ratio = labelContrast(picture, w->content(), label);
        if (ratio < 4.5)
            unreadable << QStringLiteral("%1 %2").arg(label->objectName()).arg(ratio, 0, 'f', 2);
    }
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral(", "))));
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
        const double ratio = contrast(luminance(fill(1)), luminance(fill(0)));
        QVERIFY2(ratio >= 1.4, qPrintable(QString::number(ratio)));
    }

private:
    ScriptedMessages m_messages;
};

TARNWICK_WINDOW_TEST_MAIN(SkinContrastTest)

#include "tst_skincontrast.moc"
