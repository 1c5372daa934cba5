/*
 * Walks the directory at the front of an archive and turns it into checked records, from which
 * single entries can be cut. A cursor reads the count and then the records strictly in sequence,
 * and throws as soon as a field would cross the shorter of the file and the directory limit.
 * Extents are checked while the records are read, so entryBytes slices without checking again.
 */
#include "ArchiveDirectory.h"

#include "ArchiveError.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class DirectoryCursor {
public:
    explicit DirectoryCursor(const Bytes& archive)
        : bytes_(archive),
          end_(std::min<std::size_t>(archive.size(), static_cast<std::size_t>(ArchivePacker::DirectoryLimit))) {}

    std::uint32_t word() {
        // This must come first, because littleEndian indexes the bytes without a bounds check.
        need(4);
        pos_ += 4;
        return littleEndian(bytes_, pos_ - 4, 4);
    }

    std::string name() {
        const auto begin = bytes_.begin() + static_cast<std::ptrdiff_t>(pos_);
        const auto stop = bytes_.begin() + static_cast<std::ptrdiff_t>(end_);
        // The search ends at end_, so a name without its NUL before there is refused.
        const auto nul = std::find(begin, stop, 0);
        if (nul == stop) fail();
        std::string s(begin, nul);
        pos_ += s.size() + 1;
        return s;
    }

private:
    void need(std::size_t n) {
        // Subtracting cannot wrap, since pos_ never passes end_; adding n to pos_ could.
        if (end_ - pos_ < n) fail();
    }
    [[noreturn]] void fail() const {
        throw ArchiveError("the directory runs past " +
                           std::string(end_ < bytes_.size() ? "the first 262144 bytes" : "the end of the file"));
    }

    const Bytes& bytes_;
    std::size_t end_;
    std::size_t pos_ = 0;
};

}  // namespace

std::vector<ArchiveRecord> readArchiveDirectory(const Bytes& archive) {
    DirectoryCursor cursor(archive);
    const auto count = static_cast<std::int32_t>(cursor.word());
    std::vector<ArchiveRecord> records;
    for (std::int32_t i = 0; i < count; ++i) {
        ArchiveRecord r;
        r.unused = cursor.word();
        r.name = cursor.name();
        r.offset = static_cast<std::int32_t>(cursor.word());
        r.size = static_cast<std::int32_t>(cursor.word());
        r.type = static_cast<std::int32_t>(cursor.word());
        // The signs are tested first: as unsigned numbers, offset -1 and size 1 would wrap to 0
        // and pass. In a 100-byte file, offset 90 with size 10 passes and size 11 throws.
        if (r.offset < 0 || r.size < 0 ||
            static_cast<std::uint64_t>(r.offset) + static_cast<std::uint64_t>(r.size) > archive.size()) {
            throw ArchiveError("entry " + std::to_string(i + 1) + " runs past the end of the file");
        }
        records.push_back(std::move(r));
    }
    return records;
}

std::uint32_t littleEndian(const Bytes& bytes, std::size_t at, int width) {
    std::uint32_t v = 0;
    // The lowest byte comes first: 01 02 00 00 gives 1 + 2 * 256 = 513.
    for (int k = 0; k < width; ++k) v |= static_cast<std::uint32_t>(bytes[at + k]) << (8 * k);
    return v;
}

Bytes entryBytes(const Bytes& archive, const ArchiveRecord& record) {
    const auto begin = archive.begin() + record.offset;
    return Bytes(begin, begin + record.size);
}

Bytes readFileBytes(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw ArchiveError("cannot read " + path + ": no such file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ArchiveError("cannot read " + path);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ArchiveError("cannot read " + path);
    return bytes;
}
