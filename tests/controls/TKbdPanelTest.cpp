// The on-screen keyboard: its key table and geometry, key lists, arrow-key
// and mouse selection, and what it reports through the notifier buttons.
#include "TKbdPanel.h"

#include "Forms.h"
#include "Graphics.h"

#include <gtest/gtest.h>
#include <QTest>
#include <QWindow>
#include <string>

namespace {

// A shown window with the keyboard's panel and the three hidden notifiers,
// each counting its clicks.
class Keyboard : public ::testing::Test {
protected:
    Keyboard() : form(nullptr) {
        form.BorderStyle = bsNone;
        form.SetBounds(0, 0, 1000, 300);
        panel = new TPanel(&form);
        panel->Parent = &form;
        panel->SetBounds(20, 30, 960, 100);
        panel->Color = static_cast<TColor>(0x123456);
        press = notifier(pressed);
        active = notifier(activated);
        escape = notifier(escaped);
        form.Show();
        kbd = std::make_unique<TKbdPanel>(panel, press, active, escape);
    }

    TButton* notifier(int& clicks) {
        auto* button = new TButton(&form);
        button->Parent = &form;
        button->Visible = false;
        button->OnClick = [&clicks](TObject*) { ++clicks; };
        return button;
    }
    void key(WORD code) {
        kbd->keyDown(nullptr, code, {});
        kbd->keyUp(nullptr, code, {});
    }
    // A click through the window, at a point of the keyboard's panel.
    void click(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(form.Widget()->windowHandle(), button, {}, QPoint(panel->Left + x, panel->Top + y));
    }
    void clickSlot(int slot) {
        const TShape* f = kbd->frame(slot);
        click(f->Left + f->Width / 2, f->Top + f->Height / 2);
    }
    // The letters of the visible keys in slot order.
    std::string shown() const {
        std::string letters;
        for (int i = 0; i < TKbdPanel::SlotCount; ++i)
            if (kbd->frame(i)->Visible) letters += kbd->letter(i)->Caption().c_str();
        return letters;
    }

    TForm form;
    TPanel* panel;
    TButton *press, *active, *escape;
    int pressed = 0, activated = 0, escaped = 0;
    std::unique_ptr<TKbdPanel> kbd;
};

TEST_F(Keyboard, FullTableStandsInTwoRowsWithTheDiacriticsUnderTheirBaseLetters) {
    EXPECT_EQ(shown(), "abcdefghijklłmnoprstuwyząćęńóśźż");
    EXPECT_EQ(kbd->getColumns(), 24.0f);
    EXPECT_EQ(kbd->getRows(), 2);
    EXPECT_EQ(kbd->getKeysInUse(), 32);
    for (int i = 0; i < 24; ++i) {
        EXPECT_EQ(kbd->getKeyRow(i), 0);
        EXPECT_EQ(kbd->getKeyX(i), static_cast<float>(i));
    }
    const float lower[] = {0, 2, 4, 14, 15, 18, 22, 23};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(kbd->getKeyRow(24 + i), 1);
        EXPECT_EQ(kbd->getKeyX(24 + i), lower[i]);
    }
    EXPECT_EQ(kbd->getSelectedKey(), 0);
    EXPECT_FALSE(kbd->isActive());
}

