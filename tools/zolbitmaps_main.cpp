// zolbitmaps: draws the archive's bitmaps — the 80 clock face tiles the frame
// table names and the speaker icon — into a folder, with a manifest listing
// them for the packer.
//
//     zolbitmaps FOLDER
#include "BmpEncoder.h"
#include "ClockFace.h"
#include "ClockFaceTable.h"
#include "SpeakerIcon.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

namespace fs = std::filesystem;

namespace {

bool writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zolbitmaps FOLDER\n";
        return 2;
    }
    const fs::path folder = argv[1];
    std::error_code ec;
    fs::create_directories(folder / "std", ec);
    std::ofstream manifest(folder / "bitmaps.manifest", std::ios::trunc);

    auto writeBitmap = [&](const std::string& entry, const std::string& file, const QImage& image) {
        if (!writeBytes(folder / file, encodeBmp24(image))) {
            std::cerr << "zolbitmaps: cannot write " << (folder / file).string() << '\n';
            return false;
        }
        manifest << entry << '\t' << file << '\n';
        return true;
    };

    // Each tile bitmap is cut from the first frame that names it; the frames
    // after it that name it too show the same pixels there.
    std::set<std::string> written;
    for (int frame = 0; frame < clockface::FrameCount; ++frame) {
        QImage face;
        for (int tile = 0; tile < clockface::TileCount; ++tile) {
            const std::string entry = clockface::tileEntryName(tile, frame);
            if (!written.insert(entry).second) continue;
            if (face.isNull()) face = renderClockFace(frame);
            if (!writeBitmap(entry, "std/" + entry.substr(4), clockTile(face, tile))) return 1;
        }
    }
    // The manifest is UTF-8, whatever the compiler's narrow character set.
    const std::string speaker = reinterpret_cast<const char*>(u8"_głośnik.bmp");
    if (!writeBitmap("std\\" + speaker, "std/" + speaker, renderSpeakerIcon())) return 1;
    manifest.close();
    if (!manifest) {
        std::cerr << "zolbitmaps: cannot write " << (folder / "bitmaps.manifest").string() << '\n';
        return 1;
    }
    return 0;
}
