/*
 * Draws a letter keyboard on a given panel from a fixed pool of shape and label pairs, showing
 * either the full table or the keys a list asks for. New keys pass through three stages in order:
 * computeLayout places them in units of one key, setupKeys turns the units into pixels and fits a
 * common font size, and placeKeys sets bounds and frames. Arrow keys and the mouse change
 * selectedKey and need the last stage alone. Presses, mouse hits and moves off the bottom are
 * reported by clicking three buttons supplied from outside.
 */
#include "TKbdPanel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

// Compiled to code page 1250, one byte a letter.
constexpr char TableLetters[] = "abcdefghijklłmnoprstuwyząćęńóśźż";
// The extra one is the terminating zero. An encoding with two bytes for an accented letter, such
// as UTF-8, fails here rather than shifting the table.
static_assert(sizeof(TableLetters) == TKbdPanel::SlotCount + 1, "the key table is one byte a letter");
// Table column of the row-1 keys: the row-0 key each stands under.
constexpr int LowerRowColumns[] = {0, 2, 4, 14, 15, 18, 22, 23};

constexpr TColor KeyFace = static_cast<TColor>(0xEEFCFF);
constexpr TColor KeyFrame = static_cast<TColor>(0x2B5500);
constexpr TColor SelectedActiveFrame = static_cast<TColor>(0x30E8FF);
constexpr TColor SelectedInactiveFrame = static_cast<TColor>(0x308080);

// The number written at `text`, read as "%d" reads it (leading blanks, a
// sign, digits), or -1 when there is none. No count is needed beyond the
// slots, so a long number stops growing there instead of overflowing; a
// negative count shows no copy.
int readCount(const char* text) {
    while (std::isspace(static_cast<unsigned char>(*text))) ++text;
    // "-3" ends as 0 and "150" as 32: the value runs 1, 15, then min(150, 32), and stays there for
    // further digits.
    bool negative = false;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    if (!std::isdigit(static_cast<unsigned char>(*text))) return -1;
    int value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        value = std::min(value * 10 + (*text - '0'), TKbdPanel::SlotCount);
    return negative ? 0 : value;
}

// How many keys letter x gets from the lower-cased list.
int copiesOf(const AnsiString& list, unsigned char x) {
    const char letter = static_cast<char>(x);
    // An entry needs a blank before its letter, the first one too. In " a; b,3" the letter a gets
    // one key and b three; a letter followed by a comma but no number gets one, and a letter not
    // listed gets none.
    if (list.Pos(AnsiString(" ") + AnsiString(letter) + ";") > 0) return 1;
    const int at = list.Pos(AnsiString(" ") + AnsiString(letter) + ",");
    if (at == 0) return 0;
    const int count = readCount(list.c_str() + at + 2);  // after blank, letter and comma
    return count < 0 ? 1 : count;
}

}  // namespace

unsigned char TKbdPanel::tableLetter(int entry) { return static_cast<unsigned char>(TableLetters[entry]); }

// Entry 27, the fourth of the lower row, gets column 14 and so stands under entry 14.
int TKbdPanel::tableColumn(int entry) { return entry < 24 ? entry : LowerRowColumns[entry - 24]; }

TKbdPanel::TKbdPanel(TPanel* AParent, TButton* APressNotifier, TButton* AActiveNotifier, TButton* AEscapeNotifier)
    : parent(AParent),
      pressNotifier(APressNotifier),
      escapeNotifier(AEscapeNotifier),
      activeNotifier(AActiveNotifier),
      parentColor(AParent->Color) {
    // The pairs get the panel's owner as theirs, yet the destructor deletes them, so this object
    // has to be destroyed before that owner frees its components.
    TComponent* owner = parent->Owner;
    for (int i = 0; i < SlotCount; ++i) {
        shapes[i] = new TShape(owner);
        shapes[i]->Parent = parent;
        shapes[i]->OnMouseDown = Closure(this, &TKbdPanel::KeyMouseDown);
        labels[i] = new TLabel(owner);
        labels[i]->Parent = parent;
        // The label lies over the middle of its shape, so both need the handler for the whole key
        // to react.
        labels[i]->OnMouseDown = Closure(this, &TKbdPanel::KeyMouseDown);
        labels[i]->Caption = AnsiString(static_cast<char>(tableLetter(i)));
    }
    computeLayout();
    setupKeys();
}

