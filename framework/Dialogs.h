// Message boxes: modal, returning when closed with the button's modal result.
//
// Tests install a DialogResponder: while it lives no box opens; each box is
// recorded (text and kind) and answered at once.
#pragma once

#include "AnsiString.h"
#include "Controls.h"
#include "Set.h"

#include <functional>
#include <vector>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };
using TMsgDlgButtons = Set<TMsgDlgBtn>;

// Returns the modal result of the button that closed the box (the first
// button's for the close box).
int MessageDlg(const AnsiString& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
// A plain box with an OK button; its kind is mtCustom.
void ShowMessage(const AnsiString& message);

struct DialogRecord {
    AnsiString text;
    TMsgDlgType kind;
    TMsgDlgButtons buttons;
};

class DialogResponder {
public:
    // Every box is answered with `answer`.
    explicit DialogResponder(int AAnswer = mrOk);
    ~DialogResponder();
    DialogResponder(const DialogResponder&) = delete;

    std::vector<DialogRecord> shown;
    int answer;
    // Runs while the box would be open, before it is answered.
    std::function<void(const DialogRecord&)> onShow;

    int respond(const DialogRecord& record);

private:
    DialogResponder* previous_;
};
