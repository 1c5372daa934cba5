// The test kit's one export: the module copy's clock, random generator,
// program directory and timers, for tests that drive whole trainings through
// the exports without waiting on real time. Built only into the test kit
// library.
#include "ZolTestKit.h"

#include "DateTime.h"
#include "ExtCtrls.h"
#include "FileSystem.h"
#include "Forms.h"
#include "Random.h"
#include "TKolvarieDremataMainForm.h"

#include <cstring>

namespace {

// Gives null both when the window doesn't exist and when it exists but is neither visible nor
// modal, so callers need a single check.
TKolvarieDremataMainForm* shownWindow() {
    TKolvarieDremataMainForm* window = KolvarieDremataMainForm;
    return window && (window->Visible || window->Modal()) ? window : nullptr;
}

void useClock(double now) { SetClock(now); }

void manualTicks(int on) { TTimer::SetManualTicks(on != 0); }

int taskState() {
    TKolvarieDremataMainForm* window = shownWindow();
    return window ? window->scenario.exercise.state : -1;
}

// The clock moves first, so the tick handler already sees the new second; it moves even with no
// window shown. The state is looked up afresh afterwards, giving -1 if the tick hid the window.
int tick() {
    AdvanceClock(1.0 / SecsPerDay);
    if (TKolvarieDremataMainForm* window = shownWindow()) window->TimerSec->Tick();
    return taskState();
}

int cells(char* out, int size) {
    TKolvarieDremataMainForm* window = shownWindow();
    int count = 0;
    // Stops at the first null control or after 16; with no window the count stays 0 and the text
    // is empty.
    for (int c = 0; window && c < 16 && window->controls[c]; ++c) {
        AnsiString letter = window->controls[c]->Caption;
        // AnsiString counts from 1.
        if (out && count + 1 < size) out[count] = letter.IsEmpty() ? ' ' : letter[1];
        ++count;
    }
    // The return value is the full count even when the text is cut: 10 cells with size 8 store 7
    // letters, the NUL at index 7, and return 10.
    if (out && size > 0) out[count < size ? count : size - 1] = '\0';
    return count;
}

// With no window, out is left untouched.
int answer(char* out, int size) {
    TKolvarieDremataMainForm* window = shownWindow();
    if (!window) return -1;
    AnsiString word = window->scenario.exercise.getAnswer(0);
    if (out && size > 0) {
        int n = word.Length() < size ? word.Length() : size - 1;
        std::memcpy(out, word.c_str(), static_cast<std::size_t>(n));
        out[n] = '\0';
    }
    return word.Length();
}

void seed(unsigned value) { crt::srand(value); }

void setProgramDirectory(const char* dir) { SetProgramDirectory(dir ? dir : ""); }

void* application() { return Forms::Application; }

void* screen() { return Forms::Screen; }

// Designated initializers must keep the member order of ZolTestKit.
const ZolTestKit kit = {
    .version = ZolTestKitVersion,
    .useClock = useClock,
    .manualTicks = manualTicks,
    .tick = tick,
    .taskState = taskState,
    .cells = cells,
    .answer = answer,
    .seed = seed,
    .setProgramDirectory = setProgramDirectory,
    .application = application,
    .screen = screen,
};

}  // namespace

const ZolTestKit* zol_testkit() { return &kit; }