// 960 x 100: rows of 50 and columns of 40 pixels, keys 36 x 44, pens 3 and
// 5; the selected key's frame grows outwards by the difference of the pens.
TEST_F(Keyboard, KeysAreSizedFromTheParentAndTheSelectedFrameGrowsOutwards) {
    struct {
        int slot, left, top, width, height, pen;
        TColor color;
    } frames[] = {
        {0, 0, 1, 40, 48, 5, static_cast<TColor>(0x308080)},     {1, 42, 3, 36, 44, 3, static_cast<TColor>(0x2B5500)},
        {23, 922, 3, 36, 44, 3, static_cast<TColor>(0x2B5500)},  {24, 2, 53, 36, 44, 3, static_cast<TColor>(0x2B5500)},
        {27, 562, 53, 36, 44, 3, static_cast<TColor>(0x2B5500)},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.slot);
        const TShape* s = kbd->frame(f.slot);
        EXPECT_EQ(s->Left, f.left);
        EXPECT_EQ(s->Top, f.top);
        EXPECT_EQ(s->Width, f.width);
        EXPECT_EQ(s->Height, f.height);
        EXPECT_EQ(s->Pen->Width, f.pen);
        EXPECT_EQ(s->Pen->Color, f.color);
        EXPECT_EQ(s->Brush->Color, static_cast<TColor>(0xEEFCFF));
    }
    EXPECT_EQ(panel->Color, static_cast<TColor>(0x123456));
    kbd->activate();
    EXPECT_EQ(kbd->frame(0)->Pen->Color, static_cast<TColor>(0x30E8FF));
    kbd->deactivate();
    EXPECT_EQ(kbd->frame(0)->Pen->Color, static_cast<TColor>(0x308080));

    EXPECT_EQ(kbd->widthOfKeys(0), 0);
    EXPECT_EQ(kbd->widthOfKeys(1), 40);           // 2 * 0 + 40
    EXPECT_EQ(kbd->widthOfKeys(3), 120 + 2 * 2);  // the gaps after slot 0's grown frame
    EXPECT_FLOAT_EQ(kbd->preferredHeight(), 100 * 0.94 * 36 / 44);

    // A row takes whole pixels of the height: 103 / 2 rows is 51, so keys
    // are 44 high (not the 45 of 51.5).
    panel->Height = 103;
    kbd->setupKeys();
    EXPECT_EQ(kbd->frame(1)->Height, 44);
}

// Every letter fits its frame at the common size, and one point more would
// not fit some letter (or the size is the 24-point start).
TEST_F(Keyboard, LettersTakeTheLargestCommonSizeThatFitsEveryFrame) {
    for (int height : {100, 40}) {
        SCOPED_TRACE(height);
        panel->Height = height;
        kbd->setupKeys();
        const int size = kbd->getFontSize();
        ASSERT_GE(size, 1);
        ASSERT_LE(size, 24);
        bool oneMoreFails = size == 24;
        for (int i = 0; i < TKbdPanel::SlotCount; ++i) {
            const TShape* f = kbd->frame(i);
            const TLabel* l = kbd->letter(i);
            const int inner = 2 * f->Pen->Width;
            EXPECT_EQ(l->Font->Size, size);
            EXPECT_GE(f->Width - inner, l->Width);
            EXPECT_GE(f->Height - inner, l->Height + 2);
            EXPECT_EQ(l->Left, f->Left + (f->Width - l->Width) / 2);  // centred
            TFont bigger;
            bigger.Assign(l->Font);
            bigger.Size = size + 1;
            const TSize extent = TextExtentOf(bigger, l->Caption);
            if (f->Width - inner < extent.cx || f->Height - inner < extent.cy + 2) oneMoreFails = true;
        }
        EXPECT_TRUE(oneMoreFails) << "size " << size << " is not the largest that fits";
    }
    EXPECT_LT(kbd->getFontSize(), 24);  // the 40-pixel keyboard needed smaller letters
}

TEST_F(Keyboard, AParentTooLowForAnyKeyDividesByNothingAndKeepsOnePointLetters) {
    panel->Height = 1;
    kbd->setupKeys();
    EXPECT_EQ(kbd->preferredHeight(), 1.0f);  // no key height to keep a ratio to
    EXPECT_EQ(kbd->getFontSize(), 1);
    kbd->setKeys(" a; b; ", true);
    EXPECT_EQ(panel->Height, 1);
    EXPECT_EQ(kbd->getFontSize(), 1);
}

