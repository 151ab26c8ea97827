#pragma once

#include "host/async/Task.hpp"
#include "host/graphics/Rgba.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/View.hpp"

#include <functional>
#include <variant>
#include <vector>

namespace ui {

// An image made by asynchronous work (a player's picture being fetched). A spinner shows until
// it arrives, then the picture (passed through `content`) fades in. Each appearance asks again.
struct AsyncImageView {
    std::function<host::Task<host::ui::Image>()> asyncImageCreator;
    std::function<host::ui::Image(host::ui::Image)> content = [](host::ui::Image image) {
        return image;
    };

    // The same creator with another content function.
    AsyncImageView withContent(std::function<host::ui::Image(host::ui::Image)> newContent) const;
    host::ui::View body() const;
};

// A player's avatar: the picture cropped to a circle, in a black rounded square with a golden
// gradient border; as large a square as offered. Template pictures take the player's colour.
struct PlayerIconFrame {
    using imgType = std::variant<host::ui::Image, AsyncImageView>;

    host::Rgba color;
    imgType imgToRender;
    std::vector<host::Rgba> goldenGradientColors;

    static PlayerIconFrame initDefault(host::Rgba color, host::ui::Image image);
    PlayerIconFrame(host::Rgba color, AsyncImageView image);

    host::ui::View body() const;

private:
    PlayerIconFrame(host::Rgba color, imgType image);
};

// The five colours of the avatar's golden border, dark at the top-left to dark at the bottom-right.
const std::vector<host::Rgba>& goldenGradient();

} // namespace ui
