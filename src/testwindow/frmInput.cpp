/*
 * Asks for one entry and sends it where the hidden txtTrace field says. On OK the prompt connects
 * to the database, checks the entry by the rule of its route and writes it into a field of the
 * test window or of the table of contents. For the two random tests it also calls the test
 * window's method that starts the test.
 */
#include "frmInput.h"

#include "Label.h"
#include "MessageService.h"
#include "PushButton.h"
#include "QuestionDatabase.h"
#include "TextField.h"
#include "WindowRegistry.h"
#include "frmContents.h"
#include "frmMain.h"

#include <QRegularExpression>

#include <climits>

namespace {

// Allows a sign, one decimal point and blanks around: "12", "-3." and ".5" pass, while ".",
// "1,000" and "1e5" do not.
bool isPlainNumber(const QString &text)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)\\s*$"));
    return number.match(text).hasMatch();
}

} // namespace

frmInput *frmInput::instance()
{
    return WindowRegistry::instance<frmInput>();
}

int frmInput::questionCount(const QString &text)
{
    // Leading zeros stay out of the captured digits, so they do not count towards the length check
    // below: "+0012" gives "12". One digit must remain, so "000" gives "0". A minus sign or a
    // decimal point does not match.
    static const QRegularExpression whole(QStringLiteral("^\\s*\\+?0*([0-9]+)\\s*$"));
    const QRegularExpressionMatch match = whole.match(text);
    if (!match.hasMatch())
        return 0;
    const QString digits = match.captured(1);
    // Nine digits, at most 999999999, fit an int. Ten may not, and toInt() answers 0 on overflow,
    // which would read as no number at all.
    if (digits.size() > 9)
        return INT_MAX;
    return digits.toInt();
}

TextField *frmInput::txtInput() const
{
    return control<TextField>(QStringLiteral("txtInput"));
}

TextField *frmInput::txtTrace() const
{
    return control<TextField>(QStringLiteral("txtTrace"));
}

Label *frmInput::lblTitle() const
{
    return control<Label>(QStringLiteral("lblTitle"));
}

void frmInput::build()
{
    WindowSettings settings;
    settings.title = QStringLiteral("Marrowdale Software");
    settings.width = 421;
    settings.height = 190;
    settings.frame = WindowSettings::ModelessDialog;
    settings.resizable = false;
    settings.maximizeButton = false;
    settings.menuBarVisible = false;
    applySettings(settings);
    // Modal from the start: the opener writes the caption and the route before the event
    // loop runs again, so no OK can come before them.
    setWindowModality(Qt::ApplicationModal);

    buildControls({
        ControlDesign::textField("txtTrace", {391, 115, 30, 26}).readOnly().hidden().tabIndex(11),
        ControlDesign::pushButton("cmdOK", {123, 141, 73, 20})
            .text("Ok")
            .defaultButton()
            .tabIndex(8),
        ControlDesign::pushButton("cmdCancel", {225, 141, 73, 20})
            .text("Cancel")
            .cancelButton()
            .tabIndex(9),
        ControlDesign::textField("txtInput", {179, 84, 62, 20})
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .acceptTabs()
            .tabIndex(7),
        ControlDesign::label("lblTitle", {20, 22, 381, 25})
            .text("lblTitle")
            .align(Qt::AlignHCenter | Qt::AlignVCenter)
            .tabIndex(6),
    });
    on(QStringLiteral("cmdOK"), &PushButton::Action, this, &frmInput::cmdOK_Action);
    on(QStringLiteral("cmdCancel"), &PushButton::Action, this, &frmInput::cmdCancel_Action);
}

void frmInput::Event_Open()
{
    txtInput()->setFocus();
}

void frmInput::cmdOK_Action()
{
    // Each OK replaces the former connection, and the entry is not looked at unless the new one
    // succeeds.
    MOX5D = std::make_unique<Database>();
    if (!QuestionDatabase::connectOrAbort(*MOX5D))
        return;
    // The focus returns to the field before the checks, so the user can type again after a
    // refusal. An empty entry is passed over without a message.
    txtInput()->setFocus();
    const QString entry = txtInput()->text();
    if (entry.isEmpty())
        return;
    const QString route = txtTrace()->text();
    const bool count = route == QLatin1String("1") || route == QLatin1String("2");
    // A random test's count is a whole number of questions, at least one; the chapter
    // panel's entry need only be a plain number.
    if (count ? questionCount(entry) < 1 : !isPlainNumber(entry)) {
        MsgBox(kNotNumeric);
        return;
    }
    if (count) {
        frmMain *window = frmMain::instance();
        // The entry goes over as typed, and before the call, since neither method takes an
        // argument.
        window->txtInput()->setText(entry);
        if (route == QLatin1String("1"))
            window->CallRandomChapter();
        else
            window->CallRandomAll();
        Close();
    } else if (route == QLatin1String("8")) {
        if (auto *rename
            = frmContents::instance()->findChild<TextField *>(QStringLiteral("txtRename")))
            rename->setText(entry);
        Close();
    }
}

void frmInput::cmdCancel_Action()
{
    Close();
}
