/*
 * Converts between Bitmap and JPEG bytes with libjpeg, entirely in memory. Both directions follow
 * one pattern: install an ErrorManager, set the jump point, then run libjpeg's calls in their
 * required order. A fatal error in any of those calls lands back at the setjmp, which frees the
 * library's state and returns nothing. Decoding also checks the caller's limits before and after
 * reading the header, and refuses images that raised warnings.
 */
#include "host/image/Jpeg.hpp"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace host {

namespace {

// libjpeg reports fatal errors through error_exit, which must not return; we jump
// back to the caller's frame. Warnings (a truncated file among them) are counted
// so that a damaged image is refused rather than shown half grey.
struct ErrorManager {
    // Must stay the first member: errorExit casts libjpeg's pointer to this field back to the
    // whole ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void errorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(manager->jump, 1);
}

// Replaces the default handler, which prints messages to stderr.
void silence(j_common_ptr) {}

void installErrorManager(ErrorManager& manager) {
    // Fills in every handler and clears the warning count, so the two replacements have to come
    // after it.
    jpeg_std_error(&manager.base);
    manager.base.error_exit = errorExit;
    manager.base.output_message = silence;
}

} // namespace

std::optional<std::vector<std::uint8_t>> encodeJpeg(const Bitmap& bitmap, double quality) {
    // A NaN would pass through clamp and has no meaningful integer value, so it is refused here.
    if (!bitmap.isValid() || !std::isfinite(quality))
        return std::nullopt;
    // Maps 0.0–1.0 to libjpeg's 0–100 scale: 0.9 gives 90, and 1.7 is clamped to 100.
    const int q = static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100.0));
    // Grey stays grey; everything else is written as RGB.
    const auto channelsOf = [](const Bitmap& b) {
        return b.channels == 1 ? 1 : 3;
    };
    // Created before setjmp, so a jump back does not skip its destructor.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(bitmap.width) *
                                  static_cast<std::size_t>(channelsOf(bitmap)));

    // Zeroed so that destroying it after an early failure finds no memory to release.
    jpeg_compress_struct info{};
    ErrorManager errors;
    installErrorManager(errors);
    info.err = &errors.base;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return std::nullopt;
    }
    // Derived after setjmp so that no register copy of it lives across the jump.
    const int outChannels = channelsOf(bitmap);
    jpeg_create_compress(&info);
    // With a null buffer, libjpeg allocates the output with malloc and enlarges it as needed; that
    // is why it is released with std::free.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(bitmap.width);
    info.image_height = static_cast<JDIMENSION>(bitmap.height);
    info.input_components = outChannels;
    info.in_color_space = outChannels == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // Picks its defaults from the input colour space, so that must be set first, and the quality
    // after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, q, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride =
        static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.channels);
    while (info.next_scanline < info.image_height) {
        const std::uint8_t* source = bitmap.pixels.data() + info.next_scanline * stride;
        // Copies the first outChannels of each pixel, which drops alpha. In RGBA, pixel 2 starts
        // at source byte 8 and goes to row bytes 6 to 8.
        for (int x = 0; x < bitmap.width; ++x) {
            for (int c = 0; c < outChannels; ++c) {
                row[static_cast<std::size_t>(x * outChannels + c)] =
                    source[static_cast<std::size_t>(x * bitmap.channels + c)];
            }
        }
        JSAMPROW rows[1] = {row.data()};
        // Advances next_scanline, which ends the loop.
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Flushes the last bytes, so buffer and size are final only after this call.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> result(buffer, buffer + size);
    std::free(buffer);
    return result;
}

std::optional<Bitmap> decodeJpeg(std::span<const std::uint8_t> bytes, const JpegLimits& limits) {
    if (bytes.empty() || bytes.size() > limits.maxBytes)
        return std::nullopt;
    Bitmap bitmap; // declared before setjmp so that a jump back still destroys it
    jpeg_decompress_struct info{};
    ErrorManager errors;
    installErrorManager(errors);
    info.err = &errors.base;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    // The header alone gives these sizes. With the default limits the raster below takes at most
    // 1024 * 1024 * 3 = 3,145,728 bytes.
    if (info.image_width == 0 || info.image_height == 0 ||
        info.image_width > static_cast<JDIMENSION>(limits.maxWidth) ||
        info.image_height > static_cast<JDIMENSION>(limits.maxHeight)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    // Set after the header is read, since that call chooses a default. Grey files come out as
    // three channels; a colour space libjpeg cannot convert to RGB ends in errorExit.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    bitmap.width = static_cast<int>(info.output_width);
    bitmap.height = static_cast<int>(info.output_height);
    bitmap.channels = 3;
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3;
    bitmap.pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rows[1] = {bitmap.pixels.data() + info.output_scanline * stride};
        jpeg_read_scanlines(&info, rows, 1);
    }
    jpeg_finish_decompress(&info);
    // libjpeg fills in missing data and merely warns, so a truncated file can reach this point
    // with a full-sized raster.
    const bool damaged = errors.base.num_warnings > 0;
    jpeg_destroy_decompress(&info);
    if (damaged)
        return std::nullopt;
    return bitmap;
}

} // namespace host
