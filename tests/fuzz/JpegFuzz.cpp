// The JPEG decoder over arbitrary bytes. It promises a whole picture within
// the size limits or EJPEG, nothing in between: no other exception, no null
// picture, and no allocation the size of a picture beyond the limits.
#include "FuzzTarget.h"

#include "Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const QImage picture = DecodeJpeg(data, size);
        FUZZ_CHECK(!picture.isNull() && picture.format() == QImage::Format_RGB32);
        FUZZ_CHECK(picture.width() <= MaxPictureSide && picture.height() <= MaxPictureSide);
        FUZZ_CHECK(static_cast<long long>(picture.width()) * picture.height() <= MaxPicturePixels);
    } catch (const EJPEG&) {
    }
    return 0;
}
