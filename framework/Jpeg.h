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

// The picture in QImage::Format_RGB32. Anything short of a clean decode,
// libjpeg's warnings about damaged data included, raises EJPEG: a picture is
// shown whole or not at all.
QImage DecodeJpeg(const void* data, std::size_t size);
