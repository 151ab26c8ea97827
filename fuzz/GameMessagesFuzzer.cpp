// Every game's network messages as a peer sends them: the first byte picks the game and the
// message kind, the rest is the JSON the transport hands to the game (for an update, one or more
// updates cut at zero bytes). What decodes goes on to the game's receive path: the checks its
// referee makes and the changes it lets through (game_messages/).
#include "fuzz/FuzzSupport.hpp"
#include "fuzz/GameMessageKind.hpp"
#include "fuzz/game_messages/Receivers.hpp"

#include <iterator>

namespace {

using namespace fuzz::messages;

// In the order of GameMessageKind.
void (*const handlers[])(std::string_view) = {
    backgammonCreation, backgammonUpdates, checkersCreation, checkersUpdates, chessCreation,   chessUpdates,
    heartsCreation,     heartsUpdates,     klondikeCreation, klondikeUpdates, reversiCreation, reversiUpdates,
    seaBattleCreation,  seaBattleUpdates,  wordGameCreation, wordGameUpdates, yachtCreation,   yachtUpdates,
};

static_assert(std::size(handlers) == fuzz::gameMessageKindCount);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    if (const auto input = fuzz::pickReader(data, size, std::size(handlers)))
        handlers[input->reader](input->rest);
    return 0;
}
