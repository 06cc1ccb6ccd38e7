// Linked into the game in the sanitizers' build only, so that a leak reported at its end is its own.

/// What the graphics driver keeps in its static variables would look lost once SDL had unloaded it.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// SDL's connection to the desktop leaves a buffer behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
