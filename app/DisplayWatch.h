// Opening the display. The application object opens it as it is made, and
// when it cannot, Qt prints a few lines of its own (one suggesting to
// reinstall the program) and aborts, leaving a core file. While the watch
// is on, Qt's messages are held back: a fatal one ends the program with one
// line, "wexel: cannot open the display: <the reason>", and exit status 1.
// Once the display is open, the held messages go out as they came.
#pragma once

namespace wexel {

// Before the application object is made.
void BeginDisplayWatch();
// Once it has been made.
void EndDisplayWatch();

} // namespace wexel
