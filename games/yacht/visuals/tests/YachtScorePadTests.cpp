#include "games/yacht/visuals/YachtScorePad.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

std::shared_ptr<host::Entity> padModel() {
    auto root = host::Entity::make("YachtScorePad");
    host::PhysicallyBasedMaterial paper;
    root->addChild(host::ModelEntity::make("YachtScorePadPage", {host::MeshResource::generateBox({0.2f, 0.001f, 0.3f}), {paper}}));
    return root;
}

host::RgbaBitmap page(std::uint8_t shade) { return {2, 2, std::vector<std::uint8_t>(16, shade)}; }

// A page that cannot be drawn keeps the picture it had and is tried again a few times, each
// pause longer than the last, then given up with a log line, never in a loop.
TEST(YachtScorePad, aFailingDrawIsRetriedAFewTimesWithGrowingPausesThenGivenUp) {
    host::TestMainLoop loop;
    int attempts = 0;
    bool failing = false;
    auto pad = YachtScorePad::make(padModel(), nullptr, [&](const YachtScoreSheetData&) {
        ++attempts;
        return failing ? host::RgbaBitmap{} : page(200);
    });
    pad->update();
    ASSERT_EQ(attempts, 1);
    const auto drawn = pad->pageTexture()->bitmap();

    failing = true;
    YachtScoreSheetData data;
    data.activeSeat = 1;
    pad->show(data);
    std::vector<double> attemptTimes;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        const int before = attempts;
        pad->update();
        if (attempts != before) attemptTimes.push_back(loop.now());
        loop.advance(1.0 / 60.0);
    }
    ASSERT_EQ(static_cast<int>(attemptTimes.size()), YachtScorePad::maximumRetries + 1);
    for (std::size_t i = 2; i < attemptTimes.size(); ++i) {
        EXPECT_GT(attemptTimes[i] - attemptTimes[i - 1], attemptTimes[i - 1] - attemptTimes[i - 2] + 0.1);
    }
    EXPECT_EQ(pad->pageTexture()->bitmap(), drawn) << "the old page stays";

    failing = false;
    data.activeSeat = 0;
    pad->show(data);
    pad->update();
    EXPECT_EQ(pad->pageTexture()->bitmap(), page(200));
}

} // namespace
} // namespace yacht
