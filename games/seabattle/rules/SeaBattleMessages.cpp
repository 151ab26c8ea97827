/*
 * Answers questions about an update by visiting its variant with one lambda per case, and supplies
 * the time stamp that new updates carry. Both visits name each case without a catch-all, so a case
 * added to the variant does not compile until it is handled in both places.
 */
#include "games/seabattle/rules/SeaBattleMessages.hpp"

#include "host/json/Date.hpp"

namespace seabattle {

namespace {

// Inherits the call operator of each lambda passed in, so that overload resolution picks the one
// matching the case held.
template <class... Cases> struct Overloaded : Cases... { using Cases::operator()...; };
// Lets the lambda types be deduced from the braces, as they cannot be written out.
template <class... Cases> Overloaded(Cases...) -> Overloaded<Cases...>;

using Update = SeaBattleStateUpdateMessageData;

} // namespace

// For an attack this is the seat that fires, not the seat fired at.
std::optional<std::int64_t> SeaBattleStateUpdateMessageData::actingSeat() const {
    return std::visit(
        Overloaded{
            [](const Update::pickupPiece&) -> std::optional<std::int64_t> { return std::nullopt; },
            [](const Update::dropPiece&) -> std::optional<std::int64_t> { return std::nullopt; },
            [](const Update::placeShip& c) -> std::optional<std::int64_t> { return c.seat; },
            [](const Update::removeShip& c) -> std::optional<std::int64_t> { return c.seat; },
            [](const Update::setBoardShipsLockState& c) -> std::optional<std::int64_t> { return c.seat; },
            [](const Update::attackPosition& c) -> std::optional<std::int64_t> { return c.attackerSeat; },
        },
        value);
}

std::string SeaBattleStateUpdateMessageData::description() const {
    return std::visit(Overloaded{
                          [](const Update::pickupPiece&) -> std::string { return "pickupPiece"; },
                          [](const Update::dropPiece&) -> std::string { return "dropPiece"; },
                          [](const Update::placeShip& c) -> std::string {
                              return "placeShip seat " + std::to_string(c.seat) + " " +
                                     std::string(caseName(c.shipType)) + " " + c.pose.debugDescription();
                          },
                          [](const Update::removeShip& c) -> std::string {
                              return "removeShip seat " + std::to_string(c.seat) + " " +
                                     std::string(caseName(c.shipType));
                          },
                          [](const Update::setBoardShipsLockState& c) -> std::string {
                              // Seat 1 locking its board reads "setBoardShipsLockState seat 1
                              // locked". The start time is left out of these texts.
                              return "setBoardShipsLockState seat " + std::to_string(c.seat) +
                                     (c.locked ? " locked" : " unlocked");
                          },
                          [](const Update::attackPosition& c) -> std::string {
                              return "attackPosition seat " + std::to_string(c.attackerSeat) + " on seat " +
                                     std::to_string(c.targetSeat) + " at " + c.position.description();
                          },
                      },
                      value);
}

// Each call reads the clock anew, and startTime takes part in comparing updates, so two otherwise
// equal updates stamped at different moments are not equal.
double currentStartTime() {
    return host::Date::now().timeIntervalSinceReferenceDate;
}

} // namespace seabattle
