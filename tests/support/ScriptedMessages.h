#pragma once

#include "MessageService.h"

#include <QList>
#include <QStringList>

// Records every message and question and answers the questions from a script (Yes when
// the script has run out). Installs itself for its lifetime.
class ScriptedMessages : public MessageService
{
public:
    ScriptedMessages() { install(this); }
    ~ScriptedMessages() override { install(nullptr); }

    void message(const QString &text) override { shown << text; }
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
    QStringList asked;
    QList<bool> answers;
};
