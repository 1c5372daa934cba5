/*
 * Loads the bytes of an archive entry or a plain file into an owned buffer and sets a stream over
 * it. The public constructor picks one of two loaders, and the private one takes over the result.
 * A loader that does not find its source hands on the bytes of missing() instead of raising.
 */
#include "memistream.h"

#include "FileSystem.h"

#include <cstdio>

memistream::Bytes memistream::missing() {
    Bytes l{std::make_unique<char[]>(1), 1};
    l.data[0] = '\0';
    return l;
}

memistream::Bytes memistream::fromArchive(const RESDATFILE& reader, const AnsiString& name) {
    const int index = reader.findEntry(name);
    if (index < 0) return missing();
    const int size = reader.entries[static_cast<std::size_t>(index)].size;
    Bytes l{std::make_unique<char[]>(static_cast<std::size_t>(size)), size};
    reader.readEntry(index, l.data.get());
    return l;
}

memistream::Bytes memistream::fromPlainFile(const AnsiString& path) {
    std::FILE* f = OpenRegularFile(path, false);
    if (!f) return missing();
    long length = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) length = std::ftell(f);
    // The size is kept in an int, so a file too long for that is treated as missing.
    if (length < 0 || length > 0x7FFFFFFE || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return missing();
    }
    Bytes l{std::make_unique<char[]>(static_cast<std::size_t>(length) + 1), static_cast<int>(length)};
    const std::size_t read = std::fread(l.data.get(), 1, static_cast<std::size_t>(length), f);
    std::fclose(f);
    // A short read lowers the size to what arrived, so the stream ends there and the NUL follows
    // directly.
    l.size = static_cast<int>(read);
    l.data[read] = '\0';
    return l;
}

memistream::memistream(const RESDATFILE& reader, const AnsiString& name, bool fromFile)
    : memistream(fromFile ? fromPlainFile(name) : fromArchive(reader, name)) {}

// Members are built in declaration order: data_ and size_ have to be set before buffer_ points
// into them, and buffer_ before the stream uses it. Reordering the declarations would break this.
memistream::memistream(Bytes bytes)
    : data_(std::move(bytes.data)), size_(bytes.size), buffer_(data_.get(), size_), stream(&buffer_) {}