TKbdPanel::~TKbdPanel() {
    for (int i = 0; i < SlotCount; ++i) {
        delete labels[i];
        delete shapes[i];
    }
}

void TKbdPanel::computeLayout() {
    rowWidths.fill(0);
    if (!listMode) {
        rows = TableRows;
        keysInUse = SlotCount;
        for (int i = 0; i < SlotCount; ++i) {
            const int row = tableRow(i);
            keyRow[i] = row;
            // A lower key reads the position of the upper key it stands under, so the upper row
            // has to come first in the table.
            float x = row == 0 ? static_cast<float>(tableColumn(i)) : keyX[tableColumn(i)];
            // Slide right by half keys past any earlier key of the row it would lie on.
            for (int j = 0; j < i; ++j) {
                if (keyRow[j] == row && keyX[j] <= x && x < keyX[j] + 1) {
                    x += 0.5f;
                    // Starts the scan again from the first key, since the slide may have moved
                    // this one onto a key already checked. A key wanting 2 where another stands at
                    // 2 tries 2.5, still on it, and settles at 3.
                    j = -1;
                }
            }
            keyX[i] = x;
            rowWidths[row] = std::max(rowWidths[row], x + 1);
        }
        widestRow = *std::max_element(rowWidths.begin(), rowWidths.end());
        // Set in table mode alone. A list layout divides by it, so the full table has to be laid
        // out once before any list.
        columns = widestRow;
        return;
    }
    // The columns stay those of the full table, so a list keeps the key size
    // of the full keyboard; 25 and more keys only make the rows lower.
    rows = static_cast<int>(keysInUse / columns);
    // With 24 columns, 24 keys give one row and 25 give two. No keys at all still give one row,
    // because setupKeys divides by the number of rows.
    if (rows == 0 || keysInUse > rows * columns) ++rows;
    for (int i = 0; i < SlotCount; ++i) {
        keyRow[i] = 0;
        keyX[i] = rowWidths[0];
        if (!slotHidden(i)) rowWidths[0] += 1;
    }
    widestRow = *std::max_element(rowWidths.begin(), rowWidths.end());
}

void TKbdPanel::setupKeys() {
    parent->BevelInner = bvNone;
    parent->BevelOuter = bvNone;
    parent->Caption = "";
    parent->Color = parentColor;
    // An integer division: a row takes whole pixels, a column (of a float
    // count) may take a fraction of one.
    rowHeight = static_cast<float>(parent->Height / rows);
    keyH = static_cast<int>(0.88 * rowHeight);
    colWidth = static_cast<float>(parent->Width) / columns;
    keyW = static_cast<int>(0.91 * colWidth);
    // Starts from the top at each setup, so the letters can grow again after the panel has been
    // enlarged.
    fontSize = 24;
    const float penByWidth = 0.09 * colWidth, penByHeight = 0.12 * rowHeight;
    const float selByWidth = 0.13 * colWidth, selByHeight = 0.18 * rowHeight;
    // The thinner candidate wins, so frames suit narrow and low keys alike. With columns of 40 and
    // rows of 50 pixels, pen is 3 (from 3.6 and 6) and selPen 5 (from 5.2 and 9).
    pen = static_cast<int>(std::min(penByWidth, penByHeight));
    selPen = static_cast<int>(std::min(selByWidth, selByHeight));
    // The fitting below reads shape sizes and pen widths, which this call sets. The second call,
    // after the loop, gives all labels the final size and centres them again.
    placeKeys();
    for (int i = 0; i < SlotCount; ++i) {
        TShape* shape = shapes[i];
        TLabel* label = labels[i];
        shape->Brush->Color = KeyFace;
        shape->Shape = stRectangle;
        label->AutoSize = true;
        label->Font->Name = "Verdana";
        label->Font->Size = fontSize;
        // The size carries from key to key, so it ends at the largest size at
        // which every letter fits; it never goes below 1 point.
        auto fits = [&] {
            // The frame is counted at full pen width on both sides. Hidden slots are fitted too,
            // with the captions they last had.
            const int inner = 2 * shape->Pen->Width;
            return shape->Width - inner >= label->Width && shape->Height - inner >= label->Height + 2;
        };
        while (label->Font->Size > 1 && !fits()) label->Font->Size = label->Font->Size - 1;
        fontSize = label->Font->Size;
        label->Color = KeyFace;
        label->Font->Color = clBlack;
        label->ParentColor = false;
        label->ParentFont = false;
        label->BringToFront();
    }
    placeKeys();
}

