#pragma once

#include "platform/headless/HeadlessMatchOptions.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace platform {

// A game as a headless match plays it: its traits (see DefaultHeadlessTraits.hpp), with what
// every game answers in its own way declared here once. Each game defines these in its
// <Game>HeadlessMatch.cpp, as
//   template <> int reversi::ReversiHeadlessGame::moves(const Device& device) { ... }
// where `ReversiHeadlessGame` names `platform::HeadlessGame<ReversiMatchTraits>`, and makes
// `play` there once (`template auto reversi::ReversiHeadlessGame::play(const Options&) -> Report;`),
// so that the match loop is compiled in one unit a game.
template <typename Traits> struct HeadlessGame : Traits {
    using typename Traits::Device;
    using typename Traits::Forgery;
    using typename Traits::Options;
    using typename Traits::Record;
    using Report = HeadlessMatchReport<Record>;

    // One whole match (HeadlessMatch.hpp).
    static Report play(const Options& options);

    // The game's count of moves made so far (placements, plies, tricks), for `leaveAfterMoves`
    // and the report.
    static int moves(const Device& device);
    // Whether the device's match is still playing or animating.
    static bool isBusy(const Device& device);
    // What the devices are compared on.
    static Record record(const Device& device);
    // Whether the device's person has something to do now: something on the table is lit for them.
    static bool canAct(const Device& device);
    // One press, drag or drop of the device's person.
    static void act(Device& device, std::mt19937_64& random);
    // A message the device has no right to send (each game says which in its definition), or
    // none this time.
    static Forgery forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                           std::mt19937_64& random);
};

} // namespace platform
