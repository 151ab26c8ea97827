// The match loop over the word game's traits, in a unit of its own: with the traits' functions
// beside it the unit needed too much compiler memory.

#include "games/wordgame/session/WordGameHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatch.hpp"

// The game's own answers the loop calls, defined in WordGameHeadlessMatch.cpp: a unit that uses
// them must see that they are the game's own.
template <> int wordgame::WordGameHeadlessGame::moves(const Device& device);
template <> bool wordgame::WordGameHeadlessGame::isBusy(const Device& device);
template <> auto wordgame::WordGameHeadlessGame::record(const Device& device) -> Record;
template <> bool wordgame::WordGameHeadlessGame::canAct(const Device& device);
template <> void wordgame::WordGameHeadlessGame::act(Device& device, std::mt19937_64& random);
template <>
auto wordgame::WordGameHeadlessGame::forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                                             std::mt19937_64& random) -> Forgery;

template auto wordgame::WordGameHeadlessGame::play(const Options& options) -> Report;
