// Keys as virtual-key codes with a shift state.
#include "Forms.h"
#include "KeyTranslation.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

struct KeyEvents : ::testing::Test {
    TForm form{nullptr};
    struct Seen {
        bool down;
        WORD key;
        TShiftState shift;
    };
    std::vector<Seen> seen;

    void SetUp() override {
        // The exercise window's case: no focusable child, every key reaches
        // the form.
        form.OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { seen.push_back({true, key, shift}); };
        form.OnKeyUp = [this](TObject*, WORD& key, TShiftState shift) { seen.push_back({false, key, shift}); };
        form.Show();
    }

    // A key as X11 delivers it: Qt key, modifiers, the X key code, the text.
    void send(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, quint32 scanCode, const QString& text = {},
              bool autoRepeat = false) {
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0, text, autoRepeat);
        QApplication::sendEvent(form.Widget(), &event);
    }
    void press(int key, Qt::KeyboardModifiers modifiers, quint32 scanCode, const QString& text = {}) {
        send(QEvent::KeyPress, key, modifiers, scanCode, text);
        send(QEvent::KeyRelease, key, modifiers, scanCode, text);
    }
};

}  // namespace

TEST_F(KeyEvents, KeysBecomeVirtualKeyCodes) {
    struct {
        int qtKey;
        Qt::KeyboardModifiers modifiers;
        quint32 scanCode;
        WORD expected;
    } cases[] = {
        {Qt::Key_Backspace, {}, 22, VK_BACK},
        {Qt::Key_Return, {}, 36, VK_RETURN},
        {Qt::Key_Enter, Qt::KeypadModifier, 104, VK_RETURN},
        {Qt::Key_Pause, {}, 127, VK_PAUSE},
        {Qt::Key_Escape, {}, 9, VK_ESCAPE},
        {Qt::Key_Left, {}, 113, VK_LEFT},
        {Qt::Key_Up, {}, 111, VK_UP},
        {Qt::Key_Right, {}, 114, VK_RIGHT},
        {Qt::Key_Down, {}, 116, VK_DOWN},
        {Qt::Key_Insert, {}, 118, VK_INSERT},
        {Qt::Key_Delete, {}, 119, VK_DELETE},
        {Qt::Key_A, {}, 38, 'A'},
        {Qt::Key_Z, Qt::ShiftModifier, 52, 'Z'},
        {Qt::Key_0, Qt::KeypadModifier, 90, VK_NUMPAD0},
        {Qt::Key_0, {}, 19, '0'},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 63, VK_MULTIPLY},
        {Qt::Key_Asterisk, Qt::ShiftModifier, 17, 0},  // Shift+8 on the main block is no keypad key
        {Qt::Key_Plus, Qt::KeypadModifier, 86, VK_ADD},
        {Qt::Key_Plus, {}, 21, 187},
        {Qt::Key_Slash, Qt::KeypadModifier, 106, VK_DIVIDE},
        {Qt::Key_Slash, {}, 61, 191},
        {Qt::Key_Insert, Qt::KeypadModifier, 90, VK_INSERT},  // keypad 0 with Num Lock off
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.qtKey);
        seen.clear();
        press(c.qtKey, c.modifiers, c.scanCode);
        if (c.expected == 0) {
            for (const Seen& s : seen) EXPECT_NE(s.key, VK_MULTIPLY);
            continue;
        }
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].key, c.expected);
        EXPECT_EQ(seen[1].key, c.expected);
        EXPECT_TRUE(seen[0].down);
        EXPECT_FALSE(seen[1].down);
    }
}

TEST_F(KeyEvents, AltGrLettersArriveAsTheLetterWithAlt) {
    // Polish programmer's layout: AltGr+A types "ą", AltGr+Shift+L "Ł"; Qt
    // gives the typed letter as the key and no Alt modifier.
    send(QEvent::KeyPress, Qt::Key_AltGr, {}, 108);
    press(0x0104, {}, 38, QString::fromUtf16(u"ą"));
    press(0x0141, Qt::ShiftModifier, 46, QString::fromUtf16(u"Ł"));
    press(0x017b, {}, 52, QString::fromUtf16(u"ż"));
    send(QEvent::KeyRelease, Qt::Key_AltGr, {}, 108);
    press(Qt::Key_A, {}, 38, "a");               // after the release: a plain letter again
    press(Qt::Key_S, Qt::AltModifier, 39, "s");  // left Alt
    std::vector<std::pair<WORD, bool>> letters;
    for (const Seen& s : seen)
        if (s.down && s.key >= 'A' && s.key <= 'Z') letters.emplace_back(s.key, s.shift.Contains(ssAlt));
    EXPECT_EQ(letters,
              (std::vector<std::pair<WORD, bool>>{{'A', true}, {'L', true}, {'Z', true}, {'A', false}, {'S', true}}));
    auto shifted = std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.key == 'L'; });
    EXPECT_TRUE(shifted->shift.Contains(ssShift));
}

