// Writes resource archives for tests, well-formed or not: records in any
// order and with any offset, size and type, a count that disagrees with the
// records, entry bytes far beyond the directory, and files cut short.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ArchiveWriter {
public:
    // An entry whose bytes the writer places after the directory.
    ArchiveWriter& add(const std::string& name, const std::string& bytes, std::int32_t type = 255);
    // A record pointing wherever it says; the writer stores no bytes for it.
    ArchiveWriter& addRecord(const std::string& name, std::int32_t offset, std::int32_t size, std::int32_t type = 255);
    // The count field, in place of the number of records.
    ArchiveWriter& count(std::int32_t value);
    // The entries' bytes start at this offset (zeros before it), or right
    // after the directory when that is further on.
    ArchiveWriter& dataFrom(std::int64_t offset);

    // The whole file, or only its first `length` bytes.
    std::string bytes() const;
    void write(const std::string& path) const;
    void write(const std::string& path, std::size_t length) const;

    // Byte length of the count and the records.
    std::size_t directorySize() const;

private:
    struct Record {
        std::string name;
        std::string bytes;
        bool placed;
        std::int32_t offset, size, type;
    };
    std::vector<Record> records_;
    bool countSet_ = false;
    std::int32_t count_ = 0;
    std::int64_t dataFrom_ = 0;
};
