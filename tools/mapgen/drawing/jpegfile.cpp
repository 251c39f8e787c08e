// SPDX-FileCopyrightText: 2026 Oblasti developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpegfile.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace mapgen {
namespace {

// libjpeg reports errors through a callback that must not return.
struct ErrorManager {
    // Must stay the first member: libjpeg keeps only a pointer to it, which escapeOnError casts
    // back to the whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void escapeOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

} // namespace

QByteArray EncodeJpeg(const QImage &image, int quality, int dotsPerInch)
{
    // Converted before setjmp, so a jump back there skips no destructor of this image. The format
    // matches the three components in RGB order declared below.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info{};
    ErrorManager errors{};
    // The error handler has to be in place before jpeg_create_compress, which can itself report an
    // error.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = escapeOnError;
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    // Returns 0 when first called and 1 after a jump from escapeOnError. Throwing from here keeps
    // the exception from passing through libjpeg's C frames.
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error("cannot encode the map as JPEG");
    }
    jpeg_create_compress(&info);
    // With a null buffer libjpeg allocates the memory itself, leaving it to this function to free
    // on both ways out.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    // Has to follow jpeg_set_defaults, which would set the factors back to halved colour planes.
    for (int c = 0; c < info.num_components; ++c)
        info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
    info.write_JFIF_header = TRUE;
    info.density_unit = 1; // dots per inch
    info.X_density = info.Y_density = static_cast<UINT16>(dotsPerInch);
    info.optimize_coding = TRUE; // smaller Huffman tables; still baseline
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(
            rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the bytes, so the buffer can be freed straight after; its size is final only once
    // jpeg_finish_compress has run.
    const QByteArray bytes(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

} // namespace mapgen
