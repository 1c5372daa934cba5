/*
 * Checks packManifests on real files: each test but the last writes manifests and sources into a
 * SourceFolder and packs them. The result is then either read back from the archive or, for a
 * refusal, compared with parts of the error text that packError hands over.
 */
#include "ArchiveDirectory.h"
#include "ArchiveError.h"
#include "ArchiveManifest.h"
#include "SourceFolder.h"

#include <gtest/gtest.h>

namespace {

// Manifests and sources are UTF-8 files; u8 literals keep them so whatever
// the narrow character set.
std::string utf8(const char8_t* s) { return reinterpret_cast<const char*>(s); }

// An empty result means that packing succeeded. Looking for an expected text in it then fails, so
// input accepted by mistake fails the test. Exceptions of other types pass through.
std::string packError(const std::vector<std::string>& manifests) {
    try {
        packManifests(manifests).build();
    } catch (const ArchiveError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(ArchiveManifest, PacksTextsAsCodePage1250AndOtherFilesAsTheyAre) {
    SourceFolder dir;
    // The length is given because the bytes contain a NUL, where a plain literal would end. C4 85
    // is valid UTF-8 but FF never is, so handling the file as text would change or refuse it.
    const std::string wav("RIFF\xC4\x85\0\xFF", 8);  // looks like UTF-8 in part; must stay raw
    dir.write("src/sound.wav", wav);
    dir.write(utf8(u8"src/żółw.txt"), utf8(u8"POZIOM 1\nŻółw – pełza\n"));
    // The manifest mixes a comment, an empty line and both line endings; none of them may produce
    // a record or end up in a path.
    const std::string manifest = dir.write("list.manifest", utf8(u8"# comment line\n\n"
                                                                 u8"Zdania.txt\tsrc/żółw.txt\r\n"
                                                                 u8"std\\dźwięk.wav\tsrc/sound.wav\n"));

    const Bytes archive = packManifests({manifest}).build();
    const auto records = readArchiveDirectory(archive);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "Zdania.txt");
    EXPECT_EQ(records[1].name, "std\\dźwięk.wav");  // code page 1250 here
    const Bytes text = entryBytes(archive, records[0]);
    // In code page 1250 Ż is AF, ó is F3, ł is B3 and the dash is 96, one byte each where UTF-8
    // takes two or three.
    EXPECT_EQ(std::string(text.begin(), text.end()), "POZIOM 1\n\xAF\xF3\xB3w \x96 pe\xB3za\n");
    const Bytes raw = entryBytes(archive, records[1]);
    EXPECT_EQ(std::string(raw.begin(), raw.end()), wav);
}

TEST(ArchiveManifest, EntriesOfSeveralManifestsShareOneNameSpace) {
    SourceFolder dir;
    dir.write("a/x.bmp", "BM");
    dir.write("b/y.bmp", "BM");
    // The source is given as x.bmp although it lies in a/, so source paths are taken from the
    // manifest's own folder.
    const std::string first = dir.write("a/m", "std\\Clock.bmp\tx.bmp\n");
    const std::string second = dir.write("b/m", "std\\clock.BMP\ty.bmp\n");
    const std::string message = packError({first, second});
    EXPECT_NE(message.find("ignoring case"), std::string::npos) << message;
    // Both places must be named as path and line, so that the clash can be found from either
    // manifest.
    EXPECT_NE(message.find(first + ":1"), std::string::npos) << message;
    EXPECT_NE(message.find(second + ":1"), std::string::npos) << message;
}

TEST(ArchiveManifest, RefusesWhatCannotBePackedFaithfully) {
    // Among the sources, C0 AF is a two-byte spelling of "/", which UTF-8 forbids, and the C5
    // after "ko" is a lead byte with nothing behind it.
    const struct {
        const char* what;
        std::string manifest;
        std::string source;  // written as "src.txt"
        // Only a part of the message, so that the changing path of the temporary folder does not
        // matter.
        std::string expected;
    } cases[] = {
        {"missing source", "a.wav\tnowhere.wav\n", "", "nowhere.wav: no such file"},
        {"no tab", "a.txt src.txt\n", "", "expected an entry name, one tab and a source path"},
        {"two tabs", "a.txt\tsrc.txt\tmore\n", "", "expected an entry name, one tab and a source path"},
        {"empty name", "\tsrc.txt\n", "", "expected an entry name"},
        {"name without code page form", utf8(u8"mañana.txt\tsrc.txt\n"), "", "U+00F1) has no code page 1250 form"},
        {"text without code page form", "a.txt\tsrc.txt\n", utf8(u8"kot\npies\nmañana\n"),
         "src.txt, line 3: '\xC3\xB1' (U+00F1) has no code page 1250 form"},
        {"byte order mark", "a.txt\tsrc.txt\n", utf8(u8"\uFEFFPOZIOM 1\n"), "U+FEFF) has no code page 1250 form"},
        {"text not UTF-8", "a.txt\tsrc.txt\n", "POZIOM 1\n\xB3\xF3\n", "src.txt, line 2: not valid UTF-8"},
        {"overlong form", "a.txt\tsrc.txt\n", "\xC0\xAF", "not valid UTF-8"},
        {"cut off", "a.txt\tsrc.txt\n", "ko\xC5", "not valid UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SourceFolder dir;
        // Written for every case, even with no content, so that a manifest error is not hidden by
        // a missing src.txt.
        dir.write("src.txt", c.source);
        const std::string manifest = dir.write("m", c.manifest);
        const std::string message = packError({manifest});
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

// Any non-empty text will do here; the wording is left open.
TEST(ArchiveManifest, AMissingManifestIsAnError) { EXPECT_NE(packError({"/nonexistent/m"}), ""); }
