#pragma once

#include "games/backgammon/session/BackgammonHeadlessMatch.hpp"
#include "games/backgammon/session/BackgammonNetworkReceiver.hpp"
#include "games/backgammon/visuals/BackgammonTableInputListener.hpp"
#include "games/backgammon/visuals/tests/BackgammonCatalogueModels.hpp"

#include "platform/headless/LocalMatchFixture.hpp"
#include "platform/pictures/TablePicture.hpp"

#include <algorithm>

namespace backgammon::testing {

using Seat = platform::PlayerSlotState<Backgammon>;

// One match on one device with the real table: light is this device's player, dark a bot.
struct TableFixture : platform::LocalMatchFixture<BackgammonMatchTraits> {
    platform::TablePicture picture;
    std::shared_ptr<BackgammonBoardPresentation> board;
    std::shared_ptr<BackgammonTableInputListener> input = std::make_shared<BackgammonTableInputListener>();

    TableFixture()
        : LocalMatchFixture({Seat::localSingleplayer(),
                             Seat::ai(platform::EmberwickAIConfiguration::easy(), platform::AIColor::red)}) {
        board =
            std::make_shared<BackgammonBoardPresentation>(testing::catalogueBoardModels(), picture.gameRoot);
        presentation = board;
        input->setBoard(board);
    }

    // A click on the entity as the input coordinator delivers it: the listener's answer to the
    // press, then its selection, its press, or (a press nobody takes) the end of the choice.
    void click(const std::shared_ptr<host::Entity>& entity) {
        const auto answer = input->pressUpResult(entity);
        switch (answer.kind) {
        case platform::InputPressUpResult::Kind::select:
            input->selectionStarted(
                platform::PieceSelectionSession::make(answer.entities, nullptr, input, nullptr));
            break;
        case platform::InputPressUpResult::Kind::press:
            input->pressed(answer.entities);
            break;
        case platform::InputPressUpResult::Kind::pass:
            if (auto open = input->selection()) {
                open->cancel();
            }
            break;
        }
    }

    // A new match whose opening roll is light's, played until light may pick a piece.
    bool startWithLightToMove() {
        for (std::int64_t seed = 1; seed < 40; ++seed) {
            start({BackgammonCreateSessionMessageData::newGame{host::UUID::random(), seed}});
            // Light's opening: the bot of a dark opening may have played it already.
            if (instance->gameState().currentTurn == BackgammonColor::light &&
                instance->gameState().moves.size() == 1) {
                return playUntil([&] { return !instance->highlights().pickable.empty(); }, 8.0);
            }
            receiving.cancel();
            loop.runUntilSettled();
        }
        return false;
    }
    int movesInLog() const {
        const auto& log = instance->gameState().moves;
        return static_cast<int>(std::count_if(log.begin(), log.end(), [](const BackgammonAction& a) {
            return a.kind == BackgammonAction::Kind::move;
        }));
    }
};

// A picture of the fixture's table, small enough to render quickly (PLAYDEN_PICTURES keeps it).
inline std::optional<host::RgbaBitmap> smallPicture(const TableFixture& f, const std::string& name) {
    return platform::takePicture(*f.picture.scene, *f.picture.camera, f.picture.background, name, 640, 400);
}

} // namespace backgammon::testing
