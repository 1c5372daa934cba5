// Lays out the module's resource archive: a count, one directory record per
// entry (4 unused bytes written as 0, the code page 1250 name and its NUL, the
// entry's offset, size and type, all integers 32-bit little-endian), then the
// entries' bytes in the order they were added. The reader reads the directory
// with one read of its first 262,144 bytes and finds entries by their
// lower-cased names, so the writer refuses what it could not serve.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

class ArchivePacker {
public:
    static constexpr std::int64_t DirectoryLimit = 262144;

    // `name` is code page 1250 bytes; `origin` says where the entry came from,
    // for messages. Raises ArchiveError for an empty name or one equal to an
    // earlier name after code page 1250 lower-casing.
    void add(const std::string& name, Bytes bytes, const std::string& origin);

    // Bytes the count and the records take.
    std::int64_t directorySize() const;
    // The whole archive; raises ArchiveError when the directory exceeds
    // `DirectoryLimit` or an offset would not fit 32 bits.
    Bytes build() const;

    // The type byte recorded for a name, from its extension, case-blind:
    // 1 text, 2 JPEG, 3 WAV, 4 bitmap, 255 anything else.
    static std::uint8_t typeOf(const std::string& name);

private:
    struct Entry {
        std::string name;
        std::string origin;
        Bytes bytes;
    };
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t> byLowerName_;  // the reader's lookup key, to the entry
};
