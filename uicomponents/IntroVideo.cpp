/*
 * Chooses the intro video for an area by comparing its height / width with a fixed table, then
 * finds that video's mp4 in the bundle. Either step can yield nothing; videoURL logs both cases,
 * while videoName stays silent.
 */
#include "uicomponents/IntroVideo.hpp"

#include "host/log/Log.hpp"

#include <cmath>

namespace ui::IntroHelpers {

// The order matters only between equally near ratios. A name may stand under more than one ratio,
// as "4.6x3_Landscape" does.
const std::vector<std::pair<double, std::string>>& table() {
    static const std::vector<std::pair<double, std::string>> videos = {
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
    };
    return videos;
}

std::optional<std::string> videoName(double width, double height) {
    // Written as negated comparisons so that NaN is refused too, since NaN > 0 is false.
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height)) {
        return std::nullopt;
    }
    const double aspect = height / width;
    // Also the limit of what matches: 1920 x 1080 gives 0.5625 and finds "16x9_Landscape_5120" at
    // distance 0, but 1 x 200 gives 200, more than 100 from every ratio, and yields nothing.
    double bestDistance = 100.0;
    std::optional<std::string> best;
    for (const auto& [ratio, name] : table()) {
        const double distance = std::abs(aspect - ratio);
        if (bestDistance > distance) {
            bestDistance = distance;
            best = name;
        }
    }
    return best;
}

std::optional<std::filesystem::path> videoURL(double width, double height,
                                              const host::ResourceBundle& bundle) {
    auto name = videoName(width, height);
    if (!name) {
        host::Logger("ui", "intro")
            .error("no intro video for an area of " + std::to_string(width) + " x " + std::to_string(height));
        return std::nullopt;
    }
    auto url = bundle.url(*name, "mp4");
    if (!url) {
        // A video missing from the resources is told, and the intro is skipped rather than
        // ending the program.
        host::Logger("ui", "intro").error("Quindle video not found! (" + *name + ".mp4)");
    }
    return url;
}

} // namespace ui::IntroHelpers
