// fuzz_seeds OUT ARCHIVE: writes the fuzz targets' seed corpus into
// OUT/<target>/, made from the entries of the module's own resource archive,
// so that every fuzzer starts from the inputs the module really reads. Sounds and pictures are cut down to a few
// hundred bytes: fuzzers mutate short inputs best.
#include "ArchivePacker.h"
#include "BmpEncoder.h"
#include "CThisScenario.h"
#include "JpegFixture.h"
#include "RESDATFILE.h"
#include "WavFixture.h"

#include <QBuffer>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The archive's entries by their names as the module asks for them (code
// page 1250), found as it finds them: lower-cased.
class Entries {
public:
    explicit Entries(const RESDATFILE& reader) : reader_(reader) {}
    Bytes operator[](const std::string& name) const {
        const int index = reader_.findEntry(name.c_str());
        if (index < 0) throw std::runtime_error("the archive has no entry " + name);
        Bytes content(static_cast<std::size_t>(reader_.entries[static_cast<std::size_t>(index)].size));
        if (!content.empty()) reader_.readEntry(index, content.data());
        return content;
    }

private:
    const RESDATFILE& reader_;
};

std::string text(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }
Bytes bytes(const std::string& text) { return {text.begin(), text.end()}; }

void write(const fs::path& folder, const std::string& name, const Bytes& content) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
}

std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The sound's chunks up to its data chunk, and that chunk cut to `keep`
// bytes, with the sizes the header gives made to agree.
Bytes shortened(const Bytes& wav, std::size_t keep) {
    std::size_t at = 12;
    while (at + 8 <= wav.size() && std::memcmp(&wav[at], "data", 4) != 0) at += 8 + le32(&wav[at + 4]);
    if (at + 8 > wav.size()) throw std::runtime_error("a resource sound without a data chunk");
    keep = std::min<std::size_t>(keep, le32(&wav[at + 4]));
    Bytes cut(wav.begin(), wav.begin() + static_cast<std::ptrdiff_t>(at + 8 + keep));
    PutLe32(cut, 4, static_cast<std::uint32_t>(cut.size() - 8));
    PutLe32(cut, at + 4, static_cast<std::uint32_t>(keep));
    return cut;
}

QImage pictureOf(const Bytes& bitmap) {
    QImage picture;
    if (!picture.loadFromData(bitmap.data(), static_cast<int>(bitmap.size()), "BMP")) {
        throw std::runtime_error("a resource bitmap does not load");
    }
    return picture;
}

// A resource bitmap cut down to 8 x 8 pixels, as the archive's bitmaps are
// written.
Bytes smallBitmap(const Bytes& bitmap) { return encodeBmp24(pictureOf(bitmap).scaled(8, 8)); }

// The picture as Qt writes a bitmap of its format (indexed, one bit).
Bytes qtBitmap(const QImage& picture) {
    QByteArray saved;
    QBuffer buffer(&saved);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    return Bytes(saved.begin(), saved.end());
}

