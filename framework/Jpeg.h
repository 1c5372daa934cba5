// JPEG pictures decoded from memory, as the archive's pictures arrive.
#pragma once

#include "SysUtils.h"

#include <QImage>
#include <cstddef>

// A JPEG picture that cannot be decoded: corrupt, truncated, of a colour
// model other than grey or RGB, or too large to hold.
class EJPEG : public Exception {
public:
    using Exception::Exception;
};

// Limits on what a header may claim, checked before anything the size of the
// picture is allocated: a damaged header would otherwise make the decoder ask
// for gigabytes, and a picture larger than any screen is damaged for us. The
// bitmap reader shares them.
constexpr int MaxPictureSide = 8192;
constexpr long long MaxPicturePixels = 32000000;
// A progressive picture of a few components needs a dozen scans; a file of
// thousands is damaged, and each scan costs a pass over the whole picture.
constexpr int MaxJpegScans = 1000;

// The picture in QImage::Format_RGB32. Anything short of a clean and complete
// decode raises EJPEG, so a picture is shown whole or not at all:
// - a claimed size over the limits above;
// - any libjpeg warning, a premature end of the data among them;
// - a progressive picture whose scans leave any coefficient short of its last
//   bit, or a sequential one with a component that no scan carried (a cut
//   between scans followed by an end marker decodes without any warning).
// Arithmetic-coded data met by a marker is decoded on with zeros, as the
// standard prescribes for a legitimate end (encoders drop trailing zero
// bytes), so a cut inside the last scan of such a picture followed by a
// marker cannot be told from an end and is not refused.
QImage DecodeJpeg(const void* data, std::size_t size);
