#include "frmMain.h"

#include "MagicSpellerTA.h"
#include "ProgressBar.h"
#include "PushButton.h"
#include "QuestionDatabase.h"
#include "TextField.h"
#include "WindowRegistry.h"

#include <QCloseEvent>

frmMain *frmMain::instance()
{
    return WindowRegistry::instance<frmMain>();
}

void frmMain::build()
{
    Layout();
    CreateControls();
}

void frmMain::Open()
{
    QuestionDatabase::connectOrAbort(MOX5D);
}

void frmMain::Resized() {}

void frmMain::closeEvent(QCloseEvent *event)
{
    // The window has no close box, but a window manager may close it all the same: that
    // leaves the window as File > Exit does.
    event->ignore();
    FileExit_Action();
}

bool frmMain::FileExit_Action()
{
    Close();
    return true;
}

void frmMain::UpdateDisplay()
{
    const auto show = [this](const char *field, const QString &column) {
        if (auto *f = control<TextField>(QString::fromLatin1(field)))
            f->setText(rs.Field(column));
    };
    const auto showArea = [this](const char *area, const QString &column) {
        if (auto *a = control<MagicSpellerTA>(QString::fromLatin1(area)))
            a->setPlainText(rs.Field(column));
    };
    showArea("txtQuestion", QStringLiteral("Question"));
    showArea("txtA", QStringLiteral("A"));
    showArea("txtB", QStringLiteral("B"));
    showArea("txtC", QStringLiteral("C"));
    showArea("txtD", QStringLiteral("D"));
    showArea("txtNotes", QStringLiteral("Memo"));
    show("txtAnswer", QStringLiteral("Answer"));
    show("txtChapter", QStringLiteral("Chapter"));
    show("txtQNUM", QStringLiteral("QNUM"));
    show("txtCall", QStringLiteral("Call"));
    show("txtLevel", QStringLiteral("FF"));
    show("txtX", QStringLiteral("X"));
    show("txtElephant", QStringLiteral("Elephant"));
    show("txtE", QStringLiteral("E"));
    show("txtSnoop", QStringLiteral("Snoop"));
    show("txtRemember", QStringLiteral("Remember"));
    show("txtTeach", QStringLiteral("Teach"));
    show("txtImage", QStringLiteral("Picture"));
    show("txtVideo", QStringLiteral("Video"));
    control<TextField>(QStringLiteral("txtCount"))->setText(QString::number(rs.RecordCount()));
}
