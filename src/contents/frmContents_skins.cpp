#include "frmContents.h"

#include "MessageService.h"
#include "SettingsTable.h"
#include "Skins.h"
#include "StoreCheck.h"

#include <QPainter>

namespace {

// The caption row of cmbSkin, which names no skin.
const QString kSkinCaption = QStringLiteral("Available Skins");

void setTextColour(Label *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The labels that every scheme colours: those of the chapter list, the last session, the
// statistics with the request for a name, the incorrect list and, last, the four of the
// chapter panel.
QList<Label *> skinnedLabels(const frmContents *w)
{
    return {w->lblChapter(), w->Reset(),     w->lblScore(),     w->txtLastScore(), w->lblPercent(),
            w->lbl1(),       w->staScores(), w->staScores2(),   w->lbl5(),         w->txtChk(),
            w->lbl2(),       w->staCount(),  w->lblEnterName(), w->lbl3(),         w->lbl4(),
            w->lblSelect(),  w->lblSource(), w->lblDes()};
}

void colourLabels(const frmContents *w, const QColor &colour, const QColor &panelColour)
{
    const QList<Label *> labels = skinnedLabels(w);
    const qsizetype panelFrom = labels.size() - 4;
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (labels[i])
            setTextColour(labels[i], i < panelFrom ? colour : panelColour);
    }
}

} // namespace

void frmContents::CallWhite()
{
    colourLabels(this, Qt::white, Qt::white);
}

void frmContents::CallBlack()
{
    colourLabels(this, Qt::black, Qt::black);
}

void frmContents::CallMixColors()
{
    colourLabels(this, Qt::white, Qt::black);
}

void frmContents::CallGray()
{
    const QColor gray(120, 125, 129);
    colourLabels(this, gray, gray);
}

bool frmContents::applySkin(const QString &name)
{
    const Skin &skin = Skins::shown(name);
    setBackdrop(skin.contentsPicture());
    colourLabels(*this, skin.contentsLabels);
    return Skins::find(name) != nullptr;
}

void frmContents::cmbSkin_Change()
{
    const QString chosen = cmbSkin()->currentText();
    if (chosen.compare(kSkinCaption, Qt::CaseInsensitive) == 0)
        return;
    applySkin(chosen);
    txtSkin()->setText(chosen);
    // The look changes even when the store fails; the next start then brings the old skin back.
    const bool stored = SettingsTable::setSkin(MOX5D, chosen) && MOX5D.Commit();
    List1()->viewport()->update();
    List2()->viewport()->update();
    content()->update();
    checkStored(stored, QStringLiteral("the skin"));
}

QColor frmContents::listRowFill(bool selected) const
{
    const Skin &skin = Skins::shown(txtSkin()->text());
    return selected ? skin.listSelectedFill : skin.listOtherFill;
}

QColor frmContents::listTextColour() const
{
    return Skins::shown(txtSkin()->text()).listText;
}

void frmContents::hookListPainting()
{
    for (ListBox *list : {List1(), List2()}) {
        if (list)
            list->setRowPainter([this](bool selected) { return listRowFill(selected); },
                                [this] { return listTextColour(); });
    }
}

bool frmContents::paintContent(QPainter &painter)
{
    const Pictures::Picture picture = Skins::shown(txtSkin()->text()).contentsPicture();
    if (!picture || picture->isNull())
        return ElasticWindow::paintContent(painter);
    // Stretched on each axis on its own, so that it always fills the window.
    painter.drawPixmap(content()->rect(), *picture);
    return true;
}
