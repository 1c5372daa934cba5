// JPEG pictures made in memory with libjpeg's compressor, for tests that
// decode or show pictures.
#pragma once

#include <QImage>
#include <vector>

enum class JpegScans {
    Sequential,       // one scan of all components, as most writers do
    Progressive,      // libjpeg's standard script of ten scans
    OnePerComponent,  // sequential, each component in a scan of its own
};

// Arithmetic coding is rare, but its decoder fills a missing end with zeros
// instead of warning, so damaged-data tests need it beside Huffman coding.
struct JpegCoding {
    bool arithmetic = false;
    JpegScans scans = JpegScans::Sequential;
};

// The picture as a JPEG, baseline by default; `grey` stores one luminance
// channel only.
std::vector<unsigned char> MakeJpeg(const QImage& picture, bool grey = false, int quality = 95, JpegCoding coding = {});
