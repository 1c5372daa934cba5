/*
 * Turns the command line into one of two actions and an exit status. Packing builds the whole
 * archive from the manifests before writeArchive is called, so a manifest that fails leaves the
 * output file untouched. An ArchiveError becomes status 1; other exceptions pass through to the
 * caller.
 */
#include "Zolpack.h"

#include "ArchiveDirectory.h"
#include "ArchiveError.h"
#include "ArchiveManifest.h"
#include "TextCoding.h"

#include <cstdio>

namespace {

void list(const std::string& path, std::ostream& out) {
    const Bytes archive = readFileBytes(path);
    const auto records = readArchiveDirectory(archive);
    out << records.size() << " entries in " << path << "\n    offset       size type  name\n";
    // Three 32-bit ints of at most 11 characters, with the blanks, take 37 characters and the NUL.
    char row[40];
    for (const ArchiveRecord& r : records) {
        std::snprintf(row, sizeof row, "%10d %10d %4d  ", r.offset, r.size, r.type);
        out << row << cp1250ToUtf8(r.name) << '\n';
    }
}

}  // namespace

int runZolpack(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    try {
        if (args.size() == 2 && args[0] == "-l") {
            list(args[1], out);
            return 0;
        }
        if (args.size() >= 3 && args[0] == "-o") {
            const ArchivePacker writer = packManifests({args.begin() + 2, args.end()});
            writeArchive(args[1], writer.build());
            return 0;
        }
        err << "usage: zolpack -o ARCHIVE MANIFEST...\n"
               "       zolpack -l ARCHIVE\n";
        return 2;
    } catch (const ArchiveError& e) {
        err << "zolpack: " << e.what() << '\n';
        return 1;
    }
}