TEST_F(Keyboard, KeyListsChooseLettersAndCopiesInTableOrder) {
    struct {
        const char* list;
        std::string letters;
        int rows;
    } cases[] = {
        {" a; ą; e; ę; i; o; u; ó; y; ", "aeiouyąęó", 1},
        {" k,3 o; t; ", "kkkot", 1},
        {" c; b,2 a; ", "abbc", 1},
        {" m,2 a,2 ", "aamm", 1},
        {" A; Ł; Ż,2 ", "ałżż", 1},  // letter case is ignored; keys show lower case
        {" a,+2 ", "aa", 1},
        {" a,   3 ", "aaa", 1},
        {" a,x b; ", "ab", 1},  // a count that cannot be read is one
        {" a, ", "a", 1},
        {" a,0 b; ", "b", 1},
        {" a,-3 b; ", "b", 1},  // a negative count shows no copy
        {" a,-99999999999999999999 b; ", "b", 1},
        {" a,99999999999999999999 b; ", std::string(32, 'a'), 2},  // no overflow: the slots run out
        {" a,20 b,20 ", std::string(20, 'a') + std::string(12, 'b'), 2},
        {" q; v; x; 1; ", "", 1},  // nothing of the key table
        {"", "", 1},
        {"a;", "", 1},  // a letter counts only after a blank
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        kbd->setKeys(c.list, false);
        const int n = static_cast<int>(c.letters.size());
        EXPECT_EQ(shown(), c.letters);
        EXPECT_EQ(kbd->getKeysInUse(), n);
        EXPECT_EQ(kbd->getRows(), c.rows);
        for (int i = 0; i < TKbdPanel::SlotCount; ++i) {
            EXPECT_EQ(kbd->frame(i)->Visible, i < n);
            EXPECT_EQ(kbd->letter(i)->Visible, i < n);
            EXPECT_EQ(kbd->getKeyRow(i), 0);
            EXPECT_EQ(kbd->getKeyX(i), static_cast<float>(std::min(i, n)));
        }
        EXPECT_EQ(kbd->getColumns(), 24.0f);
        EXPECT_EQ(kbd->getSelectedKey(), n > 0 ? 0 : 31);
        EXPECT_EQ(kbd->selectedLetter(), n > 0 ? AnsiString(c.letters.substr(0, 1).c_str()) : AnsiString());
    }
}

TEST_F(Keyboard, AResizingKeyListGivesTheParentItsPreferredHeight) {
    kbd->setKeys(" a; ą; e; ę; i; o; u; ó; y; ", true);
    // One row of 100 pixels: keys 36 x 88, so 100 * 0.94 * 36 / 88.
    EXPECT_EQ(panel->Height, 38);
    EXPECT_EQ(kbd->frame(1)->Height, static_cast<int>(0.88 * 38));
    kbd->setKeys(nullptr, false);
    EXPECT_EQ(shown(), "abcdefghijklłmnoprstuwyząćęńóśźż");
    EXPECT_EQ(kbd->getRows(), 2);
    EXPECT_EQ(kbd->getKeyX(31), 23.0f);
    EXPECT_EQ(kbd->getSelectedKey(), 0);
}

TEST_F(Keyboard, ArrowKeysMoveWithinARowAndBetweenRowsByTableColumn) {
    struct {
        int from;
        WORD key;
        int to;
        int escapes;
    } cases[] = {
        {0, VK_DOWN, 24, 0},    // A -> Ą, same column
        {24, VK_UP, 0, 0},      // Ą -> A
        {1, VK_DOWN, 24, 0},    // B: Ą and Ć are both one column away, the lower slot wins
        {3, VK_DOWN, 25, 0},    // D -> Ć
        {30, VK_UP, 22, 0},     // Ź -> Y
        {31, VK_UP, 23, 0},     // Ż -> Z
        {12, VK_DOWN, 27, 0},   // Ł: nearest is Ń, two columns away
        {24, VK_RIGHT, 25, 0},  // Ą -> Ć
        {1, VK_LEFT, 0, 0},    {1, VK_RIGHT, 2, 0}, {23, VK_RIGHT, 23, 0},  // the next slot lies in the other row
        {24, VK_LEFT, 24, 0},  {0, VK_LEFT, 0, 0},  {31, VK_RIGHT, 31, 0},
        {27, VK_DOWN, 27, 1},  // below the last row: the keyboard gives up the focus
        {5, VK_UP, 5, 0},      // above the first row: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " key " << c.key);
        clickSlot(c.from);
        ASSERT_EQ(kbd->getSelectedKey(), c.from);
        escaped = 0;
        key(c.key);
        EXPECT_EQ(kbd->getSelectedKey(), c.to);
        EXPECT_EQ(escaped, c.escapes);
        EXPECT_EQ(pressed, 0);
        EXPECT_EQ(kbd->frame(c.to)->Pen->Width, 5);
    }
}

