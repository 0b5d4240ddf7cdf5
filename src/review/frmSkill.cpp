#include "frmSkill.h"

#include "PictureFile.h"
#include "PrintService.h"
#include "PrinterGraphics.h"
#include "WindowRegistry.h"
#include "frmContents.h"

#include <QImage>
#include <QPainter>

// The opening with the list of skills, choosing a skill, printing its sheet, and Exit.

namespace {

struct Skill
{
    const char *name;
    const char *file;
};

// The list's rows in their order, each with its sheet. The names are shown as written.
const Skill kSkills[] = {
    {"Patient Assessment/Management - Medical", "Med.jpg"},
    {"Patient Assessment/Management - Trauma", "Tra.jpg"},
    {"Cardiac Arrest Management/AED", "Card.jpg"},
    {"Bag Valve Mask - Apneac Patient", "Bag.jpg"},
    {"Spinal Immobilzation - Supine Patient", "Board.jpg"},
    {"Spinal Immobilzation - Seated Patient", "KED.jpg"},
    {"Immobilization Skills - Long Bone Injury", "LongBone.jpg"},
    {"Immobilization Skills - Joint Injury", "JointInjury.jpg"},
    {"Immobilization Skills - Traction Splints", "Traction.jpg"},
    {"Bleeding Control / Shock Management", "Bleeding.jpg"},
    {"Airway, Oxygen, And Ventilation Skills Upper Airway Adjucts And Suction", "Airway.jpg"},
    {"Mouth To Mask With Supplemental Oxygen", "Mouth.jpg"},
    {"Oxygen Administration", "O2.jpg"},
    {"Ventilation Management - Endotracheal", "Edo.jpg"},
    {"Ventilation Management - Dual Lumen Insertion", "Dual.jpg"},
    {"Ventilation Management - Esophageal Obturator Airway Insertion", "Eso.jpg"},
};

// The canvas picture, and the sheet's place in it whatever the sheet's own size.
const QSize kCanvasPicture(401, 504);
const QRect kSheetOnCanvas(0, 0, 400, 500);
// The printed sheet: a fixed part of the picture over a fixed rectangle of the page.
const QRect kPrintedPart(0, 0, 2000, 1200);
const QRectF kOnPage(0, 0, 1200, 700);

// Read from the file each time; null when the file is missing or is not a picture.
QImage sheet(const QString &file)
{
    return PictureFile::read(QStringLiteral("Pictures"), file);
}

} // namespace

frmSkill *frmSkill::instance()
{
    return WindowRegistry::instance<frmSkill>();
}

void frmSkill::Event_Open()
{
    // Asking for the instance would open a table of contents that is not open.
    if (WindowRegistry::isOpen<frmContents>())
        setBackdrop(frmContents::instance()->Backdrop());
    for (const Skill &skill : kSkills)
        List1()->addItem(QString::fromUtf8(skill.name));
}

void frmSkill::List1_Change()
{
    const QString chosen = List1()->chosenText();
    for (const Skill &skill : kSkills) {
        if (chosen == QLatin1String(skill.name)) {
            txtImage()->setText(QString::fromUtf8(skill.file));
            break;
        }
    }
    txtTitle()->setText(chosen);
    if (txtTitle()->text().isEmpty()) {
        cmdPrint()->setEnabled(false);
        return;
    }
    cmdPrint()->setEnabled(true);

    const QImage picture = sheet(txtImage()->text());
    if (picture.isNull()) {
        Canvas4()->setBackdrop(nullptr);
        return;
    }
    // The parts the sheet leaves uncovered stay clear, so the window shows through them.
    QImage canvas(kCanvasPicture, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(kSheetOnCanvas, picture, picture.rect());
    painter.end();
    Canvas4()->setBackdrop(std::make_shared<const QPixmap>(QPixmap::fromImage(canvas)));
}

void frmSkill::cmdPrint_Action()
{
    // Without a readable sheet there is nothing to print, so the dialog is not offered.
    const QImage picture = sheet(txtImage()->text());
    if (picture.isNull())
        return;
    const QString title = txtTitle()->text().isEmpty() ? windowTitle() : txtTitle()->text();
    const std::unique_ptr<PrintJob> job = PrintService::current().begin(title);
    if (!job)
        return;
    PrinterGraphics page(*job);
    page.DrawPicture(picture, kOnPage.x(), kOnPage.y(), kOnPage.width(), kOnPage.height(),
                     kPrintedPart.x(), kPrintedPart.y(), kPrintedPart.width(),
                     kPrintedPart.height());
    job->finish();
}

void frmSkill::PushButton1_Action()
{
    Close();
}
