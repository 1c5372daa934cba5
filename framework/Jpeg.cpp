#include "Jpeg.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg's default error handler ends the process. This one jumps back to
// the decoding call, which then raises EJPEG outside libjpeg's frames: no C++
// exception ever passes through them.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf exit;
    char message[JMSG_LENGTH_MAX];
};

void errorExit(j_common_ptr cinfo) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->exit, 1);
}

// Level -1 is a warning about damaged data, which libjpeg would otherwise
// pass over (a truncated picture comes out grey at the bottom); trace
// messages are dropped.
void emitMessage(j_common_ptr cinfo, int level) {
    if (level < 0) errorExit(cinfo);
}

void fail(j_common_ptr cinfo, const char* message) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    std::snprintf(errors->message, sizeof errors->message, "%s", message);
    std::longjmp(errors->exit, 1);
}

// libjpeg's progress monitor, called before each step of input in every
// scan: notes the components each scan carries and stops a picture of
// endless scans.
struct ScanWatch {
    jpeg_progress_mgr base;
    unsigned componentsSeen = 0;  // a bit per component
};

void watchScans(j_common_ptr common) {
    auto* cinfo = reinterpret_cast<j_decompress_ptr>(common);
    auto* watch = reinterpret_cast<ScanWatch*>(cinfo->progress);
    if (cinfo->input_scan_number > MaxJpegScans) fail(common, "Too many scans");
    for (int i = 0; i < cinfo->comps_in_scan; ++i)
        watch->componentsSeen |= 1u << cinfo->cur_comp_info[i]->component_index;
}

// Once the last scan is read: every coefficient of a progressive picture
// refined to its last bit, every component of a sequential one decoded.
bool complete(const jpeg_decompress_struct& cinfo, unsigned componentsSeen) {
    if (!cinfo.progressive_mode) return componentsSeen == (1u << cinfo.num_components) - 1;
    for (int c = 0; c < cinfo.num_components; ++c) {
        for (int k = 0; k < DCTSIZE2; ++k) {
            if (cinfo.coef_bits[c][k] != 0) return false;
        }
    }
    return true;
}

// Holds no object with a destructor between setjmp and the libjpeg calls
// that may jump back to it. `image` belongs to the caller.
bool decode(jpeg_decompress_struct& cinfo, ScanWatch& watch, const void* data, std::size_t size, QImage& image) {
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo.err);
    if (setjmp(errors->exit)) return false;
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &watch.base;
    jpeg_mem_src(&cinfo, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.image_width > MaxPictureSide || cinfo.image_height > MaxPictureSide ||
        static_cast<long long>(cinfo.image_width) * cinfo.image_height > MaxPicturePixels) {
        std::snprintf(errors->message, sizeof errors->message, "Picture too large (%u x %u)", cinfo.image_width,
                      cinfo.image_height);
        return false;
    }
    if (cinfo.jpeg_color_space != JCS_GRAYSCALE) cinfo.out_color_space = JCS_RGB;
    // A picture of several scans is read to its end here; one of a single
    // scan carries every component in it.
    jpeg_start_decompress(&cinfo);
    watchScans(reinterpret_cast<j_common_ptr>(&cinfo));
    if (!complete(cinfo, watch.componentsSeen)) fail(reinterpret_cast<j_common_ptr>(&cinfo), "Picture data incomplete");
    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height), QImage::Format_RGB32);
    if (image.isNull()) fail(reinterpret_cast<j_common_ptr>(&cinfo), "Out of memory for the picture");
    const int components = cinfo.output_components;
    JSAMPARRAY row = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * static_cast<JDIMENSION>(components), 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(cinfo.output_scanline)));
        jpeg_read_scanlines(&cinfo, row, 1);
        const JSAMPLE* in = row[0];
        for (JDIMENSION x = 0; x < cinfo.output_width; ++x, in += components) {
            out[x] = components == 1 ? qRgb(in[0], in[0], in[0]) : qRgb(in[0], in[1], in[2]);
        }
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

}  // namespace

QImage DecodeJpeg(const void* data, std::size_t size) {
    jpeg_decompress_struct cinfo{};
    ErrorManager errors{};
    cinfo.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = errorExit;
    errors.base.emit_message = emitMessage;
    ScanWatch watch{};
    watch.base.progress_monitor = watchScans;
    QImage image;
    bool ok = decode(cinfo, watch, data, size, image);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) throw EJPEG(AnsiString("JPEG error: ") + errors.message);
    return image;
}
