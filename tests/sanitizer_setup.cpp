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
