/*
 * Holds one match's position and turn, and decides which placements and passes are legal. The
 * refusal methods only judge and return a reason; place and pass carry out without judging, so
 * callers ask first. Replaying a record runs each later entry through that same pair of steps,
 * starting from the opening position.
 */
#include "games/reversi/rules/ReversiMatchReferee.hpp"

#include <algorithm>

namespace reversi {

// The opening goes straight to the rule keeper: refusalToPlace would turn down a first disc on an
// empty board, since it captures nothing.
ReversiMatchReferee::ReversiMatchReferee() : ruleKeeper_(std::make_shared<BoardModel>()) {
    for (const PlayerMoveData& move : openingMoves)
        ruleKeeper_.applyMove(move.playerID, move.tileIndex);
}

// The rule keeper holds its board through a shared pointer, so copying the keeper alone would let
// a move on one referee change the other.
ReversiMatchReferee::ReversiMatchReferee(const ReversiMatchReferee& other)
    : ruleKeeper_(std::make_shared<BoardModel>(*other.ruleKeeper_.boardModel)),
      seatToMove_(other.seatToMove_) {}

ReversiMatchReferee& ReversiMatchReferee::operator=(const ReversiMatchReferee& other) {
    if (this != &other) {
        ruleKeeper_ = RuleKeeper(std::make_shared<BoardModel>(*other.ruleKeeper_.boardModel));
        seatToMove_ = other.seatToMove_;
    }
    return *this;
}

// On a refusal, `into` is left at the position reached before the refused entry, so it is only
// meaningful when nothing is returned.
std::optional<std::string> ReversiMatchReferee::replay(const std::vector<PlayerMoveData>& moves,
                                                       ReversiMatchReferee& into) {
    into = ReversiMatchReferee();
    // The size is tested first because std::equal reads as many entries from the record as the
    // opening has.
    if (moves.size() < openingMoves.size() ||
        !std::equal(openingMoves.begin(), openingMoves.end(), moves.begin())) {
        return "the record does not begin with the opening placements";
    }
    for (std::size_t i = openingMoves.size(); i < moves.size(); ++i) {
        const PlayerMoveData& move = moves[i];
        // The index counts from the start of the record, opening included, so the first entry
        // after the four opening placements is reported as entry 4.
        const std::string where = "entry " + std::to_string(i) + ": ";
        if (!isValidSeat(move.playerID))
            return where + "seat " + std::to_string(move.playerID) + " out of range";
        if (into.isMatchOver())
            return where + "placed after the end of the match";
        // Passes are not recorded: the other seat may follow only if the seat to move could not.
        if (move.playerID != into.seatToMove_) {
            // If black places, white cannot move and black places again, white is passed here and
            // the turn matches the entry once more. If white could move, the entry is refused.
            if (auto refusal = into.refusalToPass(into.seatToMove_))
                return where + *refusal;
            into.pass(into.seatToMove_);
        }
        if (auto refusal = into.refusalToPlace(move.playerID, move.tileIndex))
            return where + *refusal;
        into.place(move.playerID, move.tileIndex);
    }
    return std::nullopt;
}

std::optional<ReversiMatchReferee> ReversiMatchReferee::replayed(const std::vector<PlayerMoveData>& moves,
                                                                 std::string* refusal) {
    ReversiMatchReferee referee;
    if (auto reason = replay(moves, referee)) {
        if (refusal)
            *refusal = *reason;
        return std::nullopt;
    }
    return referee;
}

// The end of the match is tested first, so after it either seat gets that reason whatever the
// turn.
std::optional<std::string> ReversiMatchReferee::turnRefusal(int seat) const {
    if (isMatchOver())
        return "the match is over";
    if (seat != seatToMove_)
        return "seat " + std::to_string(seat) + " is not to move";
    return std::nullopt;
}

std::optional<std::string> ReversiMatchReferee::refusalToPlace(int seat, int tileIndex) const {
    if (!isValidSeat(seat))
        return "seat " + std::to_string(seat) + " out of range";
    if (!isValidTile(tileIndex))
        return "tile " + std::to_string(tileIndex) + " out of range";
    if (auto refusal = turnRefusal(seat))
        return refusal;
    const std::vector<int> moves = ruleKeeper_.possibleMoves(seat);
    // The binary search relies on possibleMoves returning its tiles in ascending order.
    if (!std::binary_search(moves.begin(), moves.end(), tileIndex)) {
        return "tile " + std::to_string(tileIndex) + " is not a possible move of seat " +
               std::to_string(seat);
    }
    return std::nullopt;
}

std::optional<std::string> ReversiMatchReferee::refusalToPass(int seat) const {
    if (!isValidSeat(seat))
        return "seat " + std::to_string(seat) + " out of range";
    if (auto refusal = turnRefusal(seat))
        return refusal;
    if (ruleKeeper_.hasPossibleMove(seat))
        return "seat " + std::to_string(seat) + " has a possible move";
    return std::nullopt;
}

// Ranges are tested on the 64-bit values before narrowing: with a 32-bit int, a seat of 4294967296
// would otherwise become 0 and pass for black.
std::optional<std::string> ReversiMatchReferee::refusalOf(const ReversiStateUpdateMessageData& update) const {
    auto seatRefusal = [](std::int64_t seat) -> std::optional<std::string> {
        if (seat < 0 || seat > 1)
            return "seat " + std::to_string(seat) + " out of range";
        return std::nullopt;
    };
    if (const auto* place = std::get_if<ReversiStateUpdateMessageData::placeDisk>(&update.value)) {
        if (auto refusal = seatRefusal(place->seat))
            return refusal;
        if (place->tileIndex < 0 || place->tileIndex >= tileCount) {
            return "tile " + std::to_string(place->tileIndex) + " out of range";
        }
        return refusalToPlace(static_cast<int>(place->seat), static_cast<int>(place->tileIndex));
    }
    const auto& pass = std::get<ReversiStateUpdateMessageData::pass>(update.value);
    if (auto refusal = seatRefusal(pass.seat))
        return refusal;
    return refusalToPass(static_cast<int>(pass.seat));
}

// The turn moves on even if the next seat cannot move; that seat then has to be passed explicitly.
std::vector<int> ReversiMatchReferee::place(int seat, int tileIndex) {
    std::vector<int> flips = ruleKeeper_.applyMove(seat, tileIndex);
    seatToMove_ = nextSeat(seat);
    return flips;
}

void ReversiMatchReferee::pass(int seat) {
    seatToMove_ = nextSeat(seat);
}

} // namespace reversi