TEST_F(KeyEvents, AnAltGrReleaseElsewhereOrALostOneEndsTheAltLevel) {
    QWidget box;  // e.g. a message box that took the focus while AltGr was held
    auto altOfNextA = [&] {
        seen.clear();
        press(Qt::Key_A, {}, 38, "a");
        return seen.at(0).shift.Contains(ssAlt);
    };
    send(QEvent::KeyPress, Qt::Key_AltGr, {}, 108);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_AltGr, {}, 108, 0, 0);
    QApplication::sendEvent(&box, &release);
    EXPECT_FALSE(altOfNextA());

    send(QEvent::KeyPress, Qt::Key_AltGr, {}, 108);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &deactivate);  // the release went to another program
    EXPECT_FALSE(altOfNextA());
}

TEST_F(KeyEvents, AutoRepeatIsARunOfKeyDownsWithOneKeyUp) {
    // X11 repeats a held key as release and press pairs flagged auto-repeat.
    send(QEvent::KeyPress, Qt::Key_Backspace, {}, 22);
    for (int i = 0; i < 3; ++i) {
        send(QEvent::KeyRelease, Qt::Key_Backspace, {}, 22, {}, true);
        send(QEvent::KeyPress, Qt::Key_Backspace, {}, 22, {}, true);
    }
    send(QEvent::KeyRelease, Qt::Key_Backspace, {}, 22);
    std::vector<bool> downs;
    for (const Seen& s : seen) downs.push_back(s.down);
    EXPECT_EQ(downs, (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(KeyEvents, AKeyWithoutACodeStillEndsWithAKeyUpOfKeyZero) {
    struct {
        const char* what;
        int qtKey;
        quint32 scanCode;
    } cases[] = {
        {"dead acute", Qt::Key_Dead_Acute, 35},
        {"a key the table does not know", Qt::Key_LaunchMail, 163},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        press(c.qtKey, {}, c.scanCode);
        ASSERT_EQ(seen.size(), 1u);  // no key-down: the key is left to the widget
        EXPECT_FALSE(seen[0].down);
        EXPECT_EQ(seen[0].key, 0);
    }
}

TEST_F(KeyEvents, TabReachesTheFormsKeyUp) {
    press(Qt::Key_Tab, {}, 23);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].key, VK_TAB);
    EXPECT_FALSE(seen[1].down);
}

TEST_F(KeyEvents, AKeyConsumedByTheHandlerIsNotServedFurther) {
    auto* cancel = new TButton(&form);
    cancel->Parent = &form;
    cancel->Cancel = true;
    int clicks = 0;
    cancel->OnClick = [&](TObject*) { ++clicks; };
    form.OnKeyDown = [](TObject*, WORD& key, TShiftState) { key = 0; };
    press(Qt::Key_Escape, {}, 9);
    EXPECT_EQ(clicks, 0);
    form.OnKeyDown = nullptr;
    press(Qt::Key_Escape, {}, 9);
    EXPECT_EQ(clicks, 1);
}

// The window reads the letters by this table and the automatic patient types
// them by it, so a wrong entry would pass their end-to-end checks.
TEST(AltLetters, EachOfTheNineKeysTypesItsLetterAndBack) {
    const char keys[] = "ACEONSZXL";
    const char small[] = "ąćęóńśżźł";
    const char capital[] = "ĄĆĘÓŃŚŻŹŁ";
    for (int i = 0; keys[i]; ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(AltLetterOf(static_cast<WORD>(keys[i])), small[i]);
        EXPECT_EQ(AltKeyOf(small[i]), keys[i]);
        EXPECT_EQ(AltKeyOf(capital[i]), keys[i]);
    }
    for (const WORD key : {WORD('B'), WORD('Q'), WORD('0'), WORD(VK_F1), WORD(0x100 + 'A')})
        EXPECT_EQ(AltLetterOf(key), 0) << key;
    for (const char letter : {'a', 'A', 'z', '0', '\0'}) EXPECT_EQ(AltKeyOf(letter), 0) << letter;
}
