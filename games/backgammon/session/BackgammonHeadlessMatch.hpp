#pragma once

#include "games/backgammon/session/BackgammonGameInstance.hpp"
#include "games/backgammon/session/SilentBackgammonTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <random>

namespace backgammon {

// How a headless backgammon match is played: the platform's options and the match settings.
struct BackgammonHeadlessMatchOptions : platform::HeadlessMatchOptions<2> {
    BackgammonGameConfiguration configuration;
};

struct BackgammonMatchTraits : platform::DefaultHeadlessTraits<BackgammonMatchTraits, Backgammon> {
    using Table = SilentBackgammonTable;
    using Pages = SilentBackgammonPages;
    using Options = BackgammonHeadlessMatchOptions;
    using Record = BackgammonGameStateData;
    // The instance logs a refused execute in the referee's words alone (BackgammonMatchReferee),
    // a refused pass in the rules' (BackgammonGameState::canPass).
    static constexpr const char* refusedExecuteTexts[] = {"not allowed",
                                                          "cant pass after already passed",
                                                          "cant pass when there are moves left",
                                                          "cant pass in this state",
                                                          "an empty action",
                                                          "the match is over",
                                                          "a double offered",
                                                          "a pass for ",
                                                          "a pass while moves are left",
                                                          "no double of "};

    // The match's own settings, for the instances, the seats and the arbitrator's bots (which
    // play with the cube when it is in use).
    static BackgammonGameConfiguration configuration(const Options& options) { return options.configuration; }
    static BackgammonCreateSessionMessageData start(const Options& options);
    static bool agree(const Device& device, const Device& reference);
    static bool answerPage(Device& device, std::mt19937_64& random);
};

// One whole backgammon match played headlessly (see platform/headless/HeadlessMatch.hpp): a
// device's player clicks what the table lights after a short pause (the dice, the cube now and
// then, a random piece that may move and a random place it may go) and answers an offered
// double at random. `moves` counts the checker moves in the log.
using BackgammonHeadlessGame = platform::HeadlessGame<BackgammonMatchTraits>;

} // namespace backgammon
