// The on-screen keyboard: up to 32 letter keys drawn on a panel of the
// exercise window, either the whole Polish alphabet in two rows (the 24 basic
// letters above, the 8 letters with diacritics each under its base letter) or
// the letters of a key list packed into one row.
//
// It is not a control: it puts frames and letters on the panel it is given
// and talks back only by clicking the window's three hidden notifier buttons
// (a key was chosen, a key was clicked with the mouse, the keyboard gives up
// the focus). One key is always selected; its thicker frame is bright while
// the keyboard has the focus.
#pragma once

#include "AnsiString.h"
#include "Color.h"
#include "Controls.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <array>

class TKbdPanel {
public:
    static constexpr int SlotCount = 32;
    static constexpr int TableRows = 2;

    TKbdPanel(TPanel* AParent, TButton* APressNotifier, TButton* AActiveNotifier, TButton* AEscapeNotifier);
    ~TKbdPanel();
    TKbdPanel(const TKbdPanel&) = delete;
    TKbdPanel& operator=(const TKbdPanel&) = delete;

    // Sizes keys, pens and letters from the parent's current size.
    void setupKeys();
    // Null: the full two-row table. Otherwise a list such as " a; b,2 c; ":
    // a letter after a blank and before ";" shows once, before "," as many
    // times as the number after the comma says; keys stand in table order.
    void setKeys(const char* list, bool resize);
    void keyDown(TObject* sender, WORD& key, TShiftState shift);
    void keyUp(TObject* sender, WORD& key, TShiftState shift);
    // The selected key's lower-case letter, "" when that key is hidden.
    AnsiString selectedLetter() const;
    void activate();
    void deactivate();
    void setMouseLocked(bool locked) { mouseLocked = locked; }
    // The parent height at which a key becomes about 0.94 of its width tall.
    float preferredHeight() const;
    // Pixels that n keys take side by side with the current spacing.
    int widthOfKeys(int n) const;
    void KeyMouseDown(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);

    // Read by the window and by tests.
    int getSelectedKey() const { return selectedKey; }
    int getKeysInUse() const { return keysInUse; }
    int getRows() const { return rows; }
    float getColumns() const { return columns; }
    float getKeyX(int slot) const { return keyX[slot]; }
    int getKeyRow(int slot) const { return keyRow[slot]; }
    int getFontSize() const { return fontSize; }
    bool isActive() const { return active; }
    TShape* frame(int slot) const { return shapes[slot]; }
    TLabel* letter(int slot) const { return labels[slot]; }

    // The key table: letter (lower case) and table column of each entry;
    // entries 0 to 23 form row 0, 24 to 31 row 1 under their base letters.
    static unsigned char tableLetter(int entry);
    static int tableRow(int entry) { return entry < 24 ? 0 : 1; }
    static int tableColumn(int entry);

private:
    void computeLayout();
    void placeKeys();
    bool slotHidden(int slot) const { return !shapes[slot]->Visible; }
    // The selection for a move to row t: the key of the same table column,
    // else the nearest one; false when row t shows no key.
    bool selectInRow(int t);

    TPanel* parent;
    TButton* pressNotifier;
    TButton* escapeNotifier;
    TButton* activeNotifier;
    TColor parentColor;
    std::array<TShape*, SlotCount> shapes{};
    std::array<TLabel*, SlotCount> labels{};
    float rowHeight = 0;
    float colWidth = 0;
    float columns = 0;
    float widestRow = 0;
    std::array<float, TableRows> rowWidths{};
    std::array<float, SlotCount> keyX{};
    int keyH = 0, keyW = 0;
    int fontSize = 24;
    int pen = 0, selPen = 0;
    int rows = TableRows;
    std::array<int, SlotCount> keyRow{};
    int keysInUse = SlotCount;
    int selectedKey = 0;
    bool active = false;
    bool mouseLocked = false;
    bool listMode = false;
    bool keyDownGuard = false;
};
