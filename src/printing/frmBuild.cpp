#include "frmBuild.h"

#include "QuestionDatabase.h"
#include "SettingsTable.h"
#include "Values.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

// The opening, the print kinds and Exit.

namespace {

bool sameText(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

frmBuild *frmBuild::instance()
{
    return WindowRegistry::instance<frmBuild>();
}

void frmBuild::Open()
{
    ResizeMode(0);
    if (!QuestionDatabase::connectOrAbort(MOX5D))
        return;

    frmMain *open = WindowRegistry::openInstance<frmMain>();
    m_testOnShow = open && open->isVisible() ? open : nullptr;
    {
        const frmMain::PrintSet set;
        const QString chapter = set.window()->txtK()->text();
        txtTestTitle()->setText(
            sameText(chapter, QStringLiteral("All")) ? QStringLiteral("All Chapters") : chapter);
        txtCount()->setText(fmt0(set.window()->rs.RecordCount()));
    }

    rs = SettingsTable::row(MOX5D);
    recTitleColor()->setFillColor(colorFromText(rs.Field(QStringLiteral("fontcolor"))));
    recTextColor()->setFillColor(colorFromText(rs.Field(QStringLiteral("backcolor"))));
    txtFont()->setText(rs.Field(QStringLiteral("fontmain")));
    txtFontSize()->setText(rs.Field(QStringLiteral("fontbold")));
    txtPrintFont()->setText(rs.Field(QStringLiteral("fontItal")));

    // Set before the window is first shown, so it opens in that state.
    if (sameText(frmContents::instance()->txtDetect()->text(), QStringLiteral("Max")))
        Maximize();
    else
        Restore();
}

void frmBuild::Resized()
{
    // The backdrop is stretched over the whole window, so every size needs all of it again.
    update();
}

void frmBuild::optNoAnswers_Action()
{
    cmdBuild()->setEnabled(true);
}

void frmBuild::optAnswers_Action()
{
    cmdBuild()->setEnabled(true);
}

void frmBuild::optNotes_Action()
{
    cmdBuild()->setEnabled(true);
}

void frmBuild::optNotesAnswers_Action()
{
    cmdBuild()->setEnabled(true);
}

void frmBuild::cmdExit_Action()
{
    // Settings were stored as they changed; the test window only has to take them up. Only
    // the test that was on show when this window opened comes back to the front.
    if (frmMain *test = WindowRegistry::openInstance<frmMain>()) {
        test->CallFonts();
        if (test == m_testOnShow)
            test->Show();
    }
    Close();
}
