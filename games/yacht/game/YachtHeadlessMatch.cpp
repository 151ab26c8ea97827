/*
 * Supplies what the generic headless match needs to play yacht: how a device's table, instance and
 * bots are made, when a device may act, what it does, and how two devices are compared. Actions go
 * through the 3D table's own pad and dice, while progress and records are read from the engine's
 * `realState`. `forgery` builds messages that a device has no right to send. The match's random
 * generator is passed into `act` and `forgery`, so the order of draws there shapes the rest of the
 * match.
 */
#include "games/yacht/game/YachtHeadlessMatch.hpp"

#include "games/yacht/rules/YachtBotRandom.hpp"
#include "games/yacht/session/YachtNetworkReciever.hpp"

#include "platform/headless/HeadlessMatch.hpp"

namespace yacht {

using Device = YachtMatchTraits::Device;

namespace {

YachtGameConfiguration fourSeats() {
    YachtGameConfiguration configuration;
    configuration.seats = static_cast<std::int64_t>(YachtHeadlessMatchOptions::seatCount);
    return configuration;
}

// Game over is tested first, so a finished match gives no device a turn whatever `currentPlayer`
// still holds.
bool isOwnTurn(const Device& device) {
    const auto& real = device.instance->game()->engine().realState;
    return !real.isGameOver() && device.slots->isLocalPlayerSlot(real.currentPlayer);
}

// Throws left are not enough: the throw handler must also be ready for a local interaction.
bool canThrow(const Device& device) {
    YachtTablePresentation& game = *device.table->presentation;
    return game.engine().throwsLeft() > 0 && game.diceThrowHandler()->canStartLocalInteraction();
}

} // namespace

} // namespace yacht

// Sums the sizes of all score sheets, which hold only marked categories: four seats with three
// marks each give 12. These specialisations stand outside namespace yacht because the template
// belongs to namespace platform, which yacht does not enclose.
template <> int yacht::YachtHeadlessGame::moves(const Device& device) {
    const auto& real = device.instance->game()->engine().realState;
    std::size_t marked = 0;
    for (std::int64_t seat = 0; seat < real.numberOfPlayers; ++seat)
        marked += real.scores(seat).size();
    return static_cast<int>(marked);
}

template <> bool yacht::YachtHeadlessGame::isBusy(const Device& device) {
    return device.instance->isPlaying();
}

// The rules state: sheets, turn and dice.
template <> auto yacht::YachtHeadlessGame::record(const Device& device) -> Record {
    return yacht::YachtGameStateData::fromState(device.instance->game()->engine().realState, {}, {});
}

template <> bool yacht::YachtHeadlessGame::canAct(const Device& device) {
    if (!yacht::isOwnTurn(device))
        return false;
    // Either way to act is enough, since `act` chooses between marking and throwing.
    return device.table->presentation->scorePad()->data().pressable || yacht::canThrow(device);
}

template <> void yacht::YachtHeadlessGame::act(Device& device, std::mt19937_64& random) {
    using namespace yacht;
    YachtTablePresentation& game = *device.table->presentation;
    const auto& pad = *game.scorePad();
    const bool mayMark = pad.data().pressable && !pad.data().possibleScores.empty();
    // With a throw still possible, a mark is chosen about one time in four; without one, it is
    // certain. The short circuit draws no random number when the choice is forced.
    if (mayMark && (!canThrow(device) || random() % 4 == 0)) {
        auto category = pad.data().possibleScores.begin();
        // The scores are reached by iterator, not by index, hence the advance. `mayMark` has ruled
        // out an empty collection, so the remainder never divides by zero.
        std::advance(category, static_cast<long>(random() % pad.data().possibleScores.size()));
        const std::int64_t seat = game.engine().realState.currentPlayer;
        // The press selects the category and the confirmation commits it, so the order matters.
        game.scorePad()->pressedUpPressable({pad.scoreButton(seat, category->first)});
        game.scorePad()->confirmSelection();
        return;
    }
    game.throwDice();
}

