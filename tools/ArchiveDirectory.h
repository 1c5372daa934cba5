// Reads back the directory of an archive the writer made, for the packer's
// listing and for checks of a packed archive. Strict where the module's reader
// is lenient: a record running past the bytes or the 262,144-byte limit, or an
// entry running past the file, is an error here.
#pragma once

#include "ArchivePacker.h"

#include <cstdint>
#include <string>
#include <vector>

struct ArchiveRecord {
    std::string name;  // code page 1250, as stored
    std::int32_t offset = 0;
    std::int32_t size = 0;
    std::int32_t type = 0;
    std::uint32_t unused = 0;  // the first word of the record
};

std::vector<ArchiveRecord> readArchiveDirectory(const Bytes& archive);

// The unsigned little-endian number of `width` bytes at `at`.
std::uint32_t littleEndian(const Bytes& bytes, std::size_t at, int width);

// The bytes of one entry; the record must come from the same archive.
Bytes entryBytes(const Bytes& archive, const ArchiveRecord& record);

// The whole file; raises ArchiveError when it cannot be read.
Bytes readFileBytes(const std::string& path);
