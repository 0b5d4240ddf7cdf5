#pragma once

#include "MessageService.h"

#include <QList>
#include <QStringList>

#include <functional>

// Records every message and question and answers the questions from a script (Yes when
// the script has run out). Installs itself for its lifetime.
class ScriptedMessages : public MessageService
{
public:
    ScriptedMessages() { install(this); }
    ~ScriptedMessages() override { install(nullptr); }

    void message(const QString &text) override
    {
        shown << text;
        if (whileShown)
            whileShown(text);
    }
    bool askYesNo(const QString &text) override
    {
        asked << text;
        return answers.isEmpty() ? true : answers.takeFirst();
    }

    void reset()
    {
        shown.clear();
        asked.clear();
        answers.clear();
    }

    QStringList shown;
    // Runs while a message is up, as a timer or the user might act meanwhile.
    std::function<void(const QString &text)> whileShown;
    QStringList asked;
    QList<bool> answers;
};
