// Qt key events as the framework reports keys: virtual-key codes with a
// shift state.
// - Letters come from the key, not from the text it types: AltGr+A on a
//   Polish layout is 'A' with Alt (AltGr counts as Ctrl+Alt, as on the
//   original platform), whatever letter the layout puts on that level.
// - Keypad keys have their own codes (keypad 0, *, +, /); both Enter keys
//   are VK_RETURN.
// - Alt (or AltGr) with one of the keys A C E O N S Z X L types a Polish
//   letter: ą ć ę ó ń ś ż ź ł, the capital with Shift.
#pragma once

#include "Controls.h"

#include <Qt>

class QKeyEvent;

// Starts watching AltGr application-wide (once; needs the Qt application).
void WatchAltGr();
// Stops it and removes the watch from the application; the next control
// made starts it again.
void StopWatchingAltGr();
// False for a key without a code (it is left to the widget).
bool TranslateKey(const QKeyEvent& event, WORD& key, TShiftState& shift);
// Keyboard modifiers of a Qt event as a shift state.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
// The code page 1250 letter Alt + a letter key types, in lower case; 0 for a
// key that types none.
char AltLetterOf(WORD key);
// The letter key that types a code page 1250 letter, small or capital, with
// Alt; 0 for a letter no key types with Alt.
WORD AltKeyOf(char letter);
