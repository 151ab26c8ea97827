/*
 * Builds the icons for people's and bots' seats: both factories look up a localized name and a
 * swatch and pass them through one helper that derives the short name, so the two kinds differ
 * only in where name and colour come from.
 */
#include "games/yacht/visuals/YachtScoresheetPlayerIcon.hpp"

#include "platform/contract/PlayerName.hpp"

namespace yacht {

namespace {

host::Rgba rgba(platform::SwatchColor swatch) {
    return {static_cast<float>(swatch.red()), static_cast<float>(swatch.green()),
            static_cast<float>(swatch.blue()), 1.0f};
}

YachtScoresheetPlayerIcon named(std::string name, host::Rgba color,
                                std::shared_ptr<const host::ImageSurface> image) {
    // Taken before name is moved into the result: the braced list below is evaluated left to
    // right, so deriving it there, after the move, would read a moved-from string.
    std::string shortName = YachtScoresheetPlayerIcon::firstTwoCharacters(name);
    return {std::move(name), std::move(shortName), color, std::move(image)};
}

} // namespace

YachtScoresheetPlayerIcon YachtScoresheetPlayerIcon::player(platform::PlayerColor color,
                                                            std::shared_ptr<const host::ImageSurface> image) {
    return named(platform::localizedName(color).description(), rgba(platform::color(color)),
                 std::move(image));
}

YachtScoresheetPlayerIcon YachtScoresheetPlayerIcon::bot(platform::AIColor color,
                                                         std::shared_ptr<const host::ImageSurface> image) {
    return named(platform::localizedName(color).description(), rgba(platform::darkColor(color)),
                 std::move(image));
}

std::string YachtScoresheetPlayerIcon::firstTwoCharacters(const std::string& text) {
    return platform::firstCharacters(text, 2);
}

} // namespace yacht
