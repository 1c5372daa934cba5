// The test build of the module (zol_KolvarieDremata_testkit) exports one name
// more than the shipped library: zol_testkit, a table of functions that reach
// the module's own framework copy. A host cannot reach it otherwise: the
// clock, the random generator, the program directory and the timers a test
// needs to control are globals of the copy inside the library. The shipped
// library carries none of this.
#pragma once

struct ZolTestKit {
    // Raised when a function is added or changes its meaning.
    int version;
    // The module's clock stands at `now` (days, as TDateTime) from here on.
    void (*useClock)(double now);
    // On: the module's timers fire only through tick(), never on their own.
    void (*manualTicks)(int on);
    // Advances the module's clock by one second and gives the exercise
    // window one tick of its second timer; the task state after it.
    int (*tick)();
    // The exercise window's task state, -1 while no window is shown.
    int (*taskState)();
    // Copies the letters of the first row of cells (code page 1250, a blank
    // for an empty cell) with a closing NUL; the number of cells.
    int (*cells)(char* out, int size);
    // Copies the task's first answer word (code page 1250) with a closing
    // NUL; its length, -1 while no window is shown.
    int (*answer)(char* out, int size);
    // Seeds the module's pseudo-random generator.
    void (*seed)(unsigned value);
    // The folder the module takes for the host program's (archive, log).
    void (*setProgramDirectory)(const char* dir);
    // The framework objects in force inside the module.
    void* (*application)();
    void* (*screen)();
};

inline constexpr int ZolTestKitVersion = 1;

extern "C" __attribute__((visibility("default"))) const ZolTestKit* zol_testkit();
