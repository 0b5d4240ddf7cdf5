// Renders the user guide from its Markdown source into a PDF:
//   userguide <guide.md> <output.pdf>
// Pictures named in the guide are found relative to the guide's folder and scaled down to
// the width of the page.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>

namespace {

// The text area of an A4 page with 20 mm margins, in the document's units (1/96 inch).
const QSizeF kPage(170.0 / 25.4 * 96.0, 257.0 / 25.4 * 96.0);

void fail(const QString &message)
{
    std::fprintf(stderr, "userguide: %s\n", qUtf8Printable(message));
}

// Fits every picture to the page width, keeping its proportions. Returns the names of the
// pictures that could not be loaded.
QStringList fitPictures(QTextDocument &doc)
{
    QStringList missing;
    const qreal maxWidth = kPage.width() - 2 * doc.documentMargin();
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QVariant resource
                = doc.resource(QTextDocument::ImageResource, QUrl(format.name()));
            const QImage image = resource.value<QImage>();
            if (image.isNull()) {
                missing << format.name();
                continue;
            }
            const qreal width = qMin<qreal>(image.width(), maxWidth);
            format.setWidth(width);
            format.setHeight(image.height() * width / image.width());
            QTextCursor cursor(&doc);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return missing;
}

} // namespace

int main(int argc, char **argv)
{
    // Drawn without a display, whatever the build machine has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        fail(QStringLiteral("usage: userguide <guide.md> <output.pdf>"));
        return 2;
    }
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(args.at(1)));
        return 1;
    }

    QTextDocument doc;
    doc.setBaseUrl(QUrl::fromLocalFile(QFileInfo(args.at(1)).absolutePath() + u'/'));
    doc.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 11));
    doc.setMarkdown(QString::fromUtf8(source.readAll()));
    doc.setPageSize(kPage);
    const QStringList missing = fitPictures(doc);
    if (!missing.isEmpty()) {
        fail(QStringLiteral("pictures not found: %1").arg(missing.join(QStringLiteral(", "))));
        return 1;
    }

    QPdfWriter pdf(args.at(2));
    pdf.setTitle(QStringLiteral("Tarnwick User Guide"));
    pdf.setCreator(QStringLiteral("Marrowdale Learning Systems"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    doc.print(&pdf);
    if (!QFileInfo(args.at(2)).size()) {
        fail(QStringLiteral("cannot write %1").arg(args.at(2)));
        return 1;
    }
    return 0;
}
