/*
 * Builds an archive image in memory: a count, one record per entry, then the bytes of the placed
 * entries. The calls that return *this only store what they are given, and bytes() does the
 * layout, so count() and dataFrom() may come before or after the records. The file writers take
 * their data from bytes() too.
 */
#include "ArchiveWriter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

void putInt32(std::string& out, std::int32_t v) {
    // Shifting an unsigned copy keeps negative values exact: -1 comes out as four 0xFF bytes, and
    // 1 as 01 00 00 00.
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>(u >> shift & 0xFF));
}

}  // namespace

ArchiveWriter& ArchiveWriter::add(const std::string& name, const std::string& bytes, std::int32_t type) {
    records_.push_back({name, bytes, true, 0, static_cast<std::int32_t>(bytes.size()), type});
    return *this;
}

ArchiveWriter& ArchiveWriter::addRecord(const std::string& name, std::int32_t offset, std::int32_t size,
                                        std::int32_t type) {
    records_.push_back({name, {}, false, offset, size, type});
    return *this;
}

ArchiveWriter& ArchiveWriter::count(std::int32_t value) {
    countSet_ = true;
    count_ = value;
    return *this;
}

ArchiveWriter& ArchiveWriter::dataFrom(std::int64_t offset) {
    dataFrom_ = offset;
    return *this;
}

std::size_t ArchiveWriter::directorySize() const {
    std::size_t n = 4;
    // The 17 bytes around a name are a 4-byte word, the closing NUL and three 4-byte numbers.
    for (const Record& r : records_) n += r.name.size() + 17;
    return n;
}

std::string ArchiveWriter::bytes() const {
    // A single entry "a.txt" makes a directory of 4 + 5 + 17 = 26 bytes; dataFrom(10) leaves its
    // data at 26, while dataFrom(100) moves it to 100.
    std::int64_t next = std::max<std::int64_t>(static_cast<std::int64_t>(directorySize()), dataFrom_);
    std::vector<std::int32_t> offsets;
    for (const Record& r : records_) {
        offsets.push_back(r.placed ? static_cast<std::int32_t>(next) : r.offset);
        if (r.placed) next += static_cast<std::int64_t>(r.bytes.size());
    }

    std::string out;
    putInt32(out, countSet_ ? count_ : static_cast<std::int32_t>(records_.size()));
    for (std::size_t i = 0; i < records_.size(); ++i) {
        const Record& r = records_[i];
        putInt32(out, 0x5A4F4C00);  // the reader ignores these four bytes
        out += r.name;
        out.push_back('\0');
        putInt32(out, offsets[i]);
        putInt32(out, r.size);
        putInt32(out, r.type);
    }
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (!records_[i].placed) continue;
        // The first placed entry may need zeros up to its offset; later ones follow directly, so
        // the size is already right.
        out.resize(static_cast<std::size_t>(offsets[i]), '\0');
        out += records_[i].bytes;
    }
    return out;
}

void ArchiveWriter::write(const std::string& path) const { write(path, std::string::npos); }

void ArchiveWriter::write(const std::string& path, std::size_t length) const {
    const std::string all = bytes();
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(all.data(), static_cast<std::streamsize>(std::min(length, all.size())));
    // A failed open leaves the stream bad as well, so this check also catches a path that cannot
    // be opened.
    if (!f) throw std::runtime_error("cannot write " + path);
}
