#include "frmBuild.h"

#include "PrintFrame.h"
#include "PushButton.h"
#include "SpokenHelp.h"
#include "frmMain.h"

// Flash cards: the questions of the test window's set, four cards to a page, on side 1, and
// their correct options at the same places on side 2, for printing on the backs of side 1.
// The pages carry no furniture.

namespace {

struct Slot
{
    qreal x;
    qreal y; // baseline of the card's first line
    qreal wrapWidth;
};

// Fixed places: they ignore paper, orientation and margins, so both sides line up.
const Slot kSlots[] = {
    {150, 75, 288},
    {150, 250, 288},
    {150, 425, 288},
    {150, 600, 288},
};

// The text of the option that the correct letter picks, case aside; empty for a letter
// outside A to D, so that a bad row cannot repeat the card before it.
QString correctOption(const RecordSet &question)
{
    const int index = optionIndex(question.Field(QStringLiteral("Answer")));
    return index < 0 ? QString() : question.Field(QString(QChar(u'A' + index)));
}

struct Side
{
    const char *name; // of the print dialog
    QString (*text)(const RecordSet &question);
};

const Side kSide1{"Flashcards Side 1", [](const RecordSet &question) {
                      return question.Field(QStringLiteral("Question"));
                  }};
const Side kSide2{"Flashcards Side 2", correctOption};

void printCards(frmBuild &window, const Side &side)
{
    const PrintSettings settings = PrintSettings::of(window);
    const frmMain::PrintSet set;
    const int items = set.window()->rs.RecordCount();
    const std::unique_ptr<PrintRun> run
        = PrintRun::begin(QString::fromLatin1(side.name), settings, Furniture{}, items);
    if (!run)
        return;
    PrinterGraphics &page = run->page();
    int slot = 0;
    const bool done = displayWalk(*run, [&](const RecordSet &question, int) {
        const QString text = side.text(question);
        page.setTextFont(settings.typeface);
        run->applyBody(settings.printSize);
        // An empty card still takes its slot, so the two sides stay in step.
        if (!text.isEmpty()) {
            const Slot &at = kSlots[slot];
            page.DrawString(text, at.x, at.y, at.wrapWidth);
        }
        // After every fourth card, also the last one of the set, as the pages always have.
        if (++slot == 4) {
            page.NextPage();
            slot = 0;
        }
    });
    if (done)
        run->finish();
}

// How to put the paper back for side 2, read aloud one after the other.
const QStringList kInstructions = {
    QStringLiteral(
        "When making flashcards it is important that you know that the software does not "
        "automatically format the paper for you.  Its simply reads your questions and converts "
        "them to flashcards in the same order they are displayed."),
    QStringLiteral(
        "So. it is important that you follow these directions. First, print side one of the "
        "flash cards. Remove the paper from the printer and take the first sheet on top and "
        "lay it on a table."),
    QStringLiteral(" Place the next sheet in the stack on top of the sheet on the table.  Repeat "
                   "this until all the sheets are on the table."),
    QStringLiteral("The paper should now placed back into the print in the correct orientation."),
    QStringLiteral("Print side two.  You paper should be in the correct order."),
};

} // namespace

void frmBuild::cmdFlash1_Action()
{
    printCards(*this, kSide1);
}

void frmBuild::cmdFlash2_Action()
{
    printCards(*this, kSide2);
}

void frmBuild::cmdRead_Action()
{
    toggleSpokenHelp(cmdRead(), kInstructions);
}
