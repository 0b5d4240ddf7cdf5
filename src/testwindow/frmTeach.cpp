/*
 * Edits teaching text in a small dialog: Save copies it into the test window's own field and
 * pushes that window's save button, while Cancel closes without handing anything over.
 */
#include "frmTeach.h"

#include "PushButton.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmMain.h"

frmTeach *frmTeach::instance()
{
    return WindowRegistry::instance<frmTeach>();
}

void frmTeach::build()
{
    WindowSettings settings;
    settings.title = QStringLiteral("Enter Teach Text");
    settings.width = 700;
    settings.height = 470;
    settings.menuBarVisible = false;
    applySettings(settings);

    // Both the text area and the Save button end at x = 680 (20 + 660, 600 + 80), which leaves a
    // 20 px margin in the 700 px width.
    buildControls({
        ControlDesign::label("lblTeach", {20, 12, 660, 20})
            .text("Teaching text for the question on show:"),
        ControlDesign::textArea("txtTeach", {20, 36, 660, 382}),
        ControlDesign::pushButton("cmdCancel", {500, 432, 80, 24}).text("Cancel"),
        ControlDesign::pushButton("cmdSave", {600, 432, 80, 24}).text("Save"),
    });
    // Connected by name, so renaming a button above means changing it here too.
    on(QStringLiteral("cmdSave"), &PushButton::Action, this, &frmTeach::cmdSave_Action);
    on(QStringLiteral("cmdCancel"), &PushButton::Action, this, &frmTeach::cmdCancel_Action);
}

void frmTeach::Event_Open()
{
    txtTeach()->setFocus();
}

void frmTeach::cmdSave_Action()
{
    // The editor may outlive the test window; then there is nothing to store into.
    if (WindowRegistry::isOpen<frmMain>()) {
        frmMain *test = frmMain::instance();
        // The editor stays open, with its text, until the new question is saved.
        if (test->refuseWhileNewQuestion())
            return;
        const QString text = txtTeach()->toPlainText();
        test->txtTeach()->setText(text);
        // Only empty text hides this button; a lone space or line break keeps it shown.
        test->cmdTeach2()->setVisible(!text.isEmpty());
        test->cmdSave2()->setVisible(true);
        test->cmdSave2()->setEnabled(true);
        // Pushed last, so that its handler finds the new text already in place.
        test->cmdSave2()->Push();
    }
    Close();
}

void frmTeach::cmdCancel_Action()
{
    Close();
}
