// Compiled, never run: in a 32-bit build the records the host program reads
// by their layout must keep the host's offsets and sizes. Only the syntax
// check of this file runs (-m32 -fsyntax-only), so it includes no Qt header.
//
// On i386 a double member aligns to 4 bytes, not 8 as in the host's layout:
// a record with a double after an odd number of 4-byte fields needs that
// double declared alignas(8) to keep its offset.
#include "AnsiString.h"
#include "engine/TRN_RESULTS.h"
#include "window/ModuleApi.h"

#include <cstddef>

static_assert(sizeof(void*) == 4, "this check must be compiled with -m32");

#define CHECK_FIELD(Record, field, offset, size)                                       \
    static_assert(offsetof(Record, field) == (offset), #Record "::" #field " offset"); \
    static_assert(sizeof(Record::field) == (size), #Record "::" #field " size")

// A text field: one pointer to the characters, null for the empty text.
static_assert(sizeof(AnsiString) == 4);
static_assert(alignof(AnsiString) == 4);

// The results record handed to the host: 112 bytes.
CHECK_FIELD(TRN_RESULTS, date, 0, 8);
CHECK_FIELD(TRN_RESULTS, workTime, 8, 8);
CHECK_FIELD(TRN_RESULTS, pauseTime, 16, 8);
CHECK_FIELD(TRN_RESULTS, hostValue1, 24, 4);
CHECK_FIELD(TRN_RESULTS, hostValue2, 28, 4);
CHECK_FIELD(TRN_RESULTS, levelStart, 32, 4);
CHECK_FIELD(TRN_RESULTS, levelStop, 36, 4);
CHECK_FIELD(TRN_RESULTS, correct, 40, 4);
CHECK_FIELD(TRN_RESULTS, incorrect, 44, 4);
CHECK_FIELD(TRN_RESULTS, total, 48, 4);
CHECK_FIELD(TRN_RESULTS, timeExp, 52, 4);
CHECK_FIELD(TRN_RESULTS, pauses, 56, 4);
CHECK_FIELD(TRN_RESULTS, soundRepeats, 60, 4);
CHECK_FIELD(TRN_RESULTS, corrections, 64, 4);
CHECK_FIELD(TRN_RESULTS, score, 68, 4);
CHECK_FIELD(TRN_RESULTS, minTime, 72, 4);
CHECK_FIELD(TRN_RESULTS, maxTime, 76, 4);
CHECK_FIELD(TRN_RESULTS, meanTime, 80, 4);
CHECK_FIELD(TRN_RESULTS, script, 84, 4);
CHECK_FIELD(TRN_RESULTS, props, 88, 4);
CHECK_FIELD(TRN_RESULTS, percent, 96, 8);
CHECK_FIELD(TRN_RESULTS, usrBreak, 104, 1);
static_assert(sizeof(TRN_RESULTS) == 112);

// The identity block the host reads: 160 bytes of three zero-padded texts.
CHECK_FIELD(SCRIPT_INIT, groupName, 0, 50);
CHECK_FIELD(SCRIPT_INIT, displayName, 50, 80);
CHECK_FIELD(SCRIPT_INIT, moduleName, 130, 30);
static_assert(sizeof(SCRIPT_INIT) == 160);
static_assert(alignof(SCRIPT_INIT) == 1);
