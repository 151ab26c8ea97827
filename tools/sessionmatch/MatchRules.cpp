/*
 * Fits reversi and yacht to the calls that NetworkedBotMatch makes. For a move, decide proposes an
 * update without applying it, refusal tests it against the current state, and apply then changes
 * that state. The apply methods do no checking of their own, so refusal has to come first.
 * fingerprint writes the state as text, which lets the copies held by different devices be
 * compared.
 */
#include "tools/sessionmatch/MatchRules.hpp"

#include "games/yacht/rules/YachtBotMatch.hpp"
#include "games/yacht/rules/YachtBotRandom.hpp"
#include "games/yacht/rules/YachtUpdateCheck.hpp"
#include "host/json/Codable.hpp"

namespace tools {

std::optional<int> ReversiMatchRules::seatOf(const Update& update) const {
    // Checked while still 64 bits wide: a seat of 4294967296 cast to int first would pass as seat
    // 0.
    const std::int64_t seat = std::visit([](const auto& c) { return c.seat; }, update.value);
    if (seat < 0 || seat > 1)
        return std::nullopt;
    return static_cast<int>(seat);
}

void ReversiMatchRules::apply(const Update& update) {
    if (const auto* place = std::get_if<Update::placeDisk>(&update.value)) {
        referee.place(static_cast<int>(place->seat), static_cast<int>(place->tileIndex));
    } else {
        // Anything but a placed disk is taken as a pass; std::get throws if it is neither.
        referee.pass(static_cast<int>(std::get<Update::pass>(update.value).seat));
    }
}

std::optional<ReversiMatchRules::Update> ReversiMatchRules::decide(int seat) const {
    const auto move =
        reversi::ReversiBot().chooseMove(referee.ruleKeeper(), seat, reversi::ReversiBotPlan{2, false, true});
    // Having no move is itself an update in reversi, so this function never returns an empty
    // result.
    if (move)
        return Update{Update::placeDisk{seat, *move}};
    return Update{Update::pass{seat}};
}

// Lists the 64 tiles in index order. The seat to move is not included, so equal text means equal
// boards only.
std::string ReversiMatchRules::fingerprint() const {
    std::string text;
    for (int tile = 0; tile < 64; ++tile)
        text += std::to_string(static_cast<int>(referee.board().boardState[static_cast<std::size_t>(tile)])) +
                ",";
    return text;
}

// The random source is seeded once, here, and kept with the calculator; seeding in decide would
// restart it for each move. Copies of these rules share one calculator.
YachtMatchRules::YachtMatchRules(std::int64_t seats, std::int64_t seed)
    : state(yacht::YachtGameStateData::roundsPerMatch, seats, yacht::YachtGameStateData::throwsPerTurn),
      calculator(std::make_shared<yacht::YachtBotCalculator>(
          yacht::YachtGameConfiguration{seats, yacht::DiceTheme::classic},
          std::make_shared<yacht::SeededYachtBotRandom>(platform::SeededRandomNumberGenerator(seed)))) {}

std::optional<std::string> YachtMatchRules::refusal(const Update& update) const {
    return yacht::YachtUpdateCheck::refusal(state, update, yacht::YachtTableContext{true, true});
}

void YachtMatchRules::apply(const Update& update) {
    yacht::applyExecutedUpdate(state, update);
}

std::optional<YachtMatchRules::Update> YachtMatchRules::decide(int seat) const {
    // The bot gets a snapshot of the state under a fresh id, so its choice takes effect only
    // through apply.
    const yacht::YachtCreateSessionMessageData data{yacht::YachtCreateSessionMessageData::runningGame{
        host::UUID(), yacht::YachtGameStateData::fromState(state, {"idle"}, {})}};
    const auto answer = calculator->decide(seat, data, platform::EmberwickAIConfiguration::hard());
    // Unlike in reversi, a pass yields no update: the match logs it and sends nothing.
    if (answer.isPass())
        return std::nullopt;
    return *answer.data();
}

std::string YachtMatchRules::fingerprint() const {
    // Sorted keys give equal states equal text, whatever order the members are written in.
    return host::encodeJson(yacht::YachtGameStateData::fromState(state, {"idle"}, {}), {.sortedKeys = true});
}

} // namespace tools
