// Linked into sanitized test programs. The OpenGL driver keeps some memory for good and points to it from its own
// globals; once it is unloaded, LeakSanitizer would take that memory for ours and could not name its owner.
extern "C" int dlclose(void*) {
    return 0;
}

// SDL opens the desktop's message bus while it looks for a display, and that library too keeps its data for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
