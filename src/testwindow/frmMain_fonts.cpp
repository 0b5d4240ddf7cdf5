#include "frmMain.h"

#include "ColourPicker.h"
#include "ComboBox.h"
#include "Rectangle.h"
#include "SettingsTable.h"
#include "StoreCheck.h"
#include "TextSize.h"
#include "Values.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QSignalBlocker>

// The typeface panel. Its three value fields (txtFont, txtFontSize and the swatch) are the
// working copy of the setting; the six text areas are always styled from them.

namespace {

// In the order in which they are styled.
const char *const kTextAreas[] = {"txtQuestion", "txtA", "txtB", "txtC", "txtD", "txtNotes"};

const QString kSystem = QStringLiteral("System");
const QString kTypefaceStored = QStringLiteral("the typeface, size and colour");

// The size that a stored size stands for: 0 and nothing are the default size.
QString sizeInForce(const QString &stored)
{
    const int size = int(val(stored));
    return fmt0(size > 0 ? size : 13);
}

} // namespace

void frmMain::styleTextAreas()
{
    const QString typeface = fieldText(QStringLiteral("txtFont"));
    // "System" is the application's own typeface; any other name goes through unchecked,
    // and the platform substitutes for one that is not installed.
    const QString family = typeface == kSystem ? systemFamily() : typeface;
    const int size = int(val(fieldText(QStringLiteral("txtFontSize"))));
    const QColor colour = control<Rectangle>(QStringLiteral("recTextColor"))->FillColor();
    for (const char *name : kTextAreas) {
        auto *area = control<QWidget>(QString::fromLatin1(name));
        QFont font = area->font();
        font.setFamily(family);
        area->setFont(font);
        // Through the resizing base, so that the next pass scales this size instead of putting
        // the designed one back.
        setControlTextSize(area, size);
        QPalette palette = area->palette();
        palette.setColor(QPalette::Text, colour);
        area->setPalette(palette);
    }
}

void frmMain::storeTypeface(bool withColour)
{
    const QString typeface = fieldText(QStringLiteral("txtFont"));
    QString size = fieldText(QStringLiteral("txtFontSize"));
    // A stored size that stands for the one shown ("0" for the default) stays as it is, so
    // that confirming the panel unchanged stores nothing.
    const QString storedSize = rs2.Field(QStringLiteral("fontbold"));
    if (rs2.hasRow() && size == sizeInForce(storedSize))
        size = storedSize;
    const bool stored = withColour
        ? SettingsTable::setScreenFont(
            MOX5D, typeface, size, control<Rectangle>(QStringLiteral("recTextColor"))->FillColor())
        : SettingsTable::setTypeface(MOX5D, typeface, size);
    checkStored(stored, kTypefaceStored);
    rs2 = SettingsTable::row(MOX5D);
}

void frmMain::CallFonts()
{
    rs2 = SettingsTable::row(MOX5D);
    control<Rectangle>(QStringLiteral("recTextColor"))
        ->setFillColor(colorFromText(rs2.Field(QStringLiteral("backcolor"))));
    setFieldText(QStringLiteral("txtFont"), rs2.Field(QStringLiteral("fontmain")));
    setFieldText(QStringLiteral("txtFontSize"), sizeInForce(rs2.Field(QStringLiteral("fontbold"))));
    styleTextAreas();
}

void frmMain::showTypefacePanel()
{
    // The swatch is the only way to the colour, so the panel always offers it.
    auto *swatch = control<Rectangle>(QStringLiteral("recTextColor"));
    swatch->show();
    swatch->setEnabled(true);
    setFieldText(QStringLiteral("txtFontSize"),
                 sizeInForce(fieldText(QStringLiteral("txtFontSize"))));
}

bool frmMain::ChangeType_Action()
{
    lblFont_MouseDown(0, 0);
    return true;
}

bool frmMain::txtFontSize_KeyDown(const QString &key)
{
    if (key == QLatin1String("\r") || key == QString(QChar(3)))
        push(QStringLiteral("cmdOk"));
    // The field gets every key, Return and Enter too.
    return false;
}

bool frmMain::recTextColor_MouseDown(int, int)
{
    push(QStringLiteral("cmdColor"));
    return false;
}

void frmMain::cmdOk_Action()
{
    setShown(QStringLiteral("canFont"), false);
    styleTextAreas();
    storeTypeface(true);
}

void frmMain::cmdDefaults_Action()
{
    const StoreCheck oneMessage;
    control<Rectangle>(QStringLiteral("recTextColor"))->setFillColor(Qt::black);
    checkStored(SettingsTable::resetFonts(MOX5D, true), kTypefaceStored);
    setFieldText(QStringLiteral("txtFont"), kSystem);
    setFieldText(QStringLiteral("txtFontSize"), QStringLiteral("0"));
    push(QStringLiteral("cmdOk"));
}

void frmMain::cmdColor_Action()
{
    // The picker opens on black whatever the swatch shows.
    const QColor picked = SelectColor(QStringLiteral("Choose a color"), Qt::black);
    if (!picked.isValid())
        return;
    control<Rectangle>(QStringLiteral("recTextColor"))->setFillColor(picked);
    checkStored(SettingsTable::setTextColor(MOX5D, picked), kTypefaceStored);
    // The six areas take the colour at Ok or with the next question shown.
}

void frmMain::cmb2_Open()
{
    auto *faces = control<ComboBox>(QStringLiteral("cmb2"));
    {
        // Filling the list is no pick of a typeface.
        const QSignalBlocker quiet(faces);
        faces->addItems(QFontDatabase::families());
    }
    // A change by code, such as the openers' prompt, stores nothing; what the user types
    // does, as a pick from the list does through Change.
    connect(faces->lineEdit(), &QLineEdit::textEdited, this, &frmMain::cmb2_Change);
}

void frmMain::cmb2_Change()
{
    setFieldText(QStringLiteral("txtFont"),
                 control<ComboBox>(QStringLiteral("cmb2"))->currentText());
    storeTypeface(false);
}
