// The C runtime's pseudo-random generator as the module uses it: values 0 to
// 32767, seeded once. Our own generator, so that one seed gives one sequence
// on every machine.
#pragma once

namespace crt {

// Not RAND_MAX: <cstdlib> defines that as a macro.
constexpr int RandMax = 32767;

int rand();
void srand(unsigned seed);
// Seconds since 1970 by the framework's clock, the usual seed.
long time();

}  // namespace crt
