// A read-only text stream over the bytes of one archive entry, or of one
// plain file, held in a buffer of its own.
#pragma once

#include "AnsiString.h"
#include "RESDATFILE.h"

#include <istream>
#include <memory>
#include <streambuf>

class memistream {
public:
    // Not fromFile: the entry of that name, exactly its bytes. fromFile: the
    // name is a path; its bytes and one NUL after them, which the stream does
    // not read. Either, when missing, gives a single NUL byte.
    memistream(const RESDATFILE& reader, const AnsiString& name, bool fromFile);
    memistream(const memistream&) = delete;
    memistream& operator=(const memistream&) = delete;

    int size() const noexcept { return size_; }
    const char* data() const noexcept { return data_.get(); }

private:
    struct Buffer : std::streambuf {
        Buffer(char* begin, int size) { setg(begin, begin, begin + size); }
    };

    struct Bytes {
        std::unique_ptr<char[]> data;
        int size;
    };
    static Bytes missing();
    static Bytes fromArchive(const RESDATFILE& reader, const AnsiString& name);
    static Bytes fromPlainFile(const AnsiString& path);
    explicit memistream(Bytes bytes);

    std::unique_ptr<char[]> data_;
    int size_ = 0;
    Buffer buffer_;

public:
    std::istream stream;
};
