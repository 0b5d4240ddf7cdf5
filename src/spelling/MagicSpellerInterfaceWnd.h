#pragma once

#include "Window.h"

#include <QStringList>

#include <functional>

class Label;
class ListBox;
class PushButton;
class QCloseEvent;
class QKeyEvent;
class QProgressBar;
class QToolButton;
class TextField;
class Timer;

// The spell-check dialog: walks the text areas queued in MagicSpeller_fieldsToCheck one
// misspelt word at a time (the walk itself is the module's, in MagicSpeller_dialog.cpp).
// A new instance is built for every check and ends when the dialog closes.
class MagicSpellerInterfaceWnd : public Window
{
    Q_OBJECT
public:
    explicit MagicSpellerInterfaceWnd(QWidget *parent = nullptr);

    // The dialog of the check under way, or null; never builds one.
    static MagicSpellerInterfaceWnd *current();
    // Builds the dialog, shows it modally and returns once it has closed.
    static void runModal();
    // Tests: runs once the modal dialog is up, from inside its event loop; it must close it.
    static inline std::function<void(MagicSpellerInterfaceWnd &)> whileShown;

    // Controls, in the order of the layout.
    Label *suggestionFld() const;
    ListBox *suggestionsLst() const;
    Label *replaceFld() const;
    TextField *replacementEF() const;
    Label *foundFld() const;
    TextField *theWordEF() const;
    PushButton *replaceBtn() const;
    PushButton *skipBtn() const;
    QToolButton *DisclosureTriangle1() const;
    Label *contextFld() const;
    PushButton *cancelBtn() const;
    PushButton *addBtn() const;
    PushButton *ignoreBtn() const;
    Timer *dblClickTmr() const;
    QProgressBar *activityWheel() const;

    // Event handlers.
    bool suggestionsLst_CellClick(int x, int y);
    void suggestionsLst_Change();
    void replacementEF_SelChange();
    void replaceBtn_Action();
    void skipBtn_Action();
    void DisclosureTriangle1_Action();
    void cancelBtn_Action();
    void addBtn_Action();
    void ignoreBtn_Action();
    void Event_Close();
    void Event_Open() override;

    void completeSpelling();
    void toggleControlEnable(bool enable);
    void toggleProgress(bool show);

    // Shows a found word: the word, its excerpt and its suggestions.
    void presentWord(const QString &word, const QString &context, const QStringList &suggestions);
    // The button that Return pushes: Replace while words are presented, then Done.
    PushButton *defaultButton() const;
    // Closes the dialog as Cancel does.
    void closeDialog();

    bool gLoadingLst = false;

Q_SIGNALS:
    void closed();

protected:
    void build() override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setDefault(PushButton *button);

    bool m_closed = false;
    PushButton *m_default = nullptr;
};
