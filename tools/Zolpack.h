// The packer's command line, apart from main so that tests run it as is:
//
//     zolpack -o ARCHIVE MANIFEST...   packs the manifests' entries into ARCHIVE
//     zolpack -l ARCHIVE               lists ARCHIVE's directory
//
// Returns the exit status: 0 done, 1 input the module's reader could not
// serve (the reason on `err`), 2 a wrong command line.
#pragma once

#include <ostream>
#include <string>
#include <vector>

int runZolpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
