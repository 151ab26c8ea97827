#pragma once

#include "host/graphics/Rgba.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/GameBox.hpp"
#include "uicomponents/UIAssets.hpp"

#include <functional>
#include <string>
#include <vector>

namespace app {

// The nine games, in the order of the main menu's navigation nodes.
enum class GameId { klondike, chess, wordGame, hearts, reversi, checkers, backgammon, seaBattle, yacht };

// One tile of the game list: what it shows and which game it opens.
struct GameListEntry {
    GameId game;
    platform::QFString title;
    platform::QFString subtitle;
    ui::GameBoxSize size;
    host::Rgba light; // the box art's two colours
    host::Rgba dark;
    std::string emblem; // the glyphs printed on the box as its emblem
    // A game's own box (its pictures under the print); none: the box drawn from the fields above.
    std::function<host::ui::View()> ownBox = nullptr;
};

// The tiles in the order shown: three wide tiles, then the six half tiles two by two.
const std::vector<GameListEntry>& gameListEntries();

// The pictures the tiles show (those games' own boxes draw their icon and box picture), for
// decoding them before the list is first laid out.
const std::vector<ui::ImageAsset>& gameListPictures();

} // namespace app