void TKbdPanel::placeKeys() {
    for (int i = 0; i < SlotCount; ++i) {
        TShape* shape = shapes[i];
        const bool selected = i == selectedKey;
        const int p = selected ? selPen : pen;
        // The selected key grows outwards by the extra pen width, so the room inside its frame
        // stays at keyW - 2 * pen. That is why moving the selection needs no new font fitting.
        const int g = p - pen;
        shape->Pen->Width = p;
        const int left = static_cast<int>((colWidth - keyW) * 0.5 + colWidth * keyX[i] - g);
        const int top = static_cast<int>((rowHeight - keyH) * 0.5 + rowHeight * keyRow[i] - g);
        shape->SetBounds(left, top, keyW + 2 * g, keyH + 2 * g);
        shape->Pen->Color = !selected ? KeyFrame : active ? SelectedActiveFrame : SelectedInactiveFrame;
    }
    for (int i = 0; i < SlotCount; ++i) {
        TShape* shape = shapes[i];
        TLabel* label = labels[i];
        label->Font->Size = fontSize;
        label->Left = shape->Left + (shape->Width - label->Width) / 2;
        label->Top = shape->Top + (shape->Height - label->Height) / 2;
    }
}

void TKbdPanel::setKeys(const char* list, bool resize) {
    // A null list brings back the full table, one key for each letter.
    listMode = list != nullptr;
    const AnsiString lower = listMode ? AnsiString(list).LowerCase() : AnsiString();
    keysInUse = 0;
    for (int entry = 0; entry < SlotCount; ++entry) {
        const unsigned char x = tableLetter(entry);
        int copies = listMode ? copiesOf(lower, x) : 1;
        // Keys follow the order of the table, not of the list, and copies of a letter take
        // neighbouring slots. Whatever goes beyond the last slot is dropped.
        for (; copies > 0 && keysInUse < SlotCount; --copies, ++keysInUse) {
            shapes[keysInUse]->Visible = true;
            labels[keysInUse]->Visible = true;
            labels[keysInUse]->Caption = AnsiString(static_cast<char>(x));
        }
    }
    for (int i = keysInUse; i < SlotCount; ++i) {
        shapes[i]->Visible = false;
        labels[i]->Visible = false;
    }
    // With no key shown the selection rests on a hidden slot, for which selectedLetter returns an
    // empty string.
    selectedKey = keysInUse > 0 ? 0 : SlotCount - 1;
    computeLayout();
    setupKeys();
    // preferredHeight needs the key size at the present height, so the first setup must come
    // before it; the second applies the new height.
    if (resize) {
        parent->Height = static_cast<int>(preferredHeight());
        setupKeys();
    }
}

