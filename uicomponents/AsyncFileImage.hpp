#pragma once

#include "host/ui/Image.hpp"
#include "host/ui/View.hpp"

#include <filesystem>
#include <functional>
#include <optional>

namespace ui {

// A picture read from a file (any format the texture loader reads) off the main loop, at one
// pixel a point: a progress indicator holds its place until it is read, and stays when there is
// no file or it cannot be read. `content` lays the picture out once it is there. Each
// appearance reads it again.
host::ui::View AsyncFileImage(std::optional<std::filesystem::path> file,
                              std::function<host::ui::View(host::ui::Image)> content);

} // namespace ui
