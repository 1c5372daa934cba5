/*
 * Counts live blocks by replacing the global operator new and delete, and lets a test make one
 * allocation of a chosen size fail. Under the address sanitizer the library's operators stay and
 * the three functions are stubs.
 */
#include "LiveAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)

bool allocationsCounted() { return false; }
long liveAllocations() { return 0; }
bool failNextAllocationOf(unsigned long) { return false; }

#else

namespace {
std::atomic<long> live{0};
std::atomic<std::size_t> failingSize{0};
}  // namespace

bool allocationsCounted() { return true; }
long liveAllocations() { return live.load(); }
bool failNextAllocationOf(unsigned long size) {
    failingSize = size;
    return true;
}

// The array and nothrow forms of the library call these.
void* operator new(std::size_t size) {
    std::size_t armed = size;
    // The exchange overwrites armed on a mismatch, hence the copy of size. On a match it disarms
    // in the same step, so one request throws.
    if (size && failingSize.compare_exchange_strong(armed, 0)) throw std::bad_alloc();
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    ++live;
    return block;
}

void operator delete(void* block) noexcept {
    if (block) --live;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

#endif
