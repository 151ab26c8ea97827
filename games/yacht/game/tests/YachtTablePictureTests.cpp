#include "games/yacht/game/YachtDiceLooks.hpp"
#include "games/yacht/session/tests/YachtMatchFixture.hpp"

#include "host/scene/PerspectiveCamera.hpp"
#include "localizations/Localizations.hpp"
#include "platform/pictures/TablePicture.hpp"

#include <gtest/gtest.h>

namespace yacht::testing {
namespace {

// The table dressed as the game loads it: the theme's dice looks over the catalogue's models.
std::shared_ptr<const YachtAssetManifest> dressedAssets() {
    static const auto assets = [] {
        auto manifest = std::make_shared<YachtAssetManifest>(*catalogueAssets());
        const auto looks = YachtDiceLooks::of(platform::DiceTheme::classic);
        manifest->unlockedMaterial = looks.unlockedMaterial();
        manifest->lockedMaterial = looks.lockedMaterial();
        return std::shared_ptr<const YachtAssetManifest>(manifest);
    }();
    return assets;
}

// The match on a wooden table, seen as the game frames it from the player's side.
struct PictureMatch : YachtMatchFixture {
    std::shared_ptr<host::Entity> camera = host::PerspectiveCamera::makeEntity();
    host::SceneBackground background = platform::TablePicture::backdrop();

    explicit PictureMatch(std::vector<platform::PlayerSlotState<Yacht>> seats = {localSeat(), botSeat()})
        : YachtMatchFixture(std::move(seats)) {
        static const auto tables = loc::installLocalizations();
        assets = dressedAssets();
        padDrawer = drawScoreSheet;
        padChannels = drawScoreSheetChannels;
        root->addChild(platform::TablePicture::makeTableTop({1.0f, 1.0f}));
        frameTable();
        root->addChild(camera);
    }

    void frameTable() { aim({0.0f, 0.0f, 0.06f}, glm::normalize(glm::vec3(0.0f, 2.0f, 1.1f)), 0.95f); }
    void framePad() { aim({0.0f, 0.0f, 0.02f}, glm::normalize(glm::vec3(0.0f, 3.0f, 1.0f)), 0.52f); }
    void aim(glm::vec3 focus, glm::vec3 direction, float distance) {
        camera->look(focus, focus + direction * distance, {0.0f, 1.0f, 0.0f}, nullptr);
    }

    std::optional<host::RgbaBitmap> take(const std::string& name) {
        return platform::takePicture(*scene, *camera, background, name);
    }
};

struct Tally {
    int paper = 0, ivory = 0, ink = 0, amber = 0, pencil = 0;
};

Tally tally(const host::RgbaBitmap& image) {
    Tally t;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const int r = image.pixels[i], g = image.pixels[i + 1], b = image.pixels[i + 2];
        t.paper += r > 190 && g > 180 && b > 150;
        t.ink += r < 80 && g < 90 && b < 120 && b > r;
        t.ivory += r > 200 && g > 200 && b > 190;
        t.amber += r > 170 && g > 90 && g < 175 && b < 70;
        // The possible scores' steel blue (the pointer's blue is deeper).
        t.pencil += r > 60 && r < 140 && g > 95 && g < 165 && b > 125 && b < 200 && b > r + 30;
    }
    return t;
}

// Read right to left, the pad is the catalogue's mirrored one and its page is drawn mirrored:
// the names stand on the right, the player's column (seat 0) is the rightmost.
TEST(YachtTablePicture, rightToLeftPad) {
    PictureMatch match;
    auto flipped = std::make_shared<YachtAssetManifest>(*match.assets);
    flipped->scoresheetPadModel = loadModel(Yacht3DAssetsSmall::yachtScorePadYachtScorePadFlippedModel());
    match.assets = flipped;
    YachtScoresheetConfigurationDesktop::Values values;
    values.rightToLeft = true;
    match.scoresheetConfiguration = std::make_shared<YachtScoresheetConfigurationDesktop>(values);
    match.start(YachtMatchFixture::newGame());
    match.play(1.0);
    ASSERT_TRUE(match.game().throwDice());
    ASSERT_TRUE(match.playUntil([&] { return !match.game().diceThrowHandler()->isBusy(); }, 5.0));
    match.framePad();
    const auto picture = match.take("yacht-right-to-left");
    if (!picture) GTEST_SKIP() << "no off-screen rendering here";
    EXPECT_GT(tally(*picture).ink, 900) << "category names and numbers in ink";
    // Seat 0's column lies right of seat 1's, next to the names.
    const auto& pad = *match.game().scorePad();
    EXPECT_GT(pad.cellCentre(0, YachtCategory::choice).x, pad.cellCentre(1, YachtCategory::choice).x);
    EXPECT_TRUE(pad.scoreButton(0, YachtCategory::choice)->isEnabled());
}

TEST(YachtTablePicture, startMiddleAndEnd) {
    PictureMatch start;
    start.start(YachtMatchFixture::newGame());
    start.play(1.0);
    const auto opening = start.take("yacht-start");
    if (!opening) GTEST_SKIP() << "no off-screen rendering here";
    EXPECT_GT(tally(*opening).paper, 20000) << "the score pad lies on the table";

    // The player throws twice, locking the two most common faces in between; the pad then
    // offers its categories.
    ASSERT_TRUE(start.game().throwDice());
    ASSERT_TRUE(start.playUntil([&] { return !start.game().diceThrowHandler()->isBusy(); }, 5.0));
    const auto throwing = start.take("yacht-thrown");
    ASSERT_TRUE(start.game().scorePad()->data().pressable);
    start.framePad();
    const auto& pad = *start.game().scorePad();
    const auto open = tally(*start.take("yacht-open"));
    EXPECT_EQ(open.amber, 0) << "nothing selected yet";
    EXPECT_GT(open.pencil, 15) << "the possible scores pencilled over the open cells";
    EXPECT_EQ(tally(*opening).pencil, 0) << "no possible scores before a throw";
    start.game().scorePad()->pressedUpPressable({pad.scoreButton(0, YachtCategory::choice)});
    start.play(0.5);
    const auto choosing = start.take("yacht-choose");
    ASSERT_TRUE(choosing);
    EXPECT_GT(tally(*choosing).ink, 900) << "category names and numbers in ink";
    EXPECT_GT(tally(*choosing).amber, 40) << "a frame round the selected cell";

    const std::vector<platform::PlayerSlotState<Yacht>> bots = {botSeat(), botSeat(platform::EmberwickAIConfiguration::hard(),
                                                                                    platform::AIColor::blue)};
    PictureMatch middle(bots);
    middle.start(YachtMatchFixture::newGame());
    ASSERT_TRUE(middle.playUntil([&] { return middle.real().currentRound >= 6; }, 900.0));
    ASSERT_TRUE(middle.playUntil([&] { return middle.real().currentThrowsLeft == 1; }, 60.0));
    middle.play(1.6); // the bot's shake, flight and alignment
    middle.take("yacht-middle");
    ASSERT_TRUE(middle.playUntil([&] { return !middle.instance->isPlaying(); }, 900.0));
    middle.play(2.0);
    middle.framePad();
    const auto end = middle.take("yacht-end");
    ASSERT_TRUE(end);
    EXPECT_GT(tally(*end).ink, 1500) << "a full sheet of numbers";
    EXPECT_EQ(tally(*end).pencil, 0) << "no possible scores once the match is over";
}

} // namespace
} // namespace yacht::testing
