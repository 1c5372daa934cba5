// The framework's 8-bit string: code page 1250 bytes, exactly as stored files
// and the host program see them.
//
// Layout is part of the host interface (the results record carries texts by
// this layout): the object is one pointer to the first character of a
// NUL-terminated text; the 4 bytes before the text hold its length, the 4
// bytes before those a reference count. The empty text is a null pointer.
// Copies share the buffer; the first write to a shared buffer copies it.
//
// Indexes are 1-based, as everywhere in the window framework.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class AnsiString {
public:
    AnsiString() noexcept = default;
    AnsiString(const char* text);
    AnsiString(const char* bytes, int length);
    AnsiString(std::string_view bytes);
    explicit AnsiString(char c);
    AnsiString(const AnsiString& other) noexcept;
    AnsiString(AnsiString&& other) noexcept;
    ~AnsiString();

    AnsiString& operator=(const AnsiString& other) noexcept;
    AnsiString& operator=(AnsiString&& other) noexcept;

    int Length() const noexcept;
    bool IsEmpty() const noexcept { return data_ == nullptr; }
    // Never null: the empty text gives "".
    const char* c_str() const noexcept { return data_ ? data_ : ""; }
    // Null for the empty text, like the raw field the host reads.
    const char* data() const noexcept { return data_; }
    std::string_view view() const noexcept { return {c_str(), static_cast<std::size_t>(Length())}; }

    // 1-based byte access; the writing form makes the buffer unshared first.
    char operator[](int index) const;
    char& operator[](int index);

    AnsiString& operator+=(const AnsiString& tail);
    friend AnsiString operator+(const AnsiString& a, const AnsiString& b);

    // Byte-wise comparison of unsigned bytes; a text that begins a longer one
    // sorts first.
    friend int compare(const AnsiString& a, const AnsiString& b) noexcept;
    friend bool operator==(const AnsiString& a, const AnsiString& b) noexcept;
    friend auto operator<=>(const AnsiString& a, const AnsiString& b) noexcept { return compare(a, b) <=> 0; }

    // Count bytes from 1-based start; clipped to the text.
    AnsiString SubString(int start, int count) const;
    // 1-based place of the first occurrence, 0 when absent.
    int Pos(const AnsiString& sub) const noexcept;
    // Removes count bytes from 1-based start (clipped); inserts before 1-based index.
    AnsiString& Delete(int start, int count);
    AnsiString& Insert(const AnsiString& text, int index);
    AnsiString& SetLength(int length);

    // Blanks and control characters (bytes up to 0x20) at either end.
    AnsiString Trim() const;
    AnsiString TrimLeft() const;
    AnsiString TrimRight() const;

    // The ANSI case mapping of code page 1250 (see Cp1250.h).
    AnsiString LowerCase() const;
    AnsiString UpperCase() const;

    // Decimal value of the text; raises EConvertError when it is not one.
    int ToInt() const;

private:
    struct Header {
        std::int32_t refCount;
        std::int32_t length;
    };
    Header* header() const noexcept { return reinterpret_cast<Header*>(data_) - 1; }
    static char* allocate(int length);
    void release() noexcept;
    void makeUnique();

    char* data_ = nullptr;
};

int compare(const AnsiString& a, const AnsiString& b) noexcept;

static_assert(sizeof(AnsiString) == sizeof(void*), "AnsiString is one pointer");

AnsiString IntToStr(long long value);
// Raises EConvertError naming the text when it is not a decimal integer that
// fits 32 bits. Leading blanks are accepted, as the platform does; trailing ones are not.
int StrToInt(const AnsiString& text);
// Shortest form that reads back to the same value: "99", "0", "53.5714".
AnsiString FloatToStr(double value);
AnsiString LowerCase(const AnsiString& text);
AnsiString UpperCase(const AnsiString& text);
AnsiString Trim(const AnsiString& text);
