/*
 * Hands a bitmap that passes its own validity check to stb_image_write; `error` is touched only on
 * failure.
 */
#include "host/render/Png.hpp"

#include <stb_image_write.h>

namespace host {

bool writePng(const RgbaBitmap& bitmap, const std::string& path, std::string* error) {
    if (!bitmap.isValid()) {
        if (error != nullptr)
            *error = "cannot write " + path + ": the bitmap is empty or inconsistent";
        return false;
    }
    // Rows are packed, four bytes a pixel: a width of 100 gives a stride of 400.
    if (stbi_write_png(path.c_str(), bitmap.width, bitmap.height, 4, bitmap.pixels.data(),
                       bitmap.width * 4) == 0) {
        if (error != nullptr)
            *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace host
