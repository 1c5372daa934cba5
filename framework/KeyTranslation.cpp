#include "KeyTranslation.h"

#include "Cp1250.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <cstring>

namespace {

// The keys that give a Polish letter with Alt, and the letters, in order.
constexpr char AltKeys[] = "ACEONSZXL";
constexpr char AltLetters[] = "ąćęóńśżźł";
static_assert(sizeof(AltKeys) == sizeof(AltLetters), "one code page 1250 letter per key");

// AltGr is a key of its own on X11 and Wayland and sets no Alt modifier;
// its press and release are watched here, application-wide: a release that
// reaches a message box, or is lost to another program while ours is
// inactive, must not leave every later letter typed with Alt.
bool altGrDown = false;

class AltGrWatch : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_AltGr) {
                    altGrDown = event->type() == QEvent::KeyPress;
                }
                break;
            case QEvent::ApplicationDeactivate:
                altGrDown = false;
                break;
            default:
                break;
        }
        return false;
    }
};

// Letters by the physical key (X11/evdev key codes of the A-Z keys of a
// QWERTY board), for keys whose layout gives no Latin letter on the level
// pressed (AltGr levels).
WORD letterOfScanCode(quint32 scanCode) {
    static constexpr char ScanCodeLetters[][2] = {
        {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'}, {32, 'O'},
        {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'},
        {46, 'L'}, {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'}, {58, 'M'},
    };
    for (const auto& row : ScanCodeLetters)
        if (static_cast<quint32>(row[0]) == scanCode) return static_cast<WORD>(row[1]);
    return 0;
}

WORD keypadCode(int key) {
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<WORD>(VK_NUMPAD0 + (key - Qt::Key_0));
    switch (key) {
        case Qt::Key_Asterisk:
            return VK_MULTIPLY;
        case Qt::Key_Plus:
            return VK_ADD;
        case Qt::Key_Minus:
            return VK_SUBTRACT;
        case Qt::Key_Slash:
            return VK_DIVIDE;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return VK_DECIMAL;
        default:
            return 0;
    }
}

WORD plainCode(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return static_cast<WORD>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return static_cast<WORD>(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Shift:
            return VK_SHIFT;
        case Qt::Key_Control:
            return VK_CONTROL;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return VK_MENU;
        case Qt::Key_Pause:
            return VK_PAUSE;
        case Qt::Key_CapsLock:
            return VK_CAPITAL;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        case Qt::Key_Space:
            return VK_SPACE;
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        // Punctuation keys by their US meaning (VK_OEM_*).
        case Qt::Key_Semicolon:
            return 186;
        case Qt::Key_Equal:
        case Qt::Key_Plus:
            return 187;
        case Qt::Key_Comma:
            return 188;
        case Qt::Key_Minus:
            return 189;
        case Qt::Key_Period:
            return 190;
        case Qt::Key_Slash:
            return 191;
        case Qt::Key_QuoteLeft:
            return 192;
        case Qt::Key_BracketLeft:
            return 219;
        case Qt::Key_Backslash:
            return 220;
        case Qt::Key_BracketRight:
            return 221;
        case Qt::Key_Apostrophe:
            return 222;
        default:
            return 0;
    }
}

}  // namespace

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers) {
    TShiftState shift;
    if (modifiers & Qt::ShiftModifier) shift << ssShift;
    if (modifiers & Qt::ControlModifier) shift << ssCtrl;
    if (modifiers & Qt::AltModifier) shift << ssAlt;
    if (altGrDown || (modifiers & Qt::GroupSwitchModifier)) shift << ssAlt << ssCtrl;
    return shift;
}

namespace {
QPointer<AltGrWatch> watch;  // gone with the application it watched
}

void WatchAltGr() {
    if (!watch && qApp) {
        watch = new AltGrWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
}

void StopWatchingAltGr() {
    delete watch.data();  // also removes it from the application's filters
    altGrDown = false;
}

bool TranslateKey(const QKeyEvent& event, WORD& key, TShiftState& shift) {
    int qtKey = event.key();
    bool keypad = event.modifiers() & Qt::KeypadModifier;
    key = keypad ? keypadCode(qtKey) : 0;
    if (!key) key = plainCode(qtKey);
    // A key whose level gives no Latin letter (AltGr+A gives "ą") is still
    // the letter key it is.
    if (!key || (altGrDown && key >= 'A' && key <= 'Z')) {
        if (WORD letter = letterOfScanCode(event.nativeScanCode())) key = letter;
    }
    shift = ShiftStateOf(event.modifiers());
    return key != 0;
}

char AltLetterOf(WORD key) {
    if (key < 'A' || key > 'Z') return 0;
    const char* at = std::strchr(AltKeys, static_cast<char>(key));
    return at ? AltLetters[at - AltKeys] : 0;
}

WORD AltKeyOf(char letter) {
    const char small = static_cast<char>(cp1250::toLower(static_cast<unsigned char>(letter)));
    const char* at = small ? std::strchr(AltLetters, small) : nullptr;
    return at ? static_cast<WORD>(AltKeys[at - AltLetters]) : 0;
}
