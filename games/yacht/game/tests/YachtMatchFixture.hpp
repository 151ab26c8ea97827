/*
 * Sets up everything a yacht match test needs, so that a test only picks its seats, calls `start`
 * and steps time. The seat helpers and the models, loaded once per process, feed the fixture,
 * whose constructor gives the base the seats, the seeded bots and a matching configuration, then
 * fills in the table. Tests reach the running match through the table's presentation and compare
 * its real state with the one shown.
 */
#pragma once

// One yacht match on one device (see platform/headless/LocalMatchFixture.hpp): the table on a
// scene of its own built from the real catalogue models, and silent pages.

#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"
#include "games/yacht/game/YachtHeadlessMatch.hpp"
#include "games/yacht/rules/YachtBotRandom.hpp"
#include "games/yacht/session/YachtNetworkReciever.hpp"

#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"
#include "platform/headless/LocalMatchFixture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace yacht::testing {

inline platform::QFModel loadModel(const platform::QFModelAsset& asset) {
    auto result = host::loadModel(host::resourceFilePath(asset.modelDefinition.meshName.url).string());
    // An EXPECT rather than an ASSERT, since a function that returns a value cannot use ASSERT: a
    // failed load is reported and the model is still returned with whatever entity the result
    // holds.
    EXPECT_TRUE(result) << result.error;
    return {asset.modelDefinition, result.entity};
}

// The manifest from the catalogue's files (models only; materials stay as the files have them).
inline std::shared_ptr<const YachtAssetManifest> catalogueAssets() {
    // Built on the first call and kept for the process, so a model that fails to load is reported
    // only in the test that came first. Callers get a pointer to const: to change the manifest,
    // copy it.
    static const auto assets = [] {
        auto manifest = std::make_shared<YachtAssetManifest>();
        manifest->dice = loadModel(Yacht3DAssetsSmall::yachtDiceClassicUnlockedDiceModel());
        manifest->diceLock = loadModel(Yacht3DAssetsSmall::yachtDiceLockYachtDicePadlockModel());
        manifest->scoresheetPadModel = loadModel(Yacht3DAssetsSmall::yachtScorePadYachtScorePadModel());
        manifest->scoresheetPointerModel =
            loadModel(Yacht3DAssetsSmall::yachtScorePointerScorePointerModel());
        manifest->scoresheetHoverModel = loadModel(Yacht3DAssetsSmall::yachtScoreHoverHoverModel());
        manifest->scoresheetHighlightBGModel =
            loadModel(Yacht3DAssetsSmall::yachtScoreHighlightHighlightBGModel());
        manifest->scoresheetHighlightColumnModel =
            loadModel(Yacht3DAssetsSmall::yachtScoreHighlightHighlightColumnModel());
        manifest->scoresheetHighlightRowModel =
            loadModel(Yacht3DAssetsSmall::yachtScoreHighlightHighlightRowModel());
        manifest->scoresheetHighlightFrameModel =
            loadModel(Yacht3DAssetsSmall::yachtScoreHighlightHighlightFrameModel());
        manifest->scoresheetHighlightFrameBGModel =
            loadModel(Yacht3DAssetsSmall::yachtScoreHighlightHighlightFrameBGModel());
        return std::shared_ptr<const YachtAssetManifest>(manifest);
    }();
    return assets;
}

inline platform::PlayerSlotState<Yacht> localSeat() {
    return platform::PlayerSlotState<Yacht>::localSingleplayer();
}
// Two bots made with the defaults are both red; pass a color to tell them apart.
inline platform::PlayerSlotState<Yacht>
botSeat(platform::EmberwickAIConfiguration level = platform::EmberwickAIConfiguration::medium(),
        platform::AIColor color = platform::AIColor::red) {
    return platform::PlayerSlotState<Yacht>::ai(level, color);
}

// The yacht match of the seats, the bots drawing from `botSeed`, on the table the catalogue's
// models make, with plain possible-score labels; a test may set the table's looks before `start`.
struct YachtMatchFixture : platform::LocalMatchFixture<YachtMatchTraits> {
    // `seats` is copied, not moved, into the base: the same argument list reads its size twice,
    // and C++ leaves the order of evaluation open.
    explicit YachtMatchFixture(std::vector<platform::PlayerSlotState<Yacht>> seats = {localSeat(), botSeat()},
                               std::uint64_t botSeed = 7)
        : LocalMatchFixture(seats, seededBots(seats.size(), botSeed), seated(seats.size())) {
        table->assets = catalogueAssets();
        table->looks.possibleScoreLabel = nullptr;
    }
    // Runs while the base's members still exist. `instance` is checked because it may be null.
    ~YachtMatchFixture() {
        stop();
        if (instance)
            instance->tearDown();
    }

    YachtTablePresentation& game() { return *table->presentation; }
    // A reference, not a snapshot: copy it to compare the state before and after a step.
    const YachtGameState& real() { return game().engine().realState; }
    static YachtCreateSessionMessageData newGame() {
        return {YachtCreateSessionMessageData::newGame{host::UUID::random()}};
    }

private:
    static YachtGameConfiguration seated(std::size_t seats) {
        YachtGameConfiguration configuration;
        configuration.seats = static_cast<std::int64_t>(seats);
        return configuration;
    }
    // Static, like `seated`, because both run before the base is constructed.
    static std::shared_ptr<const YachtBotCalculator> seededBots(std::size_t seats, std::uint64_t seed) {
        return std::make_shared<const YachtBotCalculator>(
            seated(seats),
            std::make_shared<SeededYachtBotRandom>(platform::SeededRandomNumberGenerator(seed)));
    }
};

} // namespace yacht::testing
