#include "MessageService.h"

#include <QApplication>
#include <QMessageBox>

namespace {

class MessageBoxes : public MessageService
{
public:
    void message(const QString &text) override
    {
        QMessageBox box(QMessageBox::NoIcon, programTitle(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    bool askYesNo(const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, programTitle(), text,
                        QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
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
