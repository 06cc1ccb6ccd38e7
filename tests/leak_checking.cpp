// In the sanitizers' build only, this goes into whatever uses the desktop, so that a leak reported is the game's own.

/// What the graphics driver keeps in its static variables would look lost once SDL had unloaded it.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// SDL's connection to the desktop leaves a buffer behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

/// GCC 12's leak checker guesses the size of a loaded library's thread-local data, and crashes when it guesses wrong.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
