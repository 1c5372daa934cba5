#include "RESDATFILE.h"

#include "ExtCtrls.h"
#include "FileSystem.h"
#include "Graphics.h"
#include "MMSystem.h"
#include "SysUtils.h"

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

RESDATFILE::RESDATFILE(const AnsiString& APath) : path(APath) {
    file = OpenRegularFile(path, false);
    if (!file) {
        error = -1;
        return;
    }
    if (std::fseek(file, 0, SEEK_END) == 0) fileSize = std::max(0L, std::ftell(file));
    readHeader();
    sound = std::make_unique<TMemoryStream>();
}

RESDATFILE::~RESDATFILE() {
    if (file) std::fclose(file);
    // The platform may still be reading the buffer.
    if (sound && sound->Size() > 0) PlaySoundA(nullptr, nullptr, 0);
}

void RESDATFILE::readHeader() {
    // A directory is mostly a few kilobytes: a first small read takes all
    // of it, and only one that runs past that read is read again up to the
    // limit. Filling a buffer of the whole limit cost more than the rest of
    // opening the archive.
    constexpr std::size_t FirstRead = 16384;
    static_assert(FirstRead < static_cast<std::size_t>(DirectoryLimit));
    for (const std::size_t wanted : {FirstRead, static_cast<std::size_t>(DirectoryLimit)}) {
        std::unique_ptr<unsigned char[]> buffer(new unsigned char[wanted]);  // no need to zero what is read over
        std::fseek(file, 0, SEEK_SET);
        const std::size_t read = std::fread(buffer.get(), 1, wanted, file);
        if (readDirectory(buffer.get(), read) || read < wanted) break;
    }
    std::stable_sort(entries.begin(), entries.end());
}

// A directory cut short, by the file's end or by the limit, keeps the
// records complete before the cut; a record whose bytes do not lie within
// the file is left out, so every entry can be read whole. False when the
// bytes end before the last record does.
bool RESDATFILE::readDirectory(const unsigned char* bytes, std::size_t size) {
    entries.clear();
    const unsigned char* end = bytes + size;
    const std::int32_t count = size >= 4 ? int32At(bytes) : 0;
    const unsigned char* p = bytes + 4;
    for (std::int32_t i = 0; i < count; ++i) {
        if (end - p < 4) return false;
        const unsigned char* name = p + 4;
        const auto* nul = static_cast<const unsigned char*>(std::memchr(name, 0, static_cast<std::size_t>(end - name)));
        if (!nul || end - (nul + 1) < 12) return false;
        const std::int32_t offset = int32At(nul + 1);
        const std::int32_t entrySize = int32At(nul + 5);
        const auto type = static_cast<std::uint8_t>(int32At(nul + 9) & 0xFF);
        p = nul + 13;
        if (offset < 0 || entrySize < 0 || static_cast<long long>(offset) + entrySize > fileSize) continue;
        AnsiString lowerName =
            AnsiString(reinterpret_cast<const char*>(name), static_cast<int>(nul - name)).LowerCase();
        entries.emplace_back(lowerName, type, offset, entrySize);
    }
    return size >= 4;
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

void RESDATFILE::loadPicture(int index, TImage* image, TGraphic* graphic) {
    TMemoryStream stream;
    stream.SetSize(static_cast<std::size_t>(entries[static_cast<std::size_t>(index)].size));
    if (stream.Size() > 0) readEntry(index, stream.Memory());
    image->Picture->Graphic = graphic;
    graphic->LoadFromStream(&stream);
}

int RESDATFILE::loadJpg(int index, TImage* image) {
    loadPicture(index, image, new TJPEGImage);
    return 1;
}

int RESDATFILE::loadBmp(int index, TImage* image) {
    try {
        loadPicture(index, image, new TBitmap);
    } catch (const Exception&) {
        return 0;
    }
    return 1;
}

int RESDATFILE::loadImage(const AnsiString& name, TImage* image, bool fromFile) {
    if (fromFile) {
        if (!FileExists(name)) return -1;
        image->Picture->LoadFromFile(name);
        return 1;
    }
    const int index = findEntry(name);
    return index < 0 ? -1 : loadBmp(index, image);
}

int RESDATFILE::playSound(const AnsiString& name, int flags, bool fromFile) {
    if (fromFile) {
        const int played = sndPlaySoundA(name.c_str(), static_cast<UINT>(flags));
        return played != 0 ? played : -1;
    }
    const int index = findEntry(name);
    return index < 0 ? -1 : playWav(index, flags);
}

int RESDATFILE::playWav(int index, int flags) {
    // Stopped first, so the buffer is never changed under a playing sound.
    PlaySoundA(nullptr, nullptr, 0);
    const std::size_t size = static_cast<std::size_t>(entries[static_cast<std::size_t>(index)].size);
    sound->SetSize(size);
    if (size > 0) readEntry(index, sound->Memory());
    // The platform reads a WAV image as far as its RIFF header says; an
    // entry holding less than that is not played rather than read past.
    const auto* image = static_cast<const unsigned char*>(sound->Memory());
    if (size < 12 || 8 + static_cast<std::uint64_t>(static_cast<std::uint32_t>(int32At(image + 4))) > size) return 0;
    return PlaySoundA(static_cast<const char*>(sound->Memory()), nullptr, static_cast<DWORD>(flags) | SND_MEMORY);
}
