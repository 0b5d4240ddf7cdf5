#pragma once

#include "Database.h"
#include "Window.h"

#include <memory>

class Label;
class TextField;

// The number prompt: asks how many questions a random test is to hold and hands the
// answer to the test window. The opener writes the caption into lblTitle and the route
// into txtTrace right after showing it: "1" a random test of the current chapter, "2" of
// the whole bank, "8" a name for the table of contents' chapter panel.
class frmInput : public Window
{
    Q_OBJECT
public:
    static frmInput *instance();

    // The number of questions that `text` asks for: a whole number from 1 up, blanks
    // around allowed; 0 for anything else. Too large a number reads as the largest int,
    // which the set's size then cuts down.
    static int questionCount(const QString &text);
    // What a count that is not one gets.
    inline static const QString kNotNumeric = QStringLiteral("You must enter a numeric value.");

    TextField *txtInput() const;
    TextField *txtTrace() const;
    Label *lblTitle() const;

    std::unique_ptr<Database> MOX5D; // the prompt's own connection, made at every OK

    void cmdOK_Action();
    void cmdCancel_Action();

protected:
    void build() override;
    void Event_Open() override;
};
