/*
 * Implements a byte string whose copies share one heap block until one of them is changed. A block
 * holds a header with reference count and length, then the text and a NUL; data_ points at the
 * text and is null for an empty string. Copying raises the count, and release lowers it and frees
 * the block at zero. Writing through operator[] first splits off a private copy, while Insert and
 * SetLength build a fresh block, so other holders keep their text. Positions count from 1.
 */
#include "AnsiString.h"

#include "Cp1250.h"
#include "SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// The count starts at 1 on behalf of the caller, which has to store the pointer in a data_. The
// text bytes before the NUL are left unset for the caller to fill.
char* AnsiString::allocate(int length) {
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + static_cast<std::size_t>(length) + 1));
    if (!h) throw std::bad_alloc();
    h->refCount = 1;
    h->length = length;
    char* text = reinterpret_cast<char*>(h + 1);
    text[length] = '\0';
    return text;
}

AnsiString::AnsiString(const char* bytes, int length) {
    if (bytes && length > 0) {
        data_ = allocate(length);
        std::memcpy(data_, bytes, static_cast<std::size_t>(length));
    }
}

AnsiString::AnsiString(const char* text) : AnsiString(text, text ? static_cast<int>(std::strlen(text)) : 0) {}
AnsiString::AnsiString(std::string_view bytes) : AnsiString(bytes.data(), static_cast<int>(bytes.size())) {}
AnsiString::AnsiString(char c) : AnsiString(&c, 1) {}

AnsiString::AnsiString(const AnsiString& other) noexcept : data_(other.data_) {
    if (data_) ++header()->refCount;
}

AnsiString::AnsiString(AnsiString&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }

AnsiString::~AnsiString() { release(); }

AnsiString& AnsiString::operator=(const AnsiString& other) noexcept {
    // Counted up before the release: on self-assignment a sole owner's count goes 1, 2, 1, whereas
    // releasing first would free the text still needed.
    if (other.data_) ++other.header()->refCount;
    release();
    data_ = other.data_;
    return *this;
}

AnsiString& AnsiString::operator=(AnsiString&& other) noexcept {
    if (this != &other) {
        release();
        data_ = other.data_;
        other.data_ = nullptr;
    }
    return *this;
}

void AnsiString::release() noexcept {
    if (data_ && --header()->refCount == 0) std::free(header());
    data_ = nullptr;
}

void AnsiString::makeUnique() {
    if (data_ && header()->refCount > 1) {
        int len = Length();
        char* copy = allocate(len);
        std::memcpy(copy, data_, static_cast<std::size_t>(len));
        release();
        data_ = copy;
    }
}

int AnsiString::Length() const noexcept { return data_ ? header()->length : 0; }

char AnsiString::operator[](int index) const { return data_[index - 1]; }

char& AnsiString::operator[](int index) {
    // Splits even when the caller only reads, as the reference may be written through. A reference
    // kept while the string is copied afterwards would change both copies.
    makeUnique();
    return data_[index - 1];
}

AnsiString& AnsiString::operator+=(const AnsiString& tail) { return Insert(tail, Length() + 1); }

AnsiString operator+(const AnsiString& a, const AnsiString& b) {
    AnsiString r(a);
    r += b;
    return r;
}

int compare(const AnsiString& a, const AnsiString& b) noexcept {
    int n = std::min(a.Length(), b.Length());
    int c = n ? std::memcmp(a.c_str(), b.c_str(), static_cast<std::size_t>(n)) : 0;  // memcmp compares unsigned
    if (c != 0) return c;
    // With equal leading bytes the longer string is the greater: "ab" against "abc" gives -1.
    return (a.Length() > b.Length()) - (a.Length() < b.Length());
}

bool operator==(const AnsiString& a, const AnsiString& b) noexcept {
    return a.Length() == b.Length() && compare(a, b) == 0;
}

AnsiString AnsiString::SubString(int start, int count) const {
    int len = Length();
    if (start < 1) {
        // Positions before the first use up part of the count: SubString(-1, 5) becomes start 1,
        // count 3.
        count += start - 1;
        start = 1;
    }
    if (start > len || count <= 0) return {};
    // Cut to what is left, so callers can pass the whole length to mean "up to the end".
    count = std::min(count, len - start + 1);
    return AnsiString(data_ + start - 1, count);
}

