// zolpack: builds the module's resource archive from manifests, or lists an
// archive's directory for checks by hand (see Zolpack.h).
#include "Zolpack.h"

#include <iostream>

int main(int argc, char** argv) { return runZolpack({argv + 1, argv + argc}, std::cout, std::cerr); }
