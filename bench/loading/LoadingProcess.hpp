#pragma once
// What the loading benchmarks share: the one application process they all load into, and the
// pictures they keep where PLAYDEN_BENCH_PICTURES names a folder.
#include "bench/loading/WindowLikeOptions.hpp"
#include "bench/support/ApplicationProcess.hpp"
#include "host/render/Png.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench {

inline ApplicationProcess& loadingProcess() {
    return ApplicationProcess::shared("bench-loading", windowLikeOptions());
}

inline void keepPicture(const host::RgbaBitmap& picture, const std::string& name) {
    const char* folder = std::getenv("PLAYDEN_BENCH_PICTURES");
    if (folder == nullptr || picture.pixels.empty())
        return;
    host::writePng(picture, (std::filesystem::path(folder) / (name + ".png")).string());
}

} // namespace bench
