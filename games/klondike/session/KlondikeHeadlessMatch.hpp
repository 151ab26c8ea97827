#pragma once

#include "games/klondike/session/KlondikeGameInstance.hpp"
#include "games/klondike/session/SilentKlondikeTable.hpp"

#include "platform/headless/DefaultHeadlessTraits.hpp"

#include <cstdint>
#include <optional>
#include <random>

namespace klondike {

// How a headless Klondike match is played: from a dealt seed, where the match stops after
// `moveLimit` moves (a random player seldom wins a deal), or from a table a few moves from the
// win, which the player completes.
struct KlondikeHeadlessMatchOptions : platform::HeadlessMatchOptions<1> {
    std::optional<std::int64_t> dealSeed;
    int moveLimit = 40;
};

// A table four moves from the win: every card on its foundation but the four jacks, queens and
// kings of three columns and the waste, and one card hidden in the stock.
KlondikeGameStateData nearlyWonTable();

struct KlondikeMatchTraits : platform::DefaultHeadlessTraits<KlondikeMatchTraits, Klondike> {
    using Table = SilentKlondikeTable;
    using Pages = SilentKlondikePages;
    using TableView = KlondikeTable;
    using PagesView = KlondikePages;
    using Options = KlondikeHeadlessMatchOptions;
    using Record = KlondikeGameStateData;
    // A refused move or draw logs its own line; any other refusal opens with the game's tag.
    static constexpr const char* refusedExecuteTexts[] = {"[KLONDIKE] - refused an executed update",
                                                          "Tried to perform networked "};

    static std::shared_ptr<Instance> makeInstance(Parts parts, const KlondikeCreateSessionMessageData& start);
    static KlondikeCreateSessionMessageData start(const Options& options);
    static bool agree(const Device& device, const Device& reference);
    static bool stopsEarly(const std::vector<Device>& devices, const Options& options);
};

// One whole Klondike match played headlessly (see platform/headless/HeadlessMatch.hpp): the
// seat's player clicks, after a short pause, a random one of what it can do (draw, or send a
// card where an automatic move takes it). `moves` counts the match's moves.
using KlondikeHeadlessGame = platform::HeadlessGame<KlondikeMatchTraits>;

} // namespace klondike