int AnsiString::Pos(const AnsiString& sub) const noexcept {
    // Without this, find would report an empty text at the first position instead of as not found.
    if (sub.IsEmpty()) return 0;
    std::string_view::size_type at = view().find(sub.view());
    return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

AnsiString& AnsiString::Delete(int start, int count) {
    int len = Length();
    if (start < 1 || start > len || count <= 0) return *this;
    count = std::min(count, len - start + 1);
    *this = SubString(1, start - 1) + SubString(start + count, len);
    return *this;
}

AnsiString& AnsiString::Insert(const AnsiString& text, int index) {
    int len = Length();
    if (text.IsEmpty()) return *this;
    // A position below 1 inserts at the front and one past the end appends.
    index = std::clamp(index, 1, len + 1);
    char* joined = allocate(len + text.Length());
    std::memcpy(joined, c_str(), static_cast<std::size_t>(index - 1));
    std::memcpy(joined + index - 1, text.c_str(), static_cast<std::size_t>(text.Length()));
    std::memcpy(joined + index - 1 + text.Length(), c_str() + index - 1, static_cast<std::size_t>(len - index + 1));
    // Released only after the three copies, since text may be this very string, as in s += s.
    release();
    data_ = joined;
    return *this;
}

AnsiString& AnsiString::SetLength(int length) {
    if (length <= 0) {
        release();
        return *this;
    }
    char* resized = allocate(length);
    int kept = std::min(length, Length());
    std::memcpy(resized, c_str(), static_cast<std::size_t>(kept));
    // Added bytes are NULs that count towards Length().
    std::memset(resized + kept, 0, static_cast<std::size_t>(length - kept));
    release();
    data_ = resized;
    return *this;
}

namespace {
// Without the cast, bytes from 0x80 up would be negative where char is signed and pass as blanks.
bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

template <typename Map>
AnsiString mapBytes(const AnsiString& s, Map map) {
    AnsiString r(s);
    for (int i = 1; i <= r.Length(); ++i) {
        char mapped = static_cast<char>(map(static_cast<unsigned char>(s[i])));
        // r shares its block with s until the first write, so a string that needs no change is
        // returned without copying its bytes.
        if (mapped != s[i]) r[i] = mapped;
    }
    return r;
}
}  // namespace

AnsiString AnsiString::TrimLeft() const {
    // For an all-blank string i ends at Length() + 1, and SubString then gives the empty string.
    int i = 1;
    while (i <= Length() && isBlank((*this)[i])) ++i;
    return SubString(i, Length());
}

AnsiString AnsiString::TrimRight() const {
    int n = Length();
    while (n > 0 && isBlank((*this)[n])) --n;
    return SubString(1, n);
}

AnsiString AnsiString::Trim() const { return TrimLeft().TrimRight(); }

AnsiString AnsiString::LowerCase() const { return mapBytes(*this, cp1250::toLower); }
AnsiString AnsiString::UpperCase() const { return mapBytes(*this, cp1250::toUpper); }

int AnsiString::ToInt() const { return StrToInt(*this); }

AnsiString IntToStr(long long value) {
    // The longest value takes 20 characters with its sign, plus the NUL.
    char buf[24];
    int n = std::snprintf(buf, sizeof buf, "%lld", value);
    return AnsiString(buf, n);
}

int StrToInt(const AnsiString& text) {
    AnsiString t = text.TrimLeft();
    const char* begin = t.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an older ERANGE would be
    // mistaken for a new one.
    errno = 0;
    long long v = t.IsEmpty() ? 0 : std::strtoll(begin, &end, 10);
    // The number has to reach the end of the text, and only the left side was trimmed: " 12" gives
    // 12, while "12 " and "12a" raise. The range is checked in long long, before narrowing to int.
    if (t.IsEmpty() || end != begin + t.Length() || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) {
        throw EConvertError("'" + text + "' is not a valid integer value");
    }
    return static_cast<int>(v);
}

AnsiString FloatToStr(double value) {
    char buf[40];
    // Fifteen significant digits hide binary rounding, so 0.1 + 0.2 is written as 0.3; large
    // values switch to an exponent, 1e15 giving "1e+15".
    int n = std::snprintf(buf, sizeof buf, "%.15g", value);
    std::replace(buf, buf + n, '.', DecimalSeparator);
    return AnsiString(buf, n);
}

AnsiString LowerCase(const AnsiString& text) { return text.LowerCase(); }
AnsiString UpperCase(const AnsiString& text) { return text.UpperCase(); }
AnsiString Trim(const AnsiString& text) { return text.Trim(); }
