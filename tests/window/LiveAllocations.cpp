#include "LiveAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)

bool allocationsCounted() { return false; }
long liveAllocations() { return 0; }

#else

namespace {
std::atomic<long> live{0};
}

bool allocationsCounted() { return true; }
long liveAllocations() { return live.load(); }

// The array and nothrow forms of the library call these.
void* operator new(std::size_t size) {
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