// An execute while not arbitrating, a mark for another seat, a throw in another seat's turn.
template <>
auto yacht::YachtHeadlessGame::forgery(const Device& device, std::optional<std::int64_t> own,
                                       std::mt19937_64& random) -> Forgery {
    using namespace yacht;
    using Update = YachtStateUpdateMessageData;
    const YachtGameState& real = device.instance->game()->engine().realState;
    if (real.isGameOver())
        return std::nullopt;
    // A device without a seat counts as -1, which matches no real seat.
    const std::int64_t ownSeat = own.value_or(-1);
    // Steps one to three seats on from the own one and wraps round. With four players, own seat 1
    // and a remainder of 2 give (1 + 1 + 2) % 4 = 0; no step leads back to 1. Without a seat the
    // result is 0, 1 or 2.
    const std::int64_t other = (ownSeat + 1 + static_cast<std::int64_t>(random() % 3)) % real.numberOfPlayers;
    // A mark of the open category with the fewest points: zero for the seat named.
    const auto markFor = [&](std::int64_t seat) -> std::optional<Update> {
        const auto& sheet = real.scores(seat);
        // Takes the first category missing from the sheet; a full sheet falls through to nullopt.
        for (YachtCategory category : allYachtCategories) {
            if (sheet.contains(category))
                continue;
            auto scores = YachtGameStateData::namedScores(sheet);
            scores[std::string(rawValue(category))] = 0;
            auto turn = turnData(real);
            // The seat is replaced before `turnAfterMarking`, so that the following turn is worked
            // out from the named seat and not from the one really playing.
            turn.currentPlayer = seat;
            return Update{Update::markScore{turnAfterMarking(turn), {seat, category, scores}}};
        }
        return std::nullopt;
    };
    switch (random() % 3) {
    case 0: {
        // The current seat's mark, as if this device arbitrated.
        auto mark = markFor(real.currentPlayer);
        if (!mark)
            return std::nullopt;
        return asExecute(std::move(*mark));
    }
    case 1: {
        auto mark = markFor(other);
        if (!mark)
            return std::nullopt;
        return asRequest(std::move(*mark));
    }
    default: {
        // A throw in a turn that is not this device's.
        if (real.currentPlayer == ownSeat)
            return std::nullopt;
        std::vector<Update::DiceThrowData> dice(5);
        for (std::size_t n = 0; n < dice.size(); ++n)
            dice[n].id = static_cast<std::int64_t>(n);
        return asRequest(Update{Update::beginThrow{dice, turnData(real), {}, false}});
    }
    }
}

namespace yacht {

std::shared_ptr<YachtGameInstance>
YachtMatchTraits::makeInstance(Parts parts, const YachtCreateSessionMessageData& start) {
    YachtGameInstance::Dependencies deps;
    deps.configuration = parts.configuration;
    deps.playerSlots = platform::GamePlayerSlots<Yacht>{parts.slots};
    deps.networkSender = parts.sender;
    deps.pages = parts.pages;
    deps.gameSaveService = parts.saves;
    deps.achievementManager = parts.achievements;
    deps.trackMatchEnd = parts.trackMatchEnd;
    // A copy, so filling in assets and root leaves the table's own `looks` unchanged.
    YachtTablePresentation::Setup table = parts.table->looks;
    table.assets = parts.table->assets;
    table.rootEntity = parts.table->root;
    // The table owns the presentation it is handed, so the callback holds the table weakly and
    // does not keep it alive.
    std::weak_ptr<SilentYachtTable> silent = parts.table;
    deps.makeTable = YachtTablePresentation::maker(
        std::move(table), [silent](const std::shared_ptr<YachtTablePresentation>& game) {
            // `canThrow`, `canAct` and `act` dereference this pointer unchecked, so it must be
            // stored before the device is asked to act.
            if (auto t = silent.lock())
                t->presentation = game;
        });
    return YachtGameInstance::create(std::move(deps), start);
}

// The bots' generator starts from the options' seed, apart from the generator handed to `act` and
// `forgery`.
std::shared_ptr<const YachtBotCalculator> YachtMatchTraits::bots(const Options& options) {
    return std::make_shared<const YachtBotCalculator>(
        fourSeats(),
        std::make_shared<SeededYachtBotRandom>(platform::SeededRandomNumberGenerator(options.seed)));
}

YachtGameConfiguration YachtMatchTraits::configuration(const Options&) {
    return fourSeats();
}

YachtCreateSessionMessageData YachtMatchTraits::start(const Options&) {
    return {YachtCreateSessionMessageData::newGame{host::UUID::random()}};
}

// Equal records are not enough: the match ID, random for each new game, must be the same too.
bool YachtMatchTraits::agree(const Device& device, const Device& reference) {
    const YachtTable& one = *device.instance->game();
    const YachtTable& other = *reference.instance->game();
    return YachtHeadlessGame::record(device) == YachtHeadlessGame::record(reference) &&
           one.matchID() == other.matchID();
}

} // namespace yacht

// Instantiates `play` here, after the specialisations above; one declared after its first implicit
// use would be ill-formed.
template auto yacht::YachtHeadlessGame::play(const Options& options) -> Report;
