// The archive reader over an arbitrary file: its directory, every lookup and
// every entry read. The reader promises that each entry it lists lies within
// the file and reads back as exactly the file's bytes at its offset, that
// the directory is sorted and that each listed name is found again.
#include "FuzzTarget.h"

#include "RESDATFILE.h"
#include "memistream.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::writeFile("archive.dat", {reinterpret_cast<const char*>(data), size});
    RESDATFILE reader(path.c_str());
    FUZZ_CHECK(reader.error == 0);
    FUZZ_CHECK(std::is_sorted(reader.entries.begin(), reader.entries.end()));

    for (const FILEENTRY& entry : reader.entries) {
        FUZZ_CHECK(entry.offset >= 0 && entry.size >= 0);
        FUZZ_CHECK(static_cast<std::size_t>(entry.offset) + static_cast<std::size_t>(entry.size) <= size);
        const int found = reader.findEntry(entry.name);
        FUZZ_CHECK(found >= 0 && reader.entries[static_cast<std::size_t>(found)].name == entry.name);

        // As the material loader reads an entry: line by line to its end.
        memistream text(reader, entry.name, false);
        const FILEENTRY& read = reader.entries[static_cast<std::size_t>(found)];
        FUZZ_CHECK(text.size() == read.size);
        FUZZ_CHECK(std::memcmp(text.data(), data + read.offset, static_cast<std::size_t>(read.size)) == 0);
        std::string line;
        while (std::getline(text.stream, line)) {
        }
    }

    // The same file read as a plain file: all of it, and one NUL after it.
    memistream plain(reader, path.c_str(), true);
    FUZZ_CHECK(static_cast<std::size_t>(plain.size()) == size);
    FUZZ_CHECK(std::memcmp(plain.data(), data, size) == 0 && plain.data()[size] == '\0');
    return 0;
}
