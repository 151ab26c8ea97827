#pragma once

#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/Rgba.hpp"
#include "platform/contract/PlayerColor.hpp"

#include <memory>
#include <optional>
#include <string>

namespace yacht {

// What the score pad shows at the head of a seat's column: the seat's picture, or without one a
// disc of its colour with the first two characters of its name. A person's seat is named after
// its colour ("You" for the one player alone at the table), a bot's seat as a bot.
struct YachtScoresheetPlayerIcon {
    std::string name;
    std::string shortName;
    // None: the column's own colour.
    std::optional<host::Rgba> color;
    // Shared between drawings; two icons are the same when they share the picture.
    std::shared_ptr<const host::ImageSurface> image;

    // A person's seat (an empty one has the colour noPlayer).
    static YachtScoresheetPlayerIcon player(platform::PlayerColor color,
                                            std::shared_ptr<const host::ImageSurface> image);
    static YachtScoresheetPlayerIcon bot(platform::AIColor color,
                                         std::shared_ptr<const host::ImageSurface> image);
    // The first two characters of a text as a reader counts them: not bytes, and a letter with its
    // accent marks is one.
    static std::string firstTwoCharacters(const std::string& text);

    friend bool operator==(const YachtScoresheetPlayerIcon&, const YachtScoresheetPlayerIcon&) = default;
};

} // namespace yacht
