#pragma once

// The wait cursor over every window of the program while the GUI thread waits for
// something outside it (another program's lock on the database, say). Shown and hidden in
// pairs; on any other thread, or without a GUI, both do nothing. Qt hands the cursor to the
// window system as it is set, so it shows though the thread does not return to the event
// loop meanwhile (which would run other work in the middle of the wait).
namespace WaitCursor {
void show();
void hide();
// Whether the wait cursor is shown for a wait; may be asked from any thread.
bool isShown();
} // namespace WaitCursor
