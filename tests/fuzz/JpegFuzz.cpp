// The JPEG decoder over arbitrary bytes. It promises a whole picture or
// EJPEG, nothing in between: no other exception, no null picture.
#include "FuzzTarget.h"

#include "Jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const QImage picture = DecodeJpeg(data, size);
        FUZZ_CHECK(!picture.isNull() && picture.format() == QImage::Format_RGB32);
    } catch (const EJPEG&) {
    }
    return 0;
}
