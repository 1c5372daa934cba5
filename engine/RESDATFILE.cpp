#include "RESDATFILE.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

std::int32_t int32At(const unsigned char* p) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

RESDATFILE::RESDATFILE(const AnsiString& path) : path(path) {
    file = std::fopen(path.c_str(), "rb");
    if (!file) {
        error = -1;
        return;
    }
    if (std::fseek(file, 0, SEEK_END) == 0) fileSize = std::max(0L, std::ftell(file));
    readHeader();
}

RESDATFILE::~RESDATFILE() {
    if (file) std::fclose(file);
}

void RESDATFILE::readHeader() {
    auto buffer = std::make_unique<unsigned char[]>(DirectoryLimit);
    std::fseek(file, 0, SEEK_SET);
    const std::size_t read = std::fread(buffer.get(), 1, DirectoryLimit, file);
    entries.clear();

    // A directory cut short, by the file's end or by the limit, keeps the
    // records complete before the cut; a record whose bytes do not lie
    // within the file is left out, so every entry can be read whole.
    const unsigned char* end = buffer.get() + read;
    const std::int32_t count = read >= 4 ? int32At(buffer.get()) : 0;
    const unsigned char* p = buffer.get() + 4;
    for (std::int32_t i = 0; i < count; ++i) {
        if (end - p < 4) break;
        const unsigned char* name = p + 4;
        const auto* nul = static_cast<const unsigned char*>(std::memchr(name, 0, static_cast<std::size_t>(end - name)));
        if (!nul || end - (nul + 1) < 12) break;
        const std::int32_t offset = int32At(nul + 1);
        const std::int32_t size = int32At(nul + 5);
        const auto type = static_cast<std::uint8_t>(int32At(nul + 9) & 0xFF);
        p = nul + 13;
        if (offset < 0 || size < 0 || static_cast<long long>(offset) + size > fileSize) continue;
        AnsiString lowerName =
            AnsiString(reinterpret_cast<const char*>(name), static_cast<int>(nul - name)).LowerCase();
        entries.emplace_back(lowerName, type, offset, size);
    }
    std::stable_sort(entries.begin(), entries.end());
}

int RESDATFILE::findEntry(const AnsiString& name) const {
    const AnsiString key = name.LowerCase();
    auto found = std::lower_bound(entries.begin(), entries.end(), key,
                                  [](const FILEENTRY& e, const AnsiString& k) { return compare(e.name, k) < 0; });
    return found != entries.end() && found->name == key ? static_cast<int>(found - entries.begin()) : -1;
}

void RESDATFILE::readEntry(int index, void* buffer) const {
    const FILEENTRY& entry = entries[static_cast<std::size_t>(index)];
    std::fseek(file, entry.offset, SEEK_SET);
    const std::size_t read = std::fread(buffer, 1, static_cast<std::size_t>(entry.size), file);
    // The directory admits only entries within the file; should the file
    // have shrunk since, the rest of the buffer reads as zeros.
    std::memset(static_cast<char*>(buffer) + read, 0, static_cast<std::size_t>(entry.size) - read);
}
