// Linked into every program of a sanitized build.

// Mesa keeps a few blocks for the life of its driver. Were the driver unloaded, they would read as
// leaks, with no library's name left to tell them from ours.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}

// Where there is no session bus, D-Bus loses a buffer in looking for one as SDL opens its video.
// Quitting SDL does not give it back, and nothing of ours can.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

// The address sanitizer of GCC 13 and older intercepts __tls_get_addr and, when a thread's dynamic
// TLS block lands at one particular offset, takes the block for an old glibc's header. The leak
// checker's tracer then reads through a wild address and dies with signal 11 after the program has
// ended well. Where blocks land shifts with the program's path and environment, so the fault looks
// like chance. Leaving the call alone is the runtime's own remedy; leak checking stays on. This can
// go once the build's compiler is GCC 14 or newer. ASAN_OPTIONS, when set, still has the last word.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
