#include "frmBuild.h"

#include "ColourPicker.h"
#include "SettingsTable.h"
#include "StoreCheck.h"
#include "frmMain.h"

#include <QFontDatabase>

// The print settings. Each one is stored the moment it changes, and rs holds the settings row
// afterwards; the title is never stored. The jobs read the controls, not the row.

namespace {

const QString kPrompt = QStringLiteral("Choose a color");

} // namespace

void frmBuild::optDefaultTitle_Action()
{
    // The chapter of the question on show, which for a set of every chapter is not "All".
    const frmMain::PrintSet set;
    txtTestTitle()->setText(set.window()->txtChapter()->text());
}

void frmBuild::optCustomTitle_Action()
{
    txtTestTitle()->clear();
    txtTestTitle()->setFocus();
}

bool frmBuild::recTitleColor_MouseDown(int, int)
{
    cmdTitleColor()->Push();
    return false;
}

bool frmBuild::recTextColor_KeyDown(const QString &)
{
    cmdTextColor()->Push();
    return false;
}

bool frmBuild::recTextColor_MouseDown(int, int)
{
    cmdTextColor()->Push();
    return false;
}

void frmBuild::popFont_Open()
{
    popFont()->addItems(QFontDatabase::families());
}

void frmBuild::popFont_Change()
{
    // Every row alike, "Change Font" too; the print size waits for "Change".
    txtFont()->setText(popFont()->currentText());
    checkStored(SettingsTable::setTypeface(MOX5D, txtFont()->text(), txtFontSize()->text()),
                QStringLiteral("the print typeface"));
    rs = SettingsTable::row(MOX5D);
}

void frmBuild::cmdRestore_Action()
{
    checkStored(SettingsTable::resetFonts(MOX5D, false), QStringLiteral("the print settings"));
    rs = SettingsTable::row(MOX5D);
    txtFont()->setText(QStringLiteral("System"));
    txtFontSize()->setText(QStringLiteral("0"));
    txtPrintFont()->setText(QStringLiteral("10"));
}

void frmBuild::txtFontSize_LostFocus() {}

void frmBuild::cmdChange_Action()
{
    checkStored(SettingsTable::setPrintFonts(MOX5D, txtFont()->text(), txtFontSize()->text(),
                                             txtPrintFont()->text()),
                QStringLiteral("the print settings"));
    rs = SettingsTable::row(MOX5D);
}

void frmBuild::cmdTitleColor_Action()
{
    rs = SettingsTable::row(MOX5D);
    // The picker opens on black whatever the swatch shows.
    const QColor picked = SelectColor(kPrompt, Qt::black);
    if (!picked.isValid())
        return;
    recTitleColor()->setFillColor(picked);
    checkStored(SettingsTable::setTitleColor(MOX5D, picked), QStringLiteral("the title colour"));
    rs = SettingsTable::row(MOX5D);
}

void frmBuild::cmdTextColor_Action()
{
    rs = SettingsTable::row(MOX5D);
    const QColor picked = SelectColor(kPrompt, Qt::black);
    if (!picked.isValid())
        return;
    recTextColor()->setFillColor(picked);
    checkStored(SettingsTable::setTextColor(MOX5D, picked), QStringLiteral("the text colour"));
    rs = SettingsTable::row(MOX5D);
}
