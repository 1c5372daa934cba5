#include "KeySender.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace KeySender {

namespace {

// Alt with these keys types the Polish letters, in this order.
constexpr char16_t kPolish[] = u"ąćęłńóśźż";
constexpr char kPolishKeys[] = "ACELNOSXZ";

}  // namespace

QWidget* target() {
    QWidget* window = QApplication::activeModalWidget();
    if (!window) window = QApplication::activeWindow();
    QWidget* focus = QApplication::focusWidget();
    if (focus && window && (focus == window || window->isAncestorOf(focus))) return focus;
    return window;
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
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
            for (int i = 0; kPolishKeys[i]; ++i)
                if (kPolish[i] == lower.unicode()) key = Qt::Key_A + (kPolishKeys[i] - 'A');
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
