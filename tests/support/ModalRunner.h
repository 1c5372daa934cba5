// Modal forms under a test's script. A modal form runs its own event loop, so
// a test acts inside it: the script's step runs once per turn of that loop
// (from a zero-delay Qt timer, which also turns in a message box opened from
// the form, and which the timers' manual-ticks switch leaves alone) until the
// form has a ModalResult. A form still open after maxSteps steps is a
// failure, and the runner closes it, so that a test never hangs on a dialog
// its script failed to close.
#pragma once

#include <functional>
#include <vector>

class TForm;

// Runs form->ShowModal() with `step` acting inside its loop; returns
// ShowModal's result.
int RunModal(TForm* form, std::function<void()> step, int maxSteps = 2000);

// The same for a form that `open` makes and shows modally itself (a dialog
// built inside the call under test), found as the active modal form; `step`
// gets that form. Returns what `open` returns.
int RunModalOpenedBy(std::function<int()> open, std::function<void(TForm*)> step, int maxSteps = 2000);

// A script of steps, one per call, doing nothing once all have run: a step
// function for the runners whose last step is meant to close the form.
std::function<void()> Steps(std::vector<std::function<void()>> steps);
