/*
 * Checks how an intro video is picked for a screen area and then found as a file. videoName
 * compares width divided by height with a set of known ratios and answers with the closest one's
 * video; videoURL takes the same measures and looks for the matching .mp4 in a resource bundle. A
 * zero side and a missing file both give an empty result, and the missing file is logged as well.
 */
#include "platform/foundation/IntroHelpers.hpp"

#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

namespace {

TEST(IntroHelpers, ChoosesTheVideoOfTheNearestAspectRatio) {
    struct Case {
        double width, height;
        const char* video;
    };
    const Case cases[] = {
        {1024, 768, "4x3_Landscape"},     {390, 844, "19.5x9_Portrait"}, {768, 1024, "4x3_Portrait"},
        {100, 149, "3x2_Landscape"},      // 1.49: 0.01 from 3x2, 0.057 from 4.3x3
        {100, 63, "16x10.5_Landscape"},   // 0.63
        {1000, 1523, "16x10.5_Portrait"}, // between the two ratios that share the name
        {100, 1000, "19.5x9_Portrait"},   // far beyond every ratio
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::IntroHelpers::videoName(c.width, c.height), c.video)
            << c.width << "x" << c.height;
    }
}

TEST(IntroHelpers, AnAreaWithoutAnAspectRatioGetsNoVideo) {
    EXPECT_FALSE(platform::IntroHelpers::videoName(0, 768));
    EXPECT_FALSE(platform::IntroHelpers::videoName(1024, 0));
    EXPECT_FALSE(platform::IntroHelpers::videoName(0, 0));
}

TEST(IntroHelpers, FindsTheVideoInTheBundleOrSaysItIsMissing) {
    const auto root = std::filesystem::temp_directory_path() / ("intro-videos-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    std::ofstream(root / "4x3_Landscape.mp4") << "video";
    const host::ResourceBundle bundle(root);
    host::ScopedLogCapture log;
    EXPECT_EQ(platform::IntroHelpers::videoURL(1024, 768, bundle), root / "4x3_Landscape.mp4");
    // Has to come before the failing lookup, because the capture keeps collecting and would hold
    // the message afterwards.
    EXPECT_FALSE(log.contains("Quindle video not found!"));
    // 768x1024 selects 4x3_Portrait, and only the landscape file was written above.
    EXPECT_FALSE(platform::IntroHelpers::videoURL(768, 1024, bundle));
    EXPECT_TRUE(log.contains("Quindle video not found!"));
    std::filesystem::remove_all(root);
}

} // namespace
