#pragma once

#include <QStringList>

class PushButton;

// A button captioned "Help" that reads instructions aloud and then reads "Stop" until it is
// pushed again, which cuts the speech off. The caption is the button's whole state: nothing
// reports the end of the speech, so it reads "Stop" until pushed. Any other caption (in any
// letter case) does nothing.
void toggleSpokenHelp(PushButton *button, const QStringList &texts);
