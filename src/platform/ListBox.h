#pragma once

#include <QDropEvent>
#include <QListWidget>
#include <QMimeData>

// A list of rows. Change tells that the selection changed, by the user or by code.
class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget *parent = nullptr) : QListWidget(parent)
    {
        connect(this, &QListWidget::itemSelectionChanged, this, &ListBox::Change);
    }

    // From now on the list takes text dropped on it, and tells it with DropObject.
    void AcceptTextDrop()
    {
        setAcceptDrops(true);
        viewport()->setAcceptDrops(true);
        setDropIndicatorShown(false);
    }

Q_SIGNALS:
    void Change();
    // `action` is 1 for a copy, 2 for a move, 3 for a link.
    void DropObject(const QString &item, int action);

protected:
    // Only text is taken, and the list itself never changes: what a drop does is its
    // handler's business.
    void dragEnterEvent(QDragEnterEvent *event) override { takeText(event); }
    void dragMoveEvent(QDragMoveEvent *event) override { takeText(event); }
    void dropEvent(QDropEvent *event) override
    {
        if (!takeText(event))
            return;
        const Qt::DropAction action = event->dropAction();
        Q_EMIT DropObject(event->mimeData()->text(),
                          action == Qt::LinkAction       ? 3
                              : action == Qt::MoveAction ? 2
                                                         : 1);
    }

private:
    static bool takeText(QDropEvent *event)
    {
        if (!event->mimeData()->hasText()) {
            event->ignore();
            return false;
        }
        event->acceptProposedAction();
        return true;
    }
};