TEST_F(Keyboard, InListModeArrowsStayOnVisibleKeysAndDownAlwaysEscapes) {
    kbd->setKeys(" a; b; c; ", false);
    key(VK_RIGHT);
    key(VK_RIGHT);
    EXPECT_EQ(kbd->getSelectedKey(), 2);
    key(VK_RIGHT);  // slot 3 is hidden: back to the last visible key
    EXPECT_EQ(kbd->getSelectedKey(), 2);
    key(VK_UP);
    EXPECT_EQ(kbd->getSelectedKey(), 2);
    key(VK_DOWN);
    EXPECT_EQ(escaped, 1);
    EXPECT_EQ(kbd->getSelectedKey(), 2);
    kbd->setKeys(" a,20 b,20 ", false);  // two rows high, all keys in the first
    key(VK_DOWN);
    EXPECT_EQ(escaped, 2);
    kbd->setKeys("", false);  // no key at all: the selection rests on the last slot
    EXPECT_EQ(kbd->getSelectedKey(), 31);
    for (WORD k : {VK_LEFT, VK_RIGHT, VK_UP, VK_INSERT}) key(k);
    EXPECT_EQ(kbd->selectedLetter(), AnsiString());  // and chooses no letter
}

TEST_F(Keyboard, AHeldKeyMovesOnceUntilReleasedOrActivated) {
    WORD right = VK_RIGHT;
    kbd->keyDown(nullptr, right, {});
    kbd->keyDown(nullptr, right, {});
    kbd->keyDown(nullptr, right, {});
    EXPECT_EQ(kbd->getSelectedKey(), 1);
    kbd->keyUp(nullptr, right, {});
    kbd->keyDown(nullptr, right, {});
    EXPECT_EQ(kbd->getSelectedKey(), 2);
    kbd->activate();
    kbd->keyDown(nullptr, right, {});
    EXPECT_EQ(kbd->getSelectedKey(), 3);
}

TEST_F(Keyboard, InsertAndKeypadZeroChooseTheSelectedKey) {
    clickSlot(12);
    EXPECT_EQ(kbd->selectedLetter(), AnsiString("ł"));
    key(VK_INSERT);
    key(VK_NUMPAD0);
    EXPECT_EQ(pressed, 2);
    key('A');  // any other key only redraws
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(kbd->getSelectedKey(), 12);
    EXPECT_EQ(escaped, 0);
}

TEST_F(Keyboard, ALeftClickOnAKeySelectsItAndAsksForTheFocus) {
    clickSlot(7);
    EXPECT_EQ(kbd->getSelectedKey(), 7);
    EXPECT_EQ(activated, 1);
    const TShape* f = kbd->frame(9);
    click(f->Left + 1, f->Top + 1);  // just inside the frame, beside the letter
    EXPECT_EQ(kbd->getSelectedKey(), 9);
    EXPECT_EQ(activated, 2);

    click(f->Left + f->Width + 1, f->Top + 10);  // in the gap between two keys
    click(f->Left, f->Top + 10);                 // on the frame's edge: not strictly inside
    clickSlot(3);
    EXPECT_EQ(activated, 3);
    click(kbd->frame(5)->Left + 5, 20, Qt::RightButton);
    EXPECT_EQ(kbd->getSelectedKey(), 3);
    EXPECT_EQ(activated, 3);

    kbd->setMouseLocked(true);
    clickSlot(5);
    EXPECT_EQ(kbd->getSelectedKey(), 3);
    EXPECT_EQ(activated, 3);
    kbd->setMouseLocked(false);

    kbd->setKeys(" a; b; ", false);
    clickSlot(5);  // a hidden key takes no selection
    EXPECT_EQ(kbd->getSelectedKey(), 0);
    EXPECT_EQ(activated, 3);
}

}  // namespace
