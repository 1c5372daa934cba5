// The blocks the program's operator new has handed out and not got back.
// The C library's own count of bytes in use includes freed blocks it keeps
// in per-thread caches, so it moves by hundreds of bytes with no block
// alive; this count moves only when an object is made or freed. Qt's
// objects and widgets and the module's come from operator new.
#pragma once

// False in a sanitizer build, whose runtime keeps operator new for itself;
// its leak check covers the same ground there.
bool allocationsCounted();
long liveAllocations();

// Makes the next operator new of exactly `size` bytes throw bad_alloc, once;
// false where the sanitizer keeps operator new (nothing is armed then).
bool failNextAllocationOf(unsigned long size);
