#include "frmBuild.h"

#include "PictureFile.h"
#include "PrintFrame.h"
#include "TextField.h"
#include "frmMain.h"

#include <QImage>

// The questions with their pictures: each question with its four options and, below them,
// the picture it names. A question goes to a new page whole, measured with its picture, and
// a later page is titled with the chapter of the question that opens it.

namespace {

constexpr qreal kLeftMargin = 50;
// Line heights below a picture before the next question.
constexpr int kLinesBelowPicture = 3;

// The question's picture as the test window finds it, from the user's "Pictures" folder
// first; null when it names none or the file cannot be read as a picture.
QImage questionPicture(const RecordSet &question)
{
    return PictureFile::read(QStringLiteral("Pictures"), question.Field(QStringLiteral("Picture")));
}

// A picture's size on the page: a pixel to a point, shrunk with its proportions kept when it
// is wider than the lines (`width`) or taller than `room`.
QSizeF printedSize(const QImage &picture, qreal width, qreal room)
{
    const QSizeF size = picture.size();
    const qreal scale = qMin(1.0, qMin(width / size.width(), qMax(room, 1.0) / size.height()));
    return size * scale;
}

} // namespace

void frmBuild::cmdPrintPictures_Action()
{
    const frmMain::PrintSet set;
    frmMain *testWindow = set.window();
    const PrintSettings settings = PrintSettings::of(*this);
    const std::unique_ptr<PrintRun> run = PrintRun::begin(
        QStringLiteral("Print Questions With Images"), settings,
        Furniture{kLeftMargin, testWindow->txtP(), false}, testWindow->rs.RecordCount());
    if (!run)
        return;
    ItemPages items(*run, testWindow->txtN(), settings.typeface);
    PrinterGraphics &page = items.page();
    const bool done = displayWalk(*run, [&](const RecordSet &question, int) {
        items.next();
        // The block is measured at the body size, the first question's as well.
        page.setTextSize(settings.printSize);
        const QString first = testWindow->txtN()->text() + QStringLiteral(") ")
            + question.Field(QStringLiteral("Question"));
        QStringList options;
        for (int option = 0; option < 4; ++option)
            options << optionLine(question, option);

        qreal block = page.StringHeight(first, items.width()) + 2 * page.TextHeight();
        for (const QString &option : options)
            block += page.StringHeight(option, items.width());
        const QImage picture = questionPicture(question);
        QSizeF pictureSize;
        if (!picture.isNull()) {
            // No taller than lets the whole question fit the body of a fresh page.
            const qreal below = kLinesBelowPicture * page.TextHeight();
            pictureSize
                = printedSize(picture, items.width(), run->bodyBottom() - kBodyTop - block - below);
            block += pictureSize.height() + below;
        }
        items.fit(block, question.Field(QStringLiteral("Chapter")), settings.printSize);

        items.line(first, 1);
        for (int option = 0; option < 4; ++option)
            items.line(options.at(option), option == 3 ? 1 : 0);
        if (!picture.isNull()) {
            page.DrawPicture(picture, kLeftMargin, items.y(), pictureSize.width(),
                             pictureSize.height());
            items.advance(pictureSize.height() + kLinesBelowPicture * page.TextHeight());
        }
    });
    if (done)
        run->finish();
}
