/*
 * Compresses a picture with libjpeg into a memory buffer and returns a copy of it. The order of
 * calls matters: the error manager is set before the compressor is created, and jpeg_set_defaults
 * comes before the options it would otherwise reset.
 */
#include "JpegFixture.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

std::vector<unsigned char> MakeJpeg(const QImage& picture, bool grey, int quality, JpegCoding coding) {
    QImage rgb = picture.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr errors{};
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    // Starting from null makes libjpeg allocate the buffer with malloc, hence the free at the end.
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    if (grey) jpeg_set_colorspace(&cinfo, JCS_GRAYSCALE);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.arith_code = coding.arithmetic ? TRUE : FALSE;
    // cinfo keeps a pointer to this array, so it must outlive the block that fills it.
    jpeg_scan_info perComponent[MAX_COMPONENTS]{};
    if (coding.scans == JpegScans::Progressive) jpeg_simple_progression(&cinfo);
    if (coding.scans == JpegScans::OnePerComponent) {
        for (int c = 0; c < cinfo.num_components; ++c) {
            // Coefficients 0 to 63 in one pass, with no successive approximation, keep the scan
            // sequential.
            perComponent[c] = {1, {c}, 0, DCTSIZE2 - 1, 0, 0};
        }
        cinfo.scan_info = perComponent;
        cinfo.num_scans = cinfo.num_components;
    }
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPLE*>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<unsigned char> bytes(out, out + outSize);
    jpeg_destroy_compress(&cinfo);
    std::free(out);
    return bytes;
}
