/*
 * A linear congruential generator: srand replaces the single state that each rand call advances.
 */
#include "Random.h"

#include "DateTime.h"

namespace crt {
namespace {
unsigned state = 1;
}

int rand() {
    state = state * 214013u + 2531011u;
    // From state 1: 2745024 >> 16 gives 41.
    return static_cast<int>(state >> 16 & 0x7FFF);
}

void srand(unsigned seed) { state = seed; }

long time() { return static_cast<long>(DateTimeToUnix(Now())); }

}  // namespace crt
