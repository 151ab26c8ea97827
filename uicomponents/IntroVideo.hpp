#pragma once

#include "host/storage/ResourceBundle.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The intro videos by the shape they were made for: (height / width, resource name of an mp4).
namespace IntroHelpers {

const std::vector<std::pair<double, std::string>>& table();

// The video whose aspect ratio is nearest to height / width (the first of equally near ones);
// nothing for an area without a width or a height.
std::optional<std::string> videoName(double width, double height);

// The chosen video's file in the bundle; nothing (logged) when the area has no size or the
// bundle lacks the file.
std::optional<std::filesystem::path>
videoURL(double width, double height, const host::ResourceBundle& bundle = host::ResourceBundle::main());

} // namespace IntroHelpers
} // namespace ui
