#pragma once

#include "games/backgammon/session/BackgammonGameInstance.hpp"
#include "games/backgammon/session/SilentBackgammonTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace backgammon {

// How a headless backgammon match is played: the platform's options and the match settings.
struct BackgammonHeadlessMatchOptions : platform::HeadlessMatchOptions<2> {
    BackgammonGameConfiguration configuration;
};
using BackgammonHeadlessMatchReport = platform::HeadlessMatchReport<BackgammonGameStateData>;

// One whole backgammon match played headlessly (see platform/headless/HeadlessMatch.hpp): a
// device's player clicks what the table lights after a short pause (the dice, the cube now and
// then, a random piece that may move and a random place it may go) and answers an offered
// double at random. `moves` counts the checker moves in the log.
BackgammonHeadlessMatchReport playBackgammonHeadlessMatch(const BackgammonHeadlessMatchOptions& options);

struct BackgammonMatchTraits : platform::DefaultHeadlessTraits<BackgammonMatchTraits, Backgammon> {
    using Instance = BackgammonGameInstance;
    using Table = SilentBackgammonTable;
    using Pages = SilentBackgammonPages;
    using TableView = BackgammonTable;
    using PagesView = BackgammonPages;
    using Options = BackgammonHeadlessMatchOptions;
    using Record = BackgammonGameStateData;
    static constexpr const char* refusedExecuteText = "refused an executed update";

    static std::shared_ptr<Instance> makeInstance(Parts parts,
                                                  const BackgammonCreateSessionMessageData& start);
    static BackgammonCreateSessionMessageData start(const Options& options);
    // The arbitrator's bots play by the match's own settings: with the cube when it is in use.
    static std::shared_ptr<const BackgammonShippedBotCalculator> bots(const Options& options);
    static int moves(const Device& device);
    static bool isBusy(const Device& device);
    static Record record(const Device& device);
    static bool agree(const Device& device, const Device& reference);
    static bool answerPage(Device& device, std::mt19937_64& random);
    static bool canAct(const Device& device);
    static void act(Device& device, std::mt19937_64& random);
    // An execute while not arbitrating, the end of a turn or a double for the colour the device
    // does not play, a move out of a tray, and from a device without a seat a roll or an undo.
    static Forgery forgery(const Device& device, std::optional<std::int64_t> ownSeat,
                           std::mt19937_64& random);
};

} // namespace backgammon
