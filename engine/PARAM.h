// The settings snapshot: every setting control of the settings panel by
// name with its value, as one text that goes with a training's results.
#pragma once

#include "AnsiString.h"

#include <utility>
#include <vector>

// A control's name and its value text.
using PARAM = std::pair<AnsiString, AnsiString>;
using PARAMLIST = std::vector<PARAM>;

class TWinControl;

// Empties the list, then lists the parent's edits, up-downs, combo boxes,
// check boxes, radio buttons and radio groups by name with their values,
// walking into group boxes and panels; a control is recognised by its own
// class name only, so a class derived from one of these is skipped.
void getControlValues(TWinControl* parent, PARAMLIST& list);

// Sorts the pairs by name (byte-wise, a prefix first), leaves them sorted in
// the list, and joins them as "name=value; " each, the last one included;
// nothing is escaped. No pairs give the empty text.
void parListToString(PARAMLIST& list, AnsiString& text);
