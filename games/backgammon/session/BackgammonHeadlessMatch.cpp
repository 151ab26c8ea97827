#include "games/backgammon/session/BackgammonHeadlessMatch.hpp"

#include "games/backgammon/session/BackgammonNetworkReceiver.hpp"

#include "platform/headless/HeadlessMatch.hpp"
#include "platform/headless/RandomPick.hpp"

#include <algorithm>

namespace backgammon {

using Device = BackgammonMatchTraits::Device;
using Update = BackgammonStateUpdateMessageData;

BackgammonCreateSessionMessageData BackgammonMatchTraits::start(const Options& options) {
    return {BackgammonCreateSessionMessageData::newGame{host::UUID::random(),
                                                        static_cast<std::int64_t>(options.seed)}};
}

bool BackgammonMatchTraits::agree(const Device& device, const Device& reference) {
    const auto& a = device.instance->gameState();
    const auto& b = reference.instance->gameState();
    return a.moves == b.moves && a.board == b.board && a.matchID == b.matchID &&
           a.rounds.totals == b.rounds.totals && a.doublingCube.value == b.doublingCube.value;
}

bool BackgammonMatchTraits::answerPage(Device& device, std::mt19937_64& random) {
    auto& pages = *device.pages;
    if (!pages.acceptOffer || !pages.forfeitOffer) {
        return false;
    }
    // Mostly taken: a refused double ends the round at once.
    auto answer = random() % 4 == 0 ? pages.forfeitOffer : pages.acceptOffer;
    pages.close();
    answer();
    return true;
}

} // namespace backgammon

template <> int backgammon::BackgammonHeadlessGame::moves(const Device& device) {
    using backgammon::BackgammonAction;
    const auto& log = device.instance->gameState().moves;
    return static_cast<int>(std::count_if(log.begin(), log.end(), [](const BackgammonAction& a) {
        return a.kind == BackgammonAction::Kind::move;
    }));
}

template <> bool backgammon::BackgammonHeadlessGame::isBusy(const Device& device) {
    return device.instance->isPlaying() || !device.instance->isIdle();
}

template <> auto backgammon::BackgammonHeadlessGame::record(const Device& device) -> Record {
    const auto data = device.instance->currentCreationData();
    return std::get<backgammon::BackgammonCreateSessionMessageData::runningGame>(data.value).state;
}

template <> bool backgammon::BackgammonHeadlessGame::canAct(const Device& device) {
    const auto& lit = device.table->highlights;
    return device.instance->isIdle() &&
           (lit.diceActive || lit.cubeActive || !lit.pickable.empty() || device.table->doneButton);
}

template <> void backgammon::BackgammonHeadlessGame::act(Device& device, std::mt19937_64& random) {
    using namespace backgammon;
    auto& instance = *device.instance;
    const auto lit = device.table->highlights;
    if (device.table->doneButton) {
        instance.donePressed(*device.table->doneButton);
    } else if (lit.cubeActive && (!lit.diceActive || random() % 5 == 0)) {
        instance.cubePressed();
    } else if (lit.diceActive) {
        instance.dicePressed();
    } else if (!lit.pickable.empty()) {
        // Now and then the bar's buttons: bear off the rest of a race, take a move back.
        const auto& state = instance.gameState();
        if (state.board.isRace() && random() % 2 == 0) {
            instance.handleInGameUIEvent(BackgammonInGameEvent::autoBearOff);
        } else if (!state.moves.empty() && state.moves.back().kind == BackgammonAction::Kind::move &&
                   random() % 8 == 0) {
            instance.handleInGameUIEvent(BackgammonInGameEvent::undo);
        }
        if (device.table->highlights.pickable.empty()) {
            return;
        }
        const BackgammonPieceId piece = platform::pickAtRandom(lit.pickable, random);
        instance.piecePressed(piece);
        const auto places = instance.destinationsOf(piece);
        if (!places.empty()) {
            instance.placePressed(platform::pickAtRandom(places, random));
        }
    }
}

// An execute while not arbitrating, the end of a turn or a double for the colour the device does
// not play, a move out of a tray, and from a device without a seat a roll or an undo.
// Every forgery stays refused whatever arrives at the arbitrator before it: it names a colour the
// forger does not play, or it is illegal in any position, or it acts for the colour on turn and
// the forger holds no seat. (A seated forger's roll sent while the other colour ends its turn
// would arrive on the forger's own turn, and be legal.)
template <>
auto backgammon::BackgammonHeadlessGame::forgery(const Device& device, std::optional<std::int64_t> own,
                                                 std::mt19937_64& random) -> Forgery {
    using namespace backgammon;
    (void)device;
    // A forger without a seat acts for light, which it does not play either.
    const BackgammonColor ownColor = own == 1 ? BackgammonColor::dark : BackgammonColor::light;
    const BackgammonColor notOwn = own ? opponent(ownColor) : BackgammonColor::light;
    switch (random() % 5) {
    case 0:
        // Only the arbitrator executes.
        return asExecute(Update{Update::rollDice{}});
    case 1:
        // The end of the other colour's turn.
        return asRequest(random() % 2 == 0 ? Update{Update::confirm{notOwn}} : Update{Update::pass{notOwn}});
    case 2: {
        // A piece taken back out of the tray it was borne off into.
        const auto off = BackgammonMoveAction::move(
            BackgammonPosition::nest({ownColor}, 0), BackgammonPosition::board(boardPositionFromIndex(12), 0),
            ownColor == BackgammonColor::light ? BackgammonDiceId::light1 : BackgammonDiceId::dark1);
        return asRequest(Update{Update::move{{off}, false}});
    }
    case 3:
        // A double offered for the other colour, or an answer to a double of the forger's own.
        return asRequest(random() % 2 == 0 ? Update{Update::requestDouble{notOwn}}
                                           : Update{Update::doubleReject{opponent(notOwn)}});
    default:
        // A roll or an undo for the colour on turn, from a device without a seat.
        if (own) {
            return std::nullopt;
        }
        return asRequest(random() % 2 == 0 ? Update{Update::rollDice{}} : Update{Update::undo{}});
    }
}

template auto backgammon::BackgammonHeadlessGame::play(const Options& options) -> Report;
