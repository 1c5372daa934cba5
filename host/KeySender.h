// Real key events, as a keyboard would give them, to the window in front:
// each key is pressed and released, Shift for capitals and Alt for the
// Polish letters (Alt + A C E L N O S X Z).
#pragma once

#include <QString>

class QWidget;
#include <Qt>

namespace KeySender {

// The focused widget of the window in front, or that window.
QWidget* target();
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
// False when a letter has no key (it is then not typed).
bool type(const QString& word);
// The keypad's / key, which asks for the diagnostics box.
void keypadSlash();

}  // namespace KeySender
