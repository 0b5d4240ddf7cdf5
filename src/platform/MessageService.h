#pragma once

#include "Service.h"

#include <QString>

// Message boxes. Texts are shown as plain text, never as rich text.
class MessageService : public Service<MessageService>
{
public:
    virtual ~MessageService() = default;
    virtual void message(const QString &text) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
};

// The title of the program's message boxes and dialogs of its own.
QString programTitle();

void MsgBox(const QString &text);
bool AskYesNo(const QString &text);
