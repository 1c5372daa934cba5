// The on-screen keyboard's key list over arbitrary text, as the window sets
// it (with the parent resized), followed by a walk over the keys with the
// arrow keys, checked at every step. The keyboard promises that the visible keys are the first
// keysInUse of the 32 slots, at most one row wide per 24 keys, and that the
// selection stays on a visible key whenever there is one.
#include "FuzzTarget.h"

#include "Forms.h"
#include "TKbdPanel.h"

#include <memory>
#include <string>

namespace {

struct Window {
    Window() : form(nullptr) {
        form.SetBounds(0, 0, 1000, 300);
        panel = new TPanel(&form);
        panel->Parent = &form;
        for (TButton*& button : notifiers) {
            button = new TButton(&form);
            button->Parent = &form;
            button->Visible = false;
        }
        keyboard = std::make_unique<TKbdPanel>(panel, notifiers[0], notifiers[1], notifiers[2]);
    }

    TForm form;
    TPanel* panel;
    TButton* notifiers[3];
    std::unique_ptr<TKbdPanel> keyboard;
};

// Right after a key list, a keyboard without keys selects the last slot;
// arrow keys may then move the selection over the hidden slots.
void checkKeys(const TKbdPanel& keyboard, bool listJustSet) {
    const int inUse = keyboard.getKeysInUse();
    FUZZ_CHECK(inUse >= 0 && inUse <= TKbdPanel::SlotCount);
    for (int slot = 0; slot < TKbdPanel::SlotCount; ++slot) {
        FUZZ_CHECK(keyboard.frame(slot)->Visible == (slot < inUse));
        FUZZ_CHECK(keyboard.letter(slot)->Visible == (slot < inUse));
    }
    FUZZ_CHECK(keyboard.getRows() == (inUse > 24 ? 2 : 1));
    const int selected = keyboard.getSelectedKey();
    FUZZ_CHECK(inUse > 0 ? selected >= 0 && selected < inUse : !listJustSet || selected == TKbdPanel::SlotCount - 1);
    FUZZ_CHECK(keyboard.selectedLetter().IsEmpty() == (inUse == 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    // The window outlives the inputs, as the exercise window outlives its
    // tasks; each input starts from the same parent size.
    static Window window;
    window.panel->SetBounds(20, 30, 960, 100);
    TKbdPanel& keyboard = *window.keyboard;

    const std::string list(reinterpret_cast<const char*>(data), size);  // ends at its first NUL, as a C text does
    keyboard.setKeys(list.c_str(), true);
    checkKeys(keyboard, /*listJustSet=*/true);
    keyboard.activate();
    // Along the row to its end, down, back along the row, up.
    for (WORD key : {VK_RIGHT, VK_DOWN, VK_LEFT, VK_UP}) {
        for (int step = 0; step < TKbdPanel::SlotCount; ++step) {
            const int before = keyboard.getSelectedKey();
            WORD code = key;
            keyboard.keyDown(nullptr, code, {});
            keyboard.keyUp(nullptr, code, {});
            checkKeys(keyboard, /*listJustSet=*/false);
            if (keyboard.getSelectedKey() == before || key == VK_DOWN || key == VK_UP) break;
        }
    }
    return 0;
}
