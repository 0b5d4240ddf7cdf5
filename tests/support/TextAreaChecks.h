#pragma once

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

// `area` is on show with its text wrapped at its width: no scroll bar to the side, and every
// laid-out line as narrow as the area.
inline void expectWrapped(const QPlainTextEdit *area)
{
    QVERIFY(area->isVisible());
    QVERIFY(!area->toPlainText().isEmpty());
    QVERIFY(!area->horizontalScrollBar()->isVisible());
    const int width = area->viewport()->width();
    int lines = 0;
    for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        QVERIFY(layout);
        for (int i = 0; i < layout->lineCount(); ++i) {
            QVERIFY2(layout->lineAt(i).naturalTextWidth() <= width, qPrintable(block.text()));
            ++lines;
        }
    }
    // The text needs more lines than it has paragraphs: it did wrap.
    QVERIFY(lines > area->document()->blockCount());
}
