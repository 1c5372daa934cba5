// zolrecode IN OUT: writes IN's C++ source to OUT with the narrow literals
// in code page 1250 escapes (see LiteralRecoding.h), for the fuzz build's
// compiler, which has no -fexec-charset=CP1250.
#include "ArchiveError.h"
#include "LiteralRecoding.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zolrecode IN OUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        if (!in) throw ArchiveError(std::string("cannot read ") + argv[1]);
        const std::string recoded = recodeNarrowLiterals(source, argv[1]);
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        if (!out.write(recoded.data(), static_cast<std::streamsize>(recoded.size()))) {
            throw ArchiveError(std::string("cannot write ") + argv[2]);
        }
    } catch (const ArchiveError& e) {
        std::cerr << "zolrecode: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
