// Reader of the resource archive, the one file that holds every material
// text, sound and picture the module uses.
//
// File layout (32-bit little-endian signed integers): a record count at 0,
// then that many directory records back to back, all within the first
// 262,144 bytes; each record is 4 bytes the reader ignores, a NUL-terminated
// name (code page 1250, "\" between folders), the entry's absolute offset,
// its size and its type. The entries' bytes lie anywhere in the file.
//
// The directory is read with one read, lower-cased and sorted, so a lookup
// is a bisection; every entry read seeks straight to the entry's bytes. The
// file stays open for the reader's whole life. Sounds play asynchronously
// from one buffer of the reader; a new sound stops the old one before the
// buffer is refilled.
#pragma once

#include "AnsiString.h"
#include "Classes.h"
#include "FILEENTRY.h"

#include <cstdio>
#include <memory>
#include <vector>

using RESDATFILEHDR = std::vector<FILEENTRY>;

class TGraphic;
class TImage;

class RESDATFILE {
public:
    // Only this many bytes from the start of the file hold the directory.
    static constexpr int DirectoryLimit = 0x40000;

    explicit RESDATFILE(const AnsiString& APath);
    ~RESDATFILE();
    RESDATFILE(const RESDATFILE&) = delete;
    RESDATFILE& operator=(const RESDATFILE&) = delete;

    // Index of the entry named like the lower-cased name, or -1. Of two
    // names equal after lower-casing, the one first in the archive's own
    // order is found.
    int findEntry(const AnsiString& name) const;

    // Copies the bytes of a valid entry (an index from findEntry) into a
    // buffer of at least its size.
    void readEntry(int index, void* buffer) const;

    // Decodes a valid entry as a JPEG picture into the image: 1, or the
    // decoder's EJPEG when it cannot.
    int loadJpg(int index, TImage* image);
    // Decodes a valid entry as a bitmap into the image: 1, or 0 when it
    // cannot (the image then holds an empty bitmap).
    int loadBmp(int index, TImage* image);
    // fromFile: the name is a picture file's path, loaded by its extension
    // (a failure raises); -1 when there is no such file. Otherwise the archive
    // entry of that name, always as a bitmap: -1 when there is none (the
    // image keeps its picture), else loadBmp's result.
    int loadImage(const AnsiString& name, TImage* image, bool fromFile);

    // fromFile: the name is a WAV file's path; the platform's result, or -1
    // when it did not play. Otherwise the archive entry of that name: -1 when
    // there is none (a sound playing goes on), else playWav's result.
    int playSound(const AnsiString& name, int flags, bool fromFile);
    // Stops the sound playing and plays the entry from memory with the flags
    // and SND_MEMORY; non-zero when playback started.
    int playWav(int index, int flags);

    AnsiString path;
    RESDATFILEHDR entries;
    // 0, or -1 when the archive could not be opened or is no regular file
    // (a named pipe, a device or a folder in its place).
    int error = 0;

private:
    void readHeader();
    bool readDirectory(const unsigned char* bytes, std::size_t size);
    // The image's picture takes the graphic over, which then reads the entry.
    void loadPicture(int index, TImage* image, TGraphic* graphic);

    std::FILE* file = nullptr;
    long fileSize = 0;
    // The last archive sound, which may still be playing; made only when the
    // archive opened.
    std::unique_ptr<TMemoryStream> sound;
};
