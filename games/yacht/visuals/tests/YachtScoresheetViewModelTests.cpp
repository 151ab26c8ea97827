#include "games/yacht/visuals/YachtScoresheetViewModel.hpp"
#include "games/yacht/rules/tests/QuietEngineDelegate.hpp"
#include "games/yacht/visuals/tests/PadModel.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/reactive/PassthroughSubject.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

using Update = YachtStateUpdateMessageData;

using testing::padModel;

// Seat 0 has thrown a full house; the pad shows it and the model links them.
struct ViewModelFixture : ::testing::Test {
    host::TestMainLoop loop;
    std::vector<Update> sent;
    std::shared_ptr<YachtEngine> engine =
        std::make_shared<YachtEngine>(YachtNetworkSender{[this](Update update) {
                                          sent.push_back(std::move(update));
                                      }},
                                      std::make_shared<QuietEngineDelegate>(), 2);
    std::shared_ptr<YachtScorePad> pad = [] {
        YachtScorePad::Options options;
        options.seats = 2;
        options.drawer = [](const YachtScoreSheetData&) {
            return host::RgbaBitmap{1, 1, {255, 255, 255, 255}};
        };
        options.channels = nullptr;
        return YachtScorePad::make(padModel(), nullptr, options);
    }();
    host::PassthroughSubject<std::int64_t> turnChanges;
    std::shared_ptr<YachtScoresheetViewModel> model =
        YachtScoresheetViewModel::make(pad, engine, turnChanges.eraseToAnyPublisher());
    int endedByMark = 0;

    ViewModelFixture() {
        model->matchEndedByMark = [this] {
            ++endedByMark;
        };
        engine->setDice({{0, 3, false}, {1, 3, false}, {2, 3, false}, {3, 5, false}, {4, 5, false}});
        engine->displayedState.currentDice = engine->realState.currentDice;
        engine->displayedState.currentThrowsLeft = engine->realState.currentThrowsLeft = 2;
    }
};

// The pad shows what the dice would score in the open categories of the seat on turn, its cells
// open only while the player here may choose, and a choice taken away clears the selection.
TEST_F(ViewModelFixture, ThePadShowsTheDisplayedStateAndOpensOnlyWhilePressable) {
    model->redrawScoresheet(true);
    EXPECT_EQ(pad->data().activeSeat, 0);
    EXPECT_EQ(pad->data().possibleScores.at(YachtCategory::fullHouse), 25);
    EXPECT_FALSE(pad->data().pressable);
    EXPECT_FALSE(pad->scoreButton(0, YachtCategory::fullHouse)->isEnabled());

    model->setPressable(true);
    EXPECT_TRUE(pad->data().pressable);
    EXPECT_TRUE(pad->scoreButton(0, YachtCategory::fullHouse)->isEnabled());
    pad->pressedUpPressable({pad->scoreButton(0, YachtCategory::fullHouse)});
    EXPECT_EQ(pad->selectedCategory(), YachtCategory::fullHouse);

    model->setPressable(false);
    EXPECT_EQ(pad->selectedCategory(), std::nullopt);
    EXPECT_FALSE(pad->scoreButton(0, YachtCategory::fullHouse)->isEnabled());
    model->redrawScoresheet(false);
    EXPECT_TRUE(pad->data().possibleScores.empty());
}

// A confirmed category becomes one mark request: only while pressable, only for the real seat
// on turn, once while the first is unanswered; a mark takes the choice away.
TEST_F(ViewModelFixture, AConfirmedCategoryIsMarkedOnceForTheSeatOnTurn) {
    model->redrawScoresheet(true);
    pad->confirmedCategory.send({0, YachtCategory::fullHouse});
    EXPECT_TRUE(sent.empty()) << "not pressable";

    model->setPressable(true);
    engine->realState.currentPlayer = 1;
    pad->confirmedCategory.send({0, YachtCategory::fullHouse});
    EXPECT_TRUE(sent.empty()) << "the pad's seat on turn is not the real one";

    engine->realState.currentPlayer = 0;
    pad->confirmedCategory.send({0, YachtCategory::fullHouse});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::get<Update::markScore>(sent[0].value).scoreData.latestCategory, YachtCategory::fullHouse);
    EXPECT_FALSE(model->isPressable());

    model->setPressable(true);
    pad->confirmedCategory.send({0, YachtCategory::choice});
    EXPECT_EQ(sent.size(), 1u) << "the first mark is still unanswered";
}

// A new turn takes the choice away until the table gives it back.
TEST_F(ViewModelFixture, ANewTurnTakesTheChoiceAway) {
    model->setPressable(true);
    turnChanges.send(1);
    EXPECT_FALSE(model->isPressable());
}

// A confirmation once the match is over marks nothing, shows the pad without possible scores
// and has it put down.
TEST_F(ViewModelFixture, AConfirmationAfterTheLastRoundPutsThePadDown) {
    model->redrawScoresheet(true);
    model->setPressable(true);
    engine->realState.currentRound = engine->realState.numberOfRounds;
    pad->confirmedCategory.send({0, YachtCategory::fullHouse});
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(endedByMark, 1);
    EXPECT_TRUE(pad->data().possibleScores.empty());
}

} // namespace
} // namespace yacht
