// The bitmap reader over an arbitrary archive entry, as the clock and the
// control bar load their bitmaps: looked up and decoded into an image by the
// archive reader. It promises 1 with a whole picture within the size limits,
// or 0 with an empty bitmap in the image.
#include "FuzzTarget.h"

#include "ExtCtrls.h"
#include "Graphics.h"
#include "Jpeg.h"
#include "RESDATFILE.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ensureApplication();
    // One image for every input, as a clock tile keeps its image.
    static TImage image{nullptr};
    const std::string path =
        fuzz::writeArchive("pictures.dat", {{"picture.bmp", {reinterpret_cast<const char*>(data), size}}});
    RESDATFILE reader(path.c_str());
    FUZZ_CHECK(reader.error == 0);
    const int loaded = reader.loadImage("picture.bmp", &image, false);
    const TGraphic* bitmap = dynamic_cast<const TBitmap*>(image.Picture->Graphic());
    FUZZ_CHECK(bitmap != nullptr);
    if (loaded == 1) {
        const long long width = image.Picture->Width, height = image.Picture->Height;
        FUZZ_CHECK(width >= 1 && height >= 1 && width <= MaxPictureSide && height <= MaxPictureSide);
        FUZZ_CHECK(width * height <= MaxPicturePixels);
    } else {
        FUZZ_CHECK(loaded == 0 && bitmap->Empty());
    }
    return 0;
}