// Prefers a visible key of the same table column, else takes the nearest by position. On equal
// distances the earlier slot stays: from column 1, lower keys at 0 and 2 are both 1 away and the
// one at 0 is chosen. Returns false, with the selection unchanged, when the row shows no key.
bool TKbdPanel::selectInRow(int t) {
    const int column = tableColumn(selectedKey);
    int nearest = -1;
    int nearestDistance = 0;
    for (int i = 0; i < SlotCount; ++i) {
        if (keyRow[i] != t || slotHidden(i)) continue;
        if (tableColumn(i) == column) {
            selectedKey = i;
            return true;
        }
        const int distance = std::abs(static_cast<int>(keyX[i] - keyX[selectedKey]));
        if (nearest < 0 || distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    if (nearest < 0) return false;
    selectedKey = nearest;
    return true;
}

void TKbdPanel::keyDown(TObject*, WORD& key, TShiftState) {
    // One action for each press: the repeats of a held key are ignored until keyUp or activate
    // clears the guard.
    if (keyDownGuard) return;
    keyDownGuard = true;
    int& q = selectedKey;
    const int r = keyRow[q];
    auto inRow = [&](int slot) { return keyRow[slot] == r; };
    switch (key) {
        // The 0 key of the numeric pad sends one code or the other depending on Num Lock, so both
        // count as a press.
        case VK_INSERT:
        case VK_NUMPAD0:
            pressNotifier->Click();
            break;
        case VK_RIGHT:
            // Steps within the row, then leaves hidden slots: onwards in the row, back in the row,
            // and as a last resort across rows. From the last visible key of a list, it runs over
            // the hidden tail and returns to where it was.
            if (q < SlotCount - 1 && inRow(q + 1)) ++q;
            while (q < SlotCount - 1 && inRow(q + 1) && slotHidden(q)) ++q;
            while (q > 0 && inRow(q - 1) && slotHidden(q)) --q;
            while (q < SlotCount - 1 && slotHidden(q)) ++q;
            while (q > 0 && slotHidden(q)) --q;
            break;
        case VK_LEFT:
            // The mirror image of the move to the right, with each search tried in the opposite
            // direction first.
            if (q > 0 && inRow(q - 1)) --q;
            while (q > 0 && inRow(q - 1) && slotHidden(q)) --q;
            while (q < SlotCount - 1 && inRow(q + 1) && slotHidden(q)) ++q;
            while (q > 0 && slotHidden(q)) --q;
            while (q < SlotCount - 1 && slotHidden(q)) ++q;
            break;
        case VK_DOWN:
            // Rows without a visible key are passed over. Reaching t == rows means there is
            // nothing further down, and the escape button is clicked with the selection left in
            // place.
            for (int t = r + 1; t <= rows && keyRow[q] != t; ++t) {
                if (t == rows) {
                    escapeNotifier->Click();
                    break;
                }
                if (selectInRow(t)) break;
            }
            break;
        case VK_UP:
            // Going up past the first row does nothing; only the bottom edge has a way out.
            for (int t = r - 1; t >= 0 && keyRow[q] != t; --t)
                if (selectInRow(t)) break;
            break;
        default:
            break;
    }
    placeKeys();
}

void TKbdPanel::keyUp(TObject*, WORD&, TShiftState) { keyDownGuard = false; }

AnsiString TKbdPanel::selectedLetter() const {
    return slotHidden(selectedKey) ? AnsiString() : labels[selectedKey]->Caption();
}

void TKbdPanel::activate() {
    active = true;
    placeKeys();
    // A key released while another control had the focus may never have reached keyUp, and a guard
    // left set would block the next press.
    keyDownGuard = false;
}

void TKbdPanel::deactivate() {
    active = false;
    placeKeys();
}

float TKbdPanel::preferredHeight() const {
    // Keys of no height (a parent only a pixel or two high) give no ratio:
    // the parent keeps its height.
    if (keyH < 1) return static_cast<float>(parent->Height);
    // Scales the height so that keys come out about 0.94 times as high as wide. A height of 100
    // with keys 36 wide and 44 high gives 100 * 0.94 * 36 / 44, about 76.9.
    return static_cast<float>(parent->Height * 0.94 * keyW / keyH);
}

int TKbdPanel::widthOfKeys(int n) const {
    if (n < 1) return 0;
    const int l0 = shapes[0]->Left, w0 = shapes[0]->Width, l1 = shapes[1]->Left;
    // The left margin twice, n keys and the gaps between them. For unselected keys 36 wide at 2
    // and 42, three keys take 4 + 108 + 8 = 120 pixels.
    return 2 * l0 + n * w0 + (n - 1) * (l1 - l0 - w0);
}

void TKbdPanel::KeyMouseDown(TObject*, TMouseButton button, TShiftState, int, int) {
    if (button != mbLeft || mouseLocked) return;
    // The event's own coordinates would be relative to the shape or label clicked, so the cursor
    // is converted to the panel, where the key bounds are given.
    const TPoint at = parent->ScreenToClient(Mouse->CursorPos);
    bool hit = false;
    for (int i = 0; i < SlotCount; ++i) {
        const TShape* s = shapes[i];
        if (slotHidden(i)) continue;
        // The edges themselves do not count as a hit. The loop runs on after one, so where keys
        // overlap the later slot is selected.
        if (s->Left < at.x && at.x < s->Left + s->Width && s->Top < at.y && at.y < s->Top + s->Height) {
            selectedKey = i;
            hit = true;
        }
    }
    // Clicked after the selection has changed, so that its handler already finds the new key.
    if (hit) activeNotifier->Click();
    placeKeys();
}
