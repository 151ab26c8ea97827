#include "games/yacht/visuals/YachtScorePad.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

#include <set>

namespace yacht {
namespace {

std::shared_ptr<host::Entity> padModel() {
    auto root = host::Entity::make("YachtScorePad");
    host::PhysicallyBasedMaterial paper;
    root->addChild(host::ModelEntity::make("YachtScorePadPage", {host::MeshResource::generateBox({0.2f, 0.001f, 0.3f}), {paper}}));
    return root;
}

host::RgbaBitmap page(std::uint8_t shade) { return {2, 2, std::vector<std::uint8_t>(16, shade)}; }

YachtScorePad::Options padOptions(std::int64_t seats, std::shared_ptr<YachtScoresheetConfiguration> configuration = nullptr) {
    YachtScorePad::Options options;
    options.seats = seats;
    options.drawer = [](const YachtScoreSheetData&) { return page(200); };
    options.channels = nullptr;
    options.configuration = std::move(configuration);
    return options;
}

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

YachtScoreSheetData choosing(std::int64_t seat, std::set<YachtCategory> open) {
    YachtScoreSheetData data;
    data.activeSeat = seat;
    data.pressable = true;
    for (YachtCategory category : open) data.possibleScores[category] = 7;
    return data;
}

// Only the open cells of the seat on turn show and take clicks; a click selects (a cell of
// another seat changes nothing), the confirm button marks once, and a turn that moves on clears
// the selection.
TEST(YachtScorePad, aCellOfTheSeatOnTurnIsSelectedThenConfirmedOnce) {
    host::TestMainLoop loop;
    auto pad = YachtScorePad::make(padModel(), nullptr, padOptions(3));
    std::vector<YachtCategory> marked;
    pad->onConfirm = [&](YachtCategory category) { marked.push_back(category); };
    pad->show(choosing(1, {YachtCategory::choice, YachtCategory::yacht}));
    pad->update();
    for (std::int64_t seat = 0; seat < 3; ++seat) {
        for (YachtCategory category : allYachtCategories) {
            const bool open = seat == 1 && (category == YachtCategory::choice || category == YachtCategory::yacht);
            EXPECT_EQ(pad->scoreButton(seat, category)->isEnabled(), open) << seat << " " << rawValue(category);
        }
    }

    struct Press {
        std::int64_t seat;
        YachtCategory category;
        std::optional<YachtCategory> selected;
    };
    const Press presses[] = {
        {0, YachtCategory::choice, std::nullopt},          // another seat's cell
        {1, YachtCategory::choice, YachtCategory::choice}, // an open cell
        {0, YachtCategory::yacht, YachtCategory::choice},  // another seat's cell keeps the selection
        {1, YachtCategory::ones, std::nullopt},            // a cell that cannot be marked clears it
        {1, YachtCategory::yacht, YachtCategory::yacht},
    };
    for (const auto& press : presses) {
        pad->pressedUpPressable({pad->scoreButton(press.seat, press.category)});
        EXPECT_EQ(pad->selectedCategory(), press.selected) << press.seat << " " << rawValue(press.category);
        EXPECT_EQ(pad->isConfirmButtonShowing(), press.selected.has_value());
    }
    const host::Vec3 frame = pad->markers().selectedCell->position(), cell = pad->cellCentre(1, YachtCategory::yacht);
    EXPECT_FLOAT_EQ(frame.x, cell.x);
    EXPECT_FLOAT_EQ(frame.z, cell.z);
    EXPECT_TRUE(marked.empty()) << "nothing is marked before the confirm";

    loop.advance(YachtScorePad::confirmGrow);
    pad->update();
    EXPECT_FLOAT_EQ(pad->confirmButtonHolder()->scale().x, 1.0f) << "grown";
    pad->confirmSelection();
    pad->confirmSelection();
    EXPECT_EQ(marked, std::vector<YachtCategory>{YachtCategory::yacht}) << "marked once";
    loop.advance(YachtScorePad::confirmShrink);
    pad->update();
    EXPECT_FALSE(pad->confirmButtonHolder()->isEnabled()) << "shrunk away";

    pad->show(choosing(2, {YachtCategory::choice}));
    EXPECT_EQ(pad->selectedCategory(), std::nullopt) << "the turn moved on";
    loop.advance(3.0); // one late frame: the pointer still arrives over the new seat's column
    pad->update();
    EXPECT_FLOAT_EQ(pad->markers().activePlayer->position().x, pad->cellCentre(2, YachtCategory::ones).x);
    EXPECT_TRUE(pad->scoreButton(2, YachtCategory::choice)->isEnabled());
    EXPECT_FALSE(pad->scoreButton(1, YachtCategory::yacht)->isEnabled());
    auto waiting = choosing(2, {YachtCategory::choice});
    waiting.pressable = false;
    pad->show(waiting);
    EXPECT_FALSE(pad->scoreButton(2, YachtCategory::choice)->isEnabled()) << "not the player here to choose";
    pad->pressedUpPressable({pad->scoreButton(2, YachtCategory::choice)});
    EXPECT_EQ(pad->selectedCategory(), std::nullopt);
}

// A click on the page outside an open cell picks the pad up or puts it down; so does one on a
// closed cell, which the pointer never reaches while the cell is hidden.
TEST(YachtScorePad, aClickOnThePageOutsideTheOpenCellsPicksThePadUp) {
    host::TestMainLoop loop;
    auto pad = YachtScorePad::make(padModel(), nullptr, padOptions(2));
    int toggles = 0;
    pad->onPickUpOrPutDown = [&] { ++toggles; };
    pad->show(choosing(0, {YachtCategory::choice}));
    pad->pressedUpPressable({pad->pickUpRegion()});
    EXPECT_EQ(toggles, 1);
    pad->pressedUpPressable({pad->scoreButton(0, YachtCategory::choice), pad->pickUpRegion()});
    EXPECT_EQ(toggles, 1) << "the open cell above the page takes the click";
    EXPECT_EQ(pad->selectedCategory(), YachtCategory::choice);
}

} // namespace
} // namespace yacht
