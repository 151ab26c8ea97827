#pragma once

#include "host/storage/ResourceBundle.hpp"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Picks the intro video whose aspect ratio (height over width) is nearest the area that shows it.
struct IntroHelpers {
    // The resource name (type "mp4") for a display area; an area without a usable aspect ratio
    // (no width or no height) gets none.
    static std::optional<std::string> videoName(double width, double height);
    // The chosen video's file in the bundle (the main bundle by default). A video missing from
    // the resources is an error line ("Quindle video not found!") and no file: the intro goes on
    // without it.
    static std::optional<std::filesystem::path> videoURL(double width, double height);
    static std::optional<std::filesystem::path> videoURL(double width, double height,
                                                         const host::ResourceBundle& bundle);
};

} // namespace platform
