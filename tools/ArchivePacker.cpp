/*
 * Collects named entries and serialises them into one archive. add turns away names that could not
 * be stored or found again; build then computes the directory's size, because offsets count from
 * the start of the archive and the first entry's bytes follow the directory directly. Both size
 * limits are checked before any output is made.
 */
#include "ArchivePacker.h"

#include "AnsiString.h"
#include "ArchiveError.h"
#include "TextCoding.h"

#include <limits>

namespace {

constexpr std::int64_t CountBytes = 4;
// Unused word, NUL, offset, size and type around the name.
constexpr std::int64_t RecordOverhead = 4 + 1 + 4 + 4 + 4;

std::string lowerCased(const std::string& name) { return std::string(AnsiString(name).LowerCase().view()); }

// Only the low 32 bits are kept, so build checks the range before calling this. 513 is written as
// 01 02 00 00.
void putInt32(Bytes& out, std::int64_t value) {
    const auto v = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

std::string quoted(const std::string& cp1250Name) { return "\"" + cp1250ToUtf8(cp1250Name) + "\""; }

}  // namespace

void ArchivePacker::add(const std::string& name, Bytes bytes, const std::string& origin) {
    if (name.empty()) throw ArchiveError(origin + ": an entry needs a name");
    // A NUL inside the name would end it early for a reader, which would then take the rest of the
    // name for the offset.
    if (name.find('\0') != std::string::npos) throw ArchiveError(origin + ": an entry name cannot hold a NUL");
    // The map stores the index the entry will get from the push_back below. For a duplicate
    // nothing is inserted and `earlier` points at the first holder of the name, so a refused call
    // leaves the packer unchanged.
    const auto [earlier, fresh] = byLowerName_.emplace(lowerCased(name), entries_.size());
    if (!fresh) {
        const Entry& e = entries_[earlier->second];
        throw ArchiveError(origin + ": entry name " + quoted(name) + " equals " + quoted(e.name) + " (" + e.origin +
                           ") ignoring case; the archive's reader could find only one of them");
    }
    entries_.push_back({name, origin, std::move(bytes)});
}

std::int64_t ArchivePacker::directorySize() const {
    std::int64_t size = CountBytes;
    // A single entry "a.txt" gives 4 + 17 + 5 = 26 bytes.
    for (const Entry& e : entries_) size += RecordOverhead + static_cast<std::int64_t>(e.name.size());
    return size;
}

Bytes ArchivePacker::build() const {
    const std::int64_t directory = directorySize();
    if (directory > DirectoryLimit) {
        throw ArchiveError("the directory of " + std::to_string(entries_.size()) + " entries takes " +
                           std::to_string(directory) + " bytes, more than the " + std::to_string(DirectoryLimit) +
                           " bytes the archive's reader reads; use fewer entries or shorter names");
    }
    std::int64_t total = directory;
    for (const Entry& e : entries_) total += static_cast<std::int64_t>(e.bytes.size());
    // Each offset plus its size is at most the total, so this one test covers them all.
    if (total > std::numeric_limits<std::int32_t>::max()) {
        throw ArchiveError("the archive would take " + std::to_string(total) +
                           " bytes; offsets and sizes are 32-bit signed numbers");
    }

    Bytes out;
    out.reserve(static_cast<std::size_t>(total));
    putInt32(out, static_cast<std::int64_t>(entries_.size()));
    // With "a.txt" of 10 bytes and then "b.wav", the directory takes 4 + 22 + 22 = 48 bytes, so
    // the offsets are 48 and 58.
    std::int64_t offset = directory;
    for (const Entry& e : entries_) {
        putInt32(out, 0);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.push_back(0);
        putInt32(out, offset);
        putInt32(out, static_cast<std::int64_t>(e.bytes.size()));
        putInt32(out, typeOf(e.name));
        offset += static_cast<std::int64_t>(e.bytes.size());
    }
    // The order must match the loop above, or the offsets would point at other entries' bytes.
    for (const Entry& e : entries_) out.insert(out.end(), e.bytes.begin(), e.bytes.end());
    return out;
}

std::uint8_t ArchivePacker::typeOf(const std::string& name) {
    const std::string lower = lowerCased(name);
    const auto dot = lower.rfind('.');
    const auto slash = lower.rfind('\\');
    // A dot before the last backslash belongs to a folder: "v1.0\readme" has no extension and gets
    // 255.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return 255;
    const std::string ext = lower.substr(dot);
    if (ext == ".txt") return 1;
    if (ext == ".jpg" || ext == ".jpeg") return 2;
    if (ext == ".wav") return 3;
    if (ext == ".bmp") return 4;
    return 255;
}
