/*
 * Queues the texts or silences them, depending on the button's caption, then swaps the caption.
 */
#include "SpokenHelp.h"

#include "PushButton.h"
#include "SpeechService.h"

void toggleSpokenHelp(PushButton *button, const QStringList &texts)
{
    const QString help = QStringLiteral("Help");
    const QString stop = QStringLiteral("Stop");
    const QString caption = button->text();
    if (caption.compare(help, Qt::CaseInsensitive) == 0) {
        for (const QString &text : texts)
            SpeechService::current().speak(text, false);
        button->setText(stop);
    } else if (caption.compare(stop, Qt::CaseInsensitive) == 0) {
        // SpeechQueue stops the engine and clears its queue, then drops the blank itself unspoken.
        SpeechService::current().speak(QStringLiteral(" "), true);
        button->setText(help);
    }
}
