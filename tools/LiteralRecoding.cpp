/*
 * Scans source text once from left to right and copies it, escaping what narrow literals hold
 * outside ASCII. run chooses by what starts at the current position: comments are copied whole so
 * that quotes in them open no literal, a quote goes to literal, and other characters feed word_,
 * which literal reads as a possible prefix. copy moves the position and the line count together,
 * which keeps the line in error messages right.
 */
#include "LiteralRecoding.h"

#include "ArchiveError.h"
#include "TextCoding.h"

#include <cctype>

namespace {

bool isAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }
// The cast matters because isalnum is undefined for negative values, which bytes above 127 can be
// where char is signed.
bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The prefixes of the literals that are not in the narrow character set.
bool isWidePrefix(const std::string& prefix) {
    return prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
}

// Three octal digits always: an escape takes no more, so a digit after it
// stays a character of its own.
void appendOctal(std::string& out, char c) {
    // Traced for byte 185: 185 >> 6 is 2, (185 >> 3) & 7 is 7 and 185 & 7 is 1, giving \271.
    const auto b = static_cast<unsigned char>(c);
    out += '\\';
    out += static_cast<char>('0' + (b >> 6));
    out += static_cast<char>('0' + ((b >> 3) & 7));
    out += static_cast<char>('0' + (b & 7));
}

class Recoder {
public:
    Recoder(std::string_view source, const std::string& what) : in_(source), what_(what) {}

    std::string run() {
        while (at_ < in_.size()) {
            const char c = in_[at_];
            if (startsWith("//")) {
                copyUntil("\n", /*inclusive=*/false);
            } else if (startsWith("/*")) {
                copyUntil("*/", /*inclusive=*/true);
            } else if (c == '"' || c == '\'') {
                literal(c);
            } else {
                // Any other character empties the word, so in `return u8"x"` only "u8" is left
                // when the quote comes.
                word_ = isIdentifierChar(c) ? word_ + c : std::string();
                copy();
            }
        }
        return out_;
    }

private:
    bool startsWith(std::string_view s) const { return in_.substr(at_, s.size()) == s; }

    void copy() {
        if (in_[at_] == '\n') ++line_;
        out_ += in_[at_++];
    }

    void copyUntil(std::string_view end, bool inclusive) {
        const std::size_t found = in_.find(end, at_);
        // A line comment stops before its newline, which run then copies as ordinary text. Without
        // an end mark the rest of the input is copied.
        const std::size_t stop = found == std::string_view::npos ? in_.size() : found + (inclusive ? end.size() : 0);
        while (at_ < stop) copy();
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw ArchiveError(what_ + ", line " + std::to_string(line_) + ": " + what);
    }

    void literal(char quote) {
        const std::string prefix = word_;
        word_.clear();
        // A quote after a number is a digit separator (1'000).
        if (quote == '\'' && !prefix.empty() && std::isdigit(static_cast<unsigned char>(prefix[0]))) {
            copy();
            return;
        }
        if (quote == '"' && !prefix.empty() && prefix.back() == 'R') {
            // The R is cut off before the test: "u8R" leaves "u8", which is wide, and "R" leaves
            // nothing, which is narrow.
            rawLiteral(!isWidePrefix(prefix.substr(0, prefix.size() - 1)));
            return;
        }
        const bool narrow = !isWidePrefix(prefix);
        copy();
        while (at_ < in_.size() && in_[at_] != quote) {
            if (in_[at_] == '\n') fail("a literal ends with its line");
            if (in_[at_] == '\\' && at_ + 1 < in_.size()) {
                // The backslash and its follower are copied as a pair, so \" does not close the
                // literal. A backslash before a newline passes here too, and copy counts the line.
                copy();
                copy();
            } else if (narrow && !isAscii(in_[at_])) {
                // The whole run is converted at once because a UTF-8 character spans several
                // bytes. Skipping copy is harmless to line_, as no byte of the run is a newline.
                const std::size_t start = at_;
                while (at_ < in_.size() && !isAscii(in_[at_])) ++at_;
                for (char b : cp1250(in_.substr(start, at_ - start))) appendOctal(out_, b);
            } else {
                copy();
            }
        }
        if (at_ < in_.size()) copy();
    }

    // The coding counts the lines of the text it is given, one here; the
    // message names the source's line instead.
    std::string cp1250(std::string_view text) const {
        try {
            return utf8ToCp1250(text, what_);
        } catch (const ArchiveError& e) {
            const std::string message = e.what(), own = what_ + ", line 1: ";
            // Only a message that starts with this exact text is rewritten; any other goes on
            // unchanged.
            if (message.rfind(own, 0) != 0) throw;
            fail(message.substr(own.size()));
        }
    }

    // R"delimiter( ... )delimiter", copied as it stands.
    void rawLiteral(bool narrow) {
        const std::size_t open = in_.find('(', at_);
        if (open == std::string_view::npos) fail("a raw literal without its opening parenthesis");
        // at_ stands on the quote, so the delimiter lies between it and the parenthesis: for
        // R"x(a)x" the end mark is )x". Quotes and newlines inside do not end the literal.
        const std::string end = ")" + std::string(in_.substr(at_ + 1, open - at_ - 1)) + "\"";
        const std::size_t close = in_.find(end, open);
        const std::size_t stop = close == std::string_view::npos ? in_.size() : close + end.size();
        // The check runs before anything is copied, so line_ still names the line where the
        // literal starts.
        for (std::size_t i = at_; i < stop; ++i) {
            if (narrow && !isAscii(in_[i]))
                fail("a narrow raw literal holds text outside ASCII, which it cannot escape");
        }
        while (at_ < stop) copy();
    }

    std::string_view in_;
    // Held by reference, like the viewed source, so both must outlive the Recoder; the temporary
    // below ends within its call.
    const std::string& what_;
    std::size_t at_ = 0;
    int line_ = 1;
    std::string word_;  // the identifier or number just before, which may prefix a literal
    std::string out_;
};

}  // namespace

std::string recodeNarrowLiterals(std::string_view source, const std::string& what) {
    return Recoder(source, what).run();
}
