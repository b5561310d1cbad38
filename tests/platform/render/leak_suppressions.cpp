// Under the address sanitizer: system libraries that SDL loads for a window
// (D-Bus, Mesa's software GL and its LLVM) keep small allocations until the
// process ends, which the leak checker would report as ours. They are left out
// by library name; everything of the game's own is still checked.

extern "C" {

const char* __lsan_default_suppressions() {  // NOLINT: the sanitizer's hook
    return "leak:libdbus-1.so\n"
           "leak:libLLVM\n"
           "leak:swrast_dri.so\n"
           "leak:libgallium\n"
           "leak:libGLX_mesa.so\n"
           "leak:libglapi.so\n";
}
}
