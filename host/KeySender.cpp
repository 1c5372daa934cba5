/*
 * Turns text into key events and delivers them synchronously, so the handlers of one key have run
 * before the next is sent. type maps each character to a key and modifiers, and press looks up the
 * receiver through target.
 */
#include "KeySender.h"

#include "Cp1250.h"
#include "KeyTranslation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace KeySender {

QWidget* target() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    QWidget* focus = QApplication::focusWidget();
    // Focus counts only inside the front window; otherwise the window itself gets the key.
    if (focus && window && (focus == window || window->isAncestorOf(focus))) return focus;
    return window;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Looked up anew for the release, since the press may have opened or closed a window.
        QWidget* to = target();
        if (!to) return;
        QKeyEvent event(type, key, modifiers, text);
        QApplication::sendEvent(to, &event);
    }
}

bool type(const QString& word) {
    bool all = true;
    for (QChar ch : word) {
        QChar lower = ch.toLower();
        Qt::KeyboardModifiers modifiers = ch != lower ? Qt::ShiftModifier : Qt::NoModifier;
        int key = 0;
        if (lower >= u'a' && lower <= u'z') {
            key = Qt::Key_A + (lower.unicode() - u'a');
        } else {
            // "Ą" is lowered to "ą", whose Alt key is A, and goes out as Shift+Alt+A.
            if (const auto byte = cp1250::fromUnicode(lower.unicode()))
                if (const WORD altKey = AltKeyOf(static_cast<char>(*byte))) key = Qt::Key_A + (altKey - 'A');
            modifiers |= Qt::AltModifier;
        }
        if (!key) {
            all = false;
            continue;
        }
        press(static_cast<Qt::Key>(key), modifiers, QString(ch));
    }
    return all;
}

void keypadSlash() { press(Qt::Key_Slash, Qt::KeypadModifier, QString(QChar(u'/'))); }

}  // namespace KeySender
