#include "MessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The window that a box belongs to, so that the window manager keeps the box in front of it
// and centres it there. The active window is not always known: before the window manager has
// activated the first window, or while another program has the focus, there is none, and a box
// of its own would go under a window that stays on top. Then a window on show takes the box,
// one that stays on top first.
QWidget *boxParent()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *shown = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || window->windowType() == Qt::Popup
            || window->windowType() == Qt::ToolTip)
            continue;
        if (window->windowFlags() & Qt::WindowStaysOnTopHint)
            return window;
        if (!shown)
            shown = window;
    }
    return shown;
}

class MessageBoxes : public MessageService
{
public:
    void message(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok, boxParent());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    bool askYesNo(const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, programTitle(), text,
                        QMessageBox::Yes | QMessageBox::No, boxParent());
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
};

} // namespace

template<>
MessageService &Service<MessageService>::realInstance()
{
    static MessageBoxes boxes;
    return boxes;
}

QString programTitle()
{
    return QStringLiteral("Tarnwick");
}

void MsgBox(const QString &text)
{
    MessageService::current().message(text);
}

bool AskYesNo(const QString &text)
{
    return MessageService::current().askYesNo(text);
}
