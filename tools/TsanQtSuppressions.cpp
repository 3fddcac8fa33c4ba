// Linked into every program of the thread-sanitizer build. Qt's libraries
// are not built with the sanitizer: what they do inside (their thread pool,
// their own locks and atomics) is invisible to it, so the memory they
// allocate and free through it looks unguarded and is reported although Qt
// orders it. The sanitizer is told to leave the calls from those libraries
// alone; every access of the program's own code stays checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so.6\n"
           "called_from_lib:libQt6Gui.so.6\n"
           "called_from_lib:libQt6Widgets.so.6\n"
           "called_from_lib:libQt6Test.so.6\n";
}
