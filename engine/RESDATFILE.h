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

class TGraphic;
class TImage;

#include <cstdio>
#include <memory>
#include <vector>

using RESDATFILEHDR = std::vector<FILEENTRY>;

class RESDATFILE {
public:
    // Only this many bytes from the start of the file hold the directory.
    static constexpr int DirectoryLimit = 0x40000;

    explicit RESDATFILE(const AnsiString& path);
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

    // Pictures into an image, from a valid entry. The image's picture takes a
    // new graphic of the kind before it decodes, so a failed decode leaves
    // it empty. loadJpg: 1, or the JPEG decoder's exception to the caller.
    // loadBmp: 1, or 0 when the bitmap could not be decoded.
    int loadJpg(int index, TImage* image) const;
    int loadBmp(int index, TImage* image) const;
    // fromFile: the name is a picture file's path; -1 when there is no such
    // file, else 1 once the picture has loaded it (a failure raises). Else
    // the archive entry of that name as a bitmap: -1 when there is none,
    // else loadBmp's result.
    int loadImage(const AnsiString& name, TImage* image, bool fromFile) const;

    // fromFile: the name is a WAV file's path; the platform's result, or -1
    // when it did not play. Otherwise the archive entry of that name: -1 when
    // there is none (a sound playing goes on), else playWav's result.
    int playSound(const AnsiString& name, int flags, bool fromFile);
    // Stops the sound playing and plays the entry from memory with the flags
    // and SND_MEMORY; non-zero when playback started.
    int playWav(int index, int flags);

    AnsiString path;
    RESDATFILEHDR entries;
    // 0, or -1 when the archive could not be opened.
    int error = 0;

private:
    void readHeader();
    // Reads the entry into a stream and has the graphic, given to the
    // image's picture first, decode it.
    void loadPicture(int index, TImage* image, TGraphic* graphic) const;

    std::FILE* file = nullptr;
    long fileSize = 0;
    // The last archive sound, which may still be playing; made only when the
    // archive opened.
    std::unique_ptr<TMemoryStream> sound;
};
