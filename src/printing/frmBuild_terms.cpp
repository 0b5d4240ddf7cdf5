#include "frmBuild.h"

#include "MessageService.h"
#include "PrintFrame.h"
#include "QuestionDatabase.h"
#include "TermsTable.h"
#include "VocabTable.h"

#include <QRegularExpression>

#include <functional>
#include <limits>
#include <optional>

// The print-outs of the "Terminology Section": the custom and random term tests in term and
// jeopardy form, and the glossary. Each runs its own query, leaves its rows in `rs` (past the
// last one once printed) and passes every row through the hidden fields txtTerms and txtDef.

namespace {

constexpr qreal kLeftMargin = 50;
constexpr qreal kUnderlineWrap = 504;
constexpr int kGlossaryReserveLines = 5;

using Field = TextField *(frmBuild::*)() const;

// One of the four term tests. An entry is the item number, the prefix and the shown field.
struct TermTest
{
    QString defaultTitle;
    QString prefix;
    Field shown;
    int reserveLines;
    Field countField; // the random tests only; the custom ones print the vocabulary list
};

const TermTest kCustomTest{QStringLiteral("Custom Vocab Test"), QStringLiteral(") "),
                           &frmBuild::txtTerms, 10, nullptr};
const TermTest kCustomJeopardy{QStringLiteral("Custom Jeopardy Vocab Test"),
                               QStringLiteral(")  The Answer Is -->  "), &frmBuild::txtDef, 10,
                               nullptr};
const TermTest kRandomTest{QStringLiteral("Random Terminology Test"), QStringLiteral(") "),
                           &frmBuild::txtTerms, 5, &frmBuild::txtRanTest};
const TermTest kRandomJeopardy{QStringLiteral("Random Jeopardy Test"),
                               QStringLiteral(")  The Answer Is -->  "), &frmBuild::txtDef, 5,
                               &frmBuild::txtJep};

const QString kGlossaryTitle = QStringLiteral("Glossary");
const QString kNotNumeric = QStringLiteral("You must enter a numeric value.");

// The line the student writes on is drawn with a trailing blank, but the line below it is
// placed by the height of one underscore fewer and no blank.
const QString kUnderline = QString(75, u'_') + u' ';
const QString kUnderlineMeasure = QString(74, u'_');

// The count typed beside a random test: a whole number, with blanks around it and a sign
// allowed. One too long to read asks for more terms than any table holds: all of them.
std::optional<qint64> wholeNumber(const QString &typed)
{
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString text = typed.trimmed();
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 count = text.toLongLong(&ok);
    if (ok)
        return count;
    return text.startsWith(u'-') ? qint64(-1) : std::numeric_limits<qint64>::max();
}

void useDefaultTitle(frmBuild &window, const QString &title)
{
    if (window.optDefaultTitle()->Value())
        window.txtTestTitle()->setText(title);
}

// Prints the rows of `window.rs`, one entry each, composed by `entry` once the row is in the
// hidden fields; the tests add the answer underline below each.
void printEntries(frmBuild &window, const QString &name, int reserveLines,
                  const std::function<QString()> &entry, bool underline)
{
    const PrintSettings settings = PrintSettings::of(window);
    const std::unique_ptr<PrintRun> run = PrintRun::begin(
        name, settings, Furniture{kLeftMargin, window.txtP(), false}, window.rs.RecordCount());
    if (!run)
        return;
    ItemPages items(*run, window.txtN(), settings.typeface);
    const bool done = rowWalk(*run, window.rs, [&](const RecordSet &row, int) {
        items.next();
        window.txtTerms()->setText(row.Field(QStringLiteral("Terms")));
        window.txtDef()->setText(row.Field(QStringLiteral("Def")));
        const QString line = entry();
        PrinterGraphics &page = items.page();
        items.fit(page.StringHeight(line, items.width()) + reserveLines * page.TextHeight(),
                  settings.title, settings.printSize);
        items.line(line, 1);
        if (underline) {
            const qreal wrap = run->bodyWidth(kUnderlineWrap);
            items.room(page.StringHeight(kUnderline, wrap));
            page.DrawString(kUnderline, kLeftMargin, items.y(), wrap);
            items.advance(page.StringHeight(kUnderlineMeasure, wrap) + page.TextHeight());
        }
    });
    if (done)
        run->finish();
}

void printTermTest(frmBuild &window, const TermTest &test)
{
    if (test.countField) {
        // Every random test opens a connection of its own, which the window keeps.
        if (!QuestionDatabase::connectOrAbort(window.MOX5D))
            return;
        TextField *countField = (window.*test.countField)();
        const std::optional<qint64> count = wholeNumber(countField->text());
        if (!count) {
            MsgBox(kNotNumeric);
            countField->setFocus();
            return;
        }
        useDefaultTitle(window, test.defaultTitle);
        window.rs = TermsTable::random(window.MOX5D, *count);
    } else {
        useDefaultTitle(window, test.defaultTitle);
        window.rs = VocabTable::list(window.MOX5D);
    }
    TextField *shown = (window.*test.shown)();
    printEntries(
        window, test.defaultTitle, test.reserveLines,
        [&] { return window.txtN()->text() + test.prefix + shown->text(); }, true);
}

} // namespace

void frmBuild::cmCustomTest_Action()
{
    printTermTest(*this, kCustomTest);
}

void frmBuild::cmdCustomJeopardy_Action()
{
    printTermTest(*this, kCustomJeopardy);
}

void frmBuild::cmdTermTest_Action()
{
    printTermTest(*this, kRandomTest);
}

void frmBuild::cmdRanJep_Action()
{
    printTermTest(*this, kRandomJeopardy);
}

void frmBuild::cmdGlossary_Action()
{
    useDefaultTitle(*this, kGlossaryTitle);
    rs = TermsTable::glossary(MOX5D);
    const bool numbered = chkNumbered()->isChecked();
    printEntries(
        *this, kGlossaryTitle, kGlossaryReserveLines,
        [this, numbered] {
            const QString entry = txtTerms()->text() + QStringLiteral("  -  ") + txtDef()->text();
            return numbered ? txtN()->text() + QStringLiteral(") ") + entry : entry;
        },
        false);
}
