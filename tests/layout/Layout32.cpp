// Compiled, never run: in a 32-bit build the records the host program reads
// by their layout must keep the host's offsets and sizes. Only the syntax
// check of this file runs (-m32 -fsyntax-only), so it includes no Qt header.
//
// On i386 a double member aligns to 4 bytes, not 8 as in the host's layout:
// a record with a double after an odd number of 4-byte fields needs that
// double declared alignas(8) to keep its offset.
#include "AnsiString.h"

#include <cstddef>

static_assert(sizeof(void*) == 4, "this check must be compiled with -m32");

#define CHECK_FIELD(Record, field, offset, size)                                       \
    static_assert(offsetof(Record, field) == (offset), #Record "::" #field " offset"); \
    static_assert(sizeof(Record::field) == (size), #Record "::" #field " size")

// A text field: one pointer to the characters, null for the empty text.
static_assert(sizeof(AnsiString) == 4);
static_assert(alignof(AnsiString) == 4);

// The results record handed to the host: 112 bytes, percent at 96 and
// usrBreak at 104. Its checks go here once engine/ defines it, one
// CHECK_FIELD per field from date (0, 8) to usrBreak (104, 1), and
// static_assert(sizeof(TRN_RESULTS) == 112).

// The identity block the host reads: 160 bytes of three zero-padded texts.
// Its checks go here once window/ defines it.