// A 4 x 2 bitmap of two colours in RLE8, which no writer at hand makes.
Bytes rle8Bitmap() {
    Bytes bmp = {'B', 'M', 0, 0, 0,    0,    0,    0, 0, 0, 62, 0, 0, 0,        // file header; pixels at 62
                 40,  0,   0, 0, 4,    0,    0,    0, 2, 0, 0,  0, 1, 0, 8, 0,  // info header: 4 x 2, 8 bits
                 1,   0,   0, 0, 0,    0,    0,    0, 0, 0, 0,  0, 0, 0, 0, 0,  // RLE8
                 2,   0,   0, 0, 0,    0,    0,    0,                           // two colours
                 0,   0,   0, 0, 0x00, 0x80, 0xFF, 0,                           // black, orange
                 4,   1,   0, 0,                                                // bottom row: four of colour 1
                 2,   0,   2, 1, 0,    1};                                      // top row: two of each, end
    PutLe32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
    return bmp;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The first levels of a material text, with the line ends given.
std::string opening(const std::string& material, std::size_t lineCount, const std::string& end) {
    std::string result;
    const std::vector<std::string> all = lines(material);
    for (std::size_t i = 0; i < all.size() && i < lineCount; ++i) result += all[i] + end;
    return result;
}

// A key list as the scrambled-letters help writes it: each letter of the
// word once, with its count when it occurs more than once.
std::string keyListOf(const std::string& word) {
    std::map<unsigned char, int> counts;
    for (const char c : word) ++counts[static_cast<unsigned char>(c)];
    std::string list;
    for (const auto& [letter, count] : counts) {
        list += ' ';
        list += static_cast<char>(letter);
        list += count > 1 ? "," + std::to_string(count) + ";" : ";";
    }
    return list + ' ';
}

void archiveSeeds(const fs::path& out, const Entries& entries, const std::string& sentences, const std::string& pairs,
                  const std::string& sound, const std::string& icon) {
    const auto pack = [&](const std::string& name, const std::vector<std::pair<std::string, Bytes>>& content) {
        ArchivePacker packer;
        for (const auto& [entry, data] : content) packer.add(entry, data, "seed");
        write(out / "archive", name, packer.build());
    };
    pack("empty.dat", {});
    pack("material.dat", {{sentences, bytes(opening(text(entries[sentences]), 12, "\n"))},
                          {pairs, bytes(opening(text(entries[pairs]), 12, "\n"))}});
    pack("sound-and-picture.dat",
         {{sound, shortened(entries[sound], 64)}, {icon, smallBitmap(entries[icon])}, {pairs, bytes("POZIOM 1\n")}});
}

void materialSeeds(const fs::path& out, const std::string& sentences, const std::string& pairs) {
    const auto seed = [&](const std::string& name, const std::string& content) {
        write(out / "material", name, bytes(content));
    };
    seed("whole.txt", sentences + '\0' + pairs);
    seed("opening.txt", opening(sentences, 12, "\n") + '\0' + opening(pairs, 12, "\n"));
    seed("opening-crlf.txt", opening(sentences, 12, "\r\n") + '\0' + opening(pairs, 12, "\r\n"));
    seed("sentences-only.txt", opening(sentences, 12, "\n"));
}

void keyListSeeds(const fs::path& out, const std::string& pairs) {
    const auto seed = [&](const std::string& name, const std::string& content) {
        write(out / "keylist", name, bytes(content));
    };
    seed("vowels.txt", " a; ą; e; ę; i; o; u; ó; y; ");
    seed("nothing.txt", "");
    // The answers (last words) of the first items of the pairs material.
    int made = 0;
    for (const std::string& line : lines(pairs)) {
        const std::size_t blank = line.find_last_of(' ');
        if (blank == std::string::npos || line.find("POZIOM") != std::string::npos) continue;
        seed("answer-" + std::to_string(++made) + ".txt", keyListOf(line.substr(blank + 1)));
        if (made == 4) break;
    }
    std::string everyLetterTwice;
    for (const char c : std::string("abcdefghijklłmnoprstuwyząćęńóśźż"))
        everyLetterTwice += std::string(" ") + c + ",2;";
    seed("too-many.txt", everyLetterTwice);
}

void jpegSeeds(const fs::path& out, const Bytes& bitmap) {
    const QImage picture = pictureOf(bitmap);
    const QImage small = picture.scaled(24, 24);
    write(out / "jpeg", "colour.jpg", MakeJpeg(small));
    write(out / "jpeg", "grey.jpg", MakeJpeg(small, /*grey=*/true, 75));
    write(out / "jpeg", "odd-size.jpg", MakeJpeg(picture.scaled(17, 9), /*grey=*/false, 50));
    write(out / "jpeg", "progressive.jpg", MakeJpeg(small, false, 75, {.scans = JpegScans::Progressive}));
    write(out / "jpeg", "arithmetic.jpg", MakeJpeg(small, false, 75, {.arithmetic = true}));
    write(out / "jpeg", "arithmetic-progressive.jpg",
          MakeJpeg(small, false, 75, {.arithmetic = true, .scans = JpegScans::Progressive}));
    write(out / "jpeg", "scan-per-component.jpg", MakeJpeg(small, false, 75, {.scans = JpegScans::OnePerComponent}));
}

void bitmapSeeds(const fs::path& out, const Bytes& icon, const Bytes& tile) {
    const QImage small = pictureOf(icon).scaled(8, 8);
    write(out / "bitmap", "icon.bmp", encodeBmp24(small));
    write(out / "bitmap", "clock-tile.bmp", encodeBmp24(pictureOf(tile).scaled(6, 5)));
    write(out / "bitmap", "indexed.bmp", qtBitmap(small.convertToFormat(QImage::Format_Indexed8)));
    write(out / "bitmap", "mono.bmp", qtBitmap(small.convertToFormat(QImage::Format_Mono)));
    write(out / "bitmap", "rle8.bmp", rle8Bitmap());
}

void wavSeeds(const fs::path& out, const Entries& entries, const std::vector<std::string>& sounds) {
    int made = 0;
    for (const std::string& sound : sounds)
        write(out / "wav", "resource-" + std::to_string(++made) + ".wav", shortened(entries[sound], 200));
    // The other formats the player takes, in the resources' own header.
    write(out / "wav", "stereo-8bit.wav", MakeWav(50, {.channels = 2, .rate = 11025, .bitsPerSample = 8}));
    write(out / "wav", "float.wav", MakeWav(20, {.channels = 1, .rate = 48000, .bitsPerSample = 32, .formatTag = 3}));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_seeds OUT ARCHIVE\n");
        return 2;
    }
    try {
        // The entries as the module reads them, through its own reader.
        const RESDATFILE reader(argv[2]);
        if (reader.error != 0) throw std::runtime_error(std::string("cannot open ") + argv[2]);
        const Entries entries(reader);
        std::vector<std::string> sounds;
        for (const FILEENTRY& entry : reader.entries) {
            if (entry.type == FILEENTRY::Wav) sounds.push_back(entry.name.c_str());
        }
        const std::string sentences = CThisScenario::SentenceMaterial, pairs = CThisScenario::PairsMaterial;
        const std::string icon = "std\\_głośnik.bmp";
        const fs::path out = argv[1];
        fs::remove_all(out);
        archiveSeeds(out, entries, sentences, pairs, sounds.front(), icon);
        materialSeeds(out, text(entries[sentences]), text(entries[pairs]));
        keyListSeeds(out, text(entries[pairs]));
        jpegSeeds(out, entries[icon]);
        bitmapSeeds(out, entries[icon], entries["std\\clock_0_00.bmp"]);
        wavSeeds(out, entries, sounds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "fuzz_seeds: %s\n", e.what());
        return 1;
    }
    return 0;
}
