#include "pictures/JpegRows.h"

#include "pictures/ImagingComponent.h"

#include <climits>
#include <csetjmp>
#include <cstdio> // jpeglib.h uses FILE without including it
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace stoupe {

namespace {

// What the decoder reported on its way through the file.
struct DecodeReport {
    jpeg_error_mgr manager;  // first member: libjpeg hands out a pointer to it
    std::jmp_buf fatal;      // where a fatal error returns to
    bool inputEnded = false; // the file ended before the end marker
    jpeg_progress_mgr progress{};
};

DecodeReport& reportOf(j_common_ptr cinfo) {
    return *reinterpret_cast<DecodeReport*>(cinfo->err);
}

[[noreturn]] void onFatalError(j_common_ptr cinfo) {
    std::longjmp(reportOf(cinfo).fatal, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) {
        return; // trace messages
    }
    DecodeReport& report = reportOf(cinfo);
    ++report.manager.num_warnings;
    if (report.manager.msg_code == JWRN_JPEG_EOF) {
        report.inputEnded = true;
    } else if (report.manager.msg_code == JWRN_HIT_MARKER) {
        // The entropy decoder ran out of bits: the rest of the picture would
        // be grey. Stop at once rather than decode rows of nothing.
        std::longjmp(report.fatal, 1);
    }
}

void printNothing(j_common_ptr) {}

void limitScans(j_common_ptr cinfo) {
    if (cinfo->is_decompressor &&
        reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJPEGScans) {
        std::longjmp(reportOf(cinfo).fatal, 1);
    }
}

// When the file ended early, whether every scan the picture needs was read
// before it did.
bool allScansRead(const jpeg_decompress_struct& cinfo) {
    if (cinfo.arith_code) {
        return false; // hitting the end is legal inside arithmetic-coded data
    }
    if (cinfo.progressive_mode) {
        // Each coefficient of each component must have been refined to its
        // last bit.
        for (int c = 0; c < cinfo.num_components; ++c) {
            for (int k = 0; k < DCTSIZE2; ++k) {
                if (cinfo.coef_bits[c][k] != 0) {
                    return false;
                }
            }
        }
        return true;
    }
    // Sequential: whole only when the last scan read held every component.
    return cinfo.comps_in_scan == cinfo.num_components;
}

// Sets up the decoder's error handling; the caller's setjmp on report.fatal
// must follow before any libjpeg call (a setjmp cannot live in a helper that
// returns before the longjmp).
void prepare(jpeg_decompress_struct& cinfo, DecodeReport& report) {
    cinfo.err = jpeg_std_error(&report.manager);
    report.manager.error_exit = onFatalError;
    report.manager.emit_message = onMessage;
    report.manager.output_message = printNothing;
    report.progress.progress_monitor = limitScans;
}

// Makes the decoder, after the caller's setjmp, and gives it the file.
void begin(jpeg_decompress_struct& cinfo, DecodeReport& report, const QByteArray& jpeg) {
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &report.progress;
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
}

bool readSize(const QByteArray& jpeg, JDIMENSION& width, JDIMENSION& height) {
    jpeg_decompress_struct cinfo;
    DecodeReport report;
    prepare(cinfo, report);
    if (setjmp(report.fatal) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    begin(cinfo, report, jpeg);
    const bool ok = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK;
    width = cinfo.image_width;
    height = cinfo.image_height;
    jpeg_destroy_decompress(&cinfo);
    return ok;
}

// No object with a destructor lives in this frame between setjmp and the
// longjmp of a fatal error; the row buffer for CMYK pictures belongs to the
// caller and has room for one row of four-byte pixels.
int32_t decodeRows(const QByteArray& jpeg, QImage& image, int num, int denom,
                   std::vector<JSAMPLE>& cmykRow) {
    jpeg_decompress_struct cinfo;
    DecodeReport report;
    prepare(cinfo, report);
    if (setjmp(report.fatal) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return ImagingStatus::CorruptJPEG;
    }
    begin(cinfo, report, jpeg);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return ImagingStatus::CorruptJPEG;
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    cinfo.scale_num = static_cast<unsigned>(num);
    cinfo.scale_denom = static_cast<unsigned>(denom);
    jpeg_calc_output_dimensions(&cinfo);
    if (cinfo.output_width != JDIMENSION(image.width()) ||
        cinfo.output_height != JDIMENSION(image.height())) {
        jpeg_destroy_decompress(&cinfo);
        return ImagingStatus::CorruptJPEG;
    }
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        const int y = static_cast<int>(cinfo.output_scanline);
        JSAMPROW row = cmyk ? cmykRow.data() : image.scanLine(y);
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) {
            break; // cannot happen with the whole file in memory
        }
        if (cmyk) {
            CMYKRowToRGB(cmykRow.data(), image.scanLine(y), image.width());
        }
    }
    const bool whole =
        cinfo.output_scanline == cinfo.output_height && (!report.inputEnded || allScansRead(cinfo));
    jpeg_destroy_decompress(&cinfo);
    return whole ? ImagingStatus::Ok : ImagingStatus::CorruptJPEG;
}

bool scansWhole(const QByteArray& jpeg) {
    jpeg_decompress_struct cinfo;
    DecodeReport report;
    prepare(cinfo, report);
    if (setjmp(report.fatal) != 0) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    begin(cinfo, report, jpeg);
    const bool read = jpeg_read_header(&cinfo, TRUE) == JPEG_HEADER_OK &&
                      jpeg_read_coefficients(&cinfo) != nullptr;
    const bool whole = read && (!report.inputEnded || allScansRead(cinfo));
    jpeg_destroy_decompress(&cinfo);
    return whole;
}

} // namespace

bool JPEGScansWhole(const QByteArray& jpeg) {
    return !jpeg.isEmpty() && scansWhole(jpeg);
}

bool ReadJPEGSize(const QByteArray& jpeg, int& width, int& height) {
    width = height = 0;
    JDIMENSION w = 0, h = 0;
    if (jpeg.isEmpty() || !readSize(jpeg, w, h) || w > JDIMENSION(INT_MAX) ||
        h > JDIMENSION(INT_MAX)) {
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

int32_t DecodeJPEGRows(const QByteArray& jpeg, QImage& image, int num, int denom) {
    if (image.format() != QImage::Format_RGB888 || jpeg.isEmpty() || num < 1 || denom < 1) {
        return ImagingStatus::CorruptJPEG;
    }
    std::vector<JSAMPLE> cmykRow;
    try {
        cmykRow.resize(size_t(image.width()) * 4);
    } catch (const std::bad_alloc&) {
        return ImagingStatus::OutOfMemory;
    }
    return decodeRows(jpeg, image, num, denom, cmykRow);
}

void CMYKRowToRGB(const unsigned char* in, unsigned char* out, int width) {
    for (int x = 0; x < width; ++x, in += 4, out += 3) {
        const unsigned k = in[3];
        out[0] = static_cast<unsigned char>(in[0] * k / 255);
        out[1] = static_cast<unsigned char>(in[1] * k / 255);
        out[2] = static_cast<unsigned char>(in[2] * k / 255);
    }
}

} // namespace stoupe
