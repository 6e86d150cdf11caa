// Linked into every program of a sanitized build.

// Mesa keeps a few blocks for the life of its driver. Were the driver unloaded, they would read as
// leaks, with no library's name left to tell them from ours.
extern "C" __attribute__((visibility("default"))) int dlclose(void*) {
    return 0;
}
