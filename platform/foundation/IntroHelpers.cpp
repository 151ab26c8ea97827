/*
 * Chooses a video by comparing the display area's height over width with a fixed table, then looks
 * the chosen name up in a resource bundle. An unusable area stops before the lookup and logs
 * nothing, while a name without a file is logged; both end as an empty result.
 */
#include "platform/foundation/IntroHelpers.hpp"

#include "platform/foundation/Logging.hpp"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace platform {
namespace {

using Ratio = std::pair<double, std::string_view>;

// Height over width of each video, as the videos were cut.
constexpr std::array<Ratio, 17> videos = {{
    {0.6566637246248896, "4.6x3_Landscape"},
    {1.5228494623655915, "16x10.5_Portrait"},
    {1.5, "3x2_Landscape"},
    {1.4333333333333333, "4.3x3_Portrait"},
    {0.6976744186046512, "4.3x3_Landscape"},
    {1.5333333333333332, "4.6x3_Portrait"},
    {0.6521739130434783, "4.6x3_Landscape"},
    {1.3333333333333333, "4x3_Portrait"},
    {0.75, "4x3_Landscape"},
    {1.7777777777777777, "16x9_Portrait_5120"},
    {0.5625, "16x9_Landscape_5120"},
    {1.6, "16x10_Portrait_2880"},
    {0.625, "16x10.5_Landscape"},
    {1.5238095238095237, "16x10.5_Portrait"},
    {0.65625, "16x10_Landscape_2880"},
    {2.1666666666666665, "19.5x9_Portrait"},
    {0.46153846153846156, "19.5x9_Landscape"},
}};

} // namespace

std::optional<std::string> IntroHelpers::videoName(double width, double height) {
    const double aspect = height / width;
    // Zero width gives infinity, or NaN when the height is zero too, and zero height gives 0; none
    // of these can be compared with the table.
    if (!std::isfinite(aspect) || aspect <= 0.0) {
        return std::nullopt;
    }
    double bestDistance = 100.0;
    std::string_view bestName;
    // The whole table is scanned, so its order matters only for ties. An area of 1000 by 1550 has
    // aspect 1.55: 1.5333 is 0.0167 away, nearer than 1.5228 or 1.6, so "4.6x3_Portrait" wins.
    for (const auto& [ratio, name] : videos) {
        const double distance = std::abs(aspect - ratio);
        // An equal distance later in the table does not replace the best.
        if (bestDistance > distance) {
            bestDistance = distance;
            bestName = name;
        }
    }
    return std::string(bestName);
}

std::optional<std::filesystem::path> IntroHelpers::videoURL(double width, double height,
                                                            const host::ResourceBundle& bundle) {
    const auto name = videoName(width, height);
    if (!name) {
        return std::nullopt;
    }
    auto url = bundle.url(*name, "mp4");
    if (!url) {
        loggerFor(LogCategory::ui).error("Quindle video not found!");
    }
    return url;
}

std::optional<std::filesystem::path> IntroHelpers::videoURL(double width, double height) {
    return videoURL(width, height, host::ResourceBundle::main());
}

} // namespace platform
