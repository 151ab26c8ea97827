/*
 * Holds the two fixed tables behind the main menu: the tiles it lists and the pictures to decode
 * before they are laid out. Each is a function-local static, built on the first call and handed
 * out by const reference, so callers may keep pointers and references into it. The order of the
 * tile rows is the order on screen, and the game menus look up titles and colours in the same
 * rows. The tables are separate: a new tile's pictures are decoded early only if they are added to
 * the second table too.
 */
#include "app/GameList.hpp"

#include "games/backgammon/screens/BackgammonAssets.hpp"
#include "games/backgammon/screens/BackgammonGameBox.hpp"
#include "games/checkers/screens/CheckersAssets.hpp"
#include "games/checkers/screens/CheckersGameBox.hpp"
#include "games/chess/screens/ChessAssets.hpp"
#include "games/chess/screens/ChessGameBox.hpp"
#include "games/hearts/screens/HeartsAssets.hpp"
#include "games/hearts/screens/HeartsScreens.hpp"
#include "games/klondike/screens/KlondikeAssets.hpp"
#include "games/klondike/screens/KlondikeScreens.hpp"
#include "games/reversi/screens/ReversiAssets.hpp"
#include "games/reversi/screens/ReversiScreens.hpp"
#include "games/seabattle/screens/SeaBattleAssets.hpp"
#include "games/seabattle/screens/SeaBattleGameBox.hpp"
#include "games/yacht/screens/YachtAssets.hpp"
#include "games/wordgame/screens/WordGameAssets.hpp"
#include "games/wordgame/screens/WordGameScreenServices.hpp"
#include "games/yacht/screens/YachtScreens.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/UIAssets.hpp"

namespace app {

const std::vector<GameListEntry>& gameListEntries() {
    namespace Games = loc::QFString::Games;
    using ui::GameBoxSize;
    using host::Rgba;
    // Values follow the field order of GameListEntry: light colour before dark, the box function
    // last. The size does more than shape a box: column() gives a wide tile a row of its own and
    // pairs the half tiles as they come, so yacht and sea battle, the first two halves, share a
    // row.
    static const std::vector<GameListEntry> entries = {
        {GameId::wordGame, Games::WordGameTitle(), Games::WordGameSubtitle(), GameBoxSize::wide,
         Rgba::hex(0xE4B23A), Rgba::hex(0xA8670F), "Aa", wordgame::WordGameGameBox},
        {GameId::klondike, Games::SolitaireTitle(), Games::SolitaireSubtitle(), GameBoxSize::wide,
         Rgba::hex(0x4F9C6B), Rgba::hex(0x1F5A37), "\u2660", klondike::KlondikeGameBox},
        {GameId::chess, Games::ChessTitle(), Games::ChessSubtitle(), GameBoxSize::wide, Rgba::hex(0x6B7489),
         Rgba::hex(0x2B3042), "\u265A", chess::ChessGameBox},
        {GameId::yacht, Games::YachtTitle(), Games::YachtSubtitle(), GameBoxSize::half, Rgba::hex(0xE8684E),
         Rgba::hex(0xA62100), "\u2684", yacht::YachtGameBox},
        {GameId::seaBattle, Games::SeaBattleTitle(), Games::SeaBattleSubtitle(), GameBoxSize::half,
         Rgba::hex(0x638BC7), Rgba::hex(0x22477F), "\u2693", seabattle::SeaBattleGameBox},
        {GameId::checkers, Games::CheckersTitle(), Games::CheckersSubtitle(), GameBoxSize::half,
         Rgba::hex(0xD85976), Rgba::hex(0x8C2444), "\u26C2", checkers::CheckersGameBox},
        {GameId::backgammon, Games::BackgammonTitle(), Games::backgammonSubtitle(), GameBoxSize::half,
         Rgba::hex(0xC99A5B), Rgba::hex(0x6E4518), "\u25B2\u25BC", backgammon::BackgammonGameBox},
        {GameId::hearts, Games::HeartsTitle(), Games::HeartsSubtitle(), GameBoxSize::half,
         Rgba::hex(0xC5435B), Rgba::hex(0x6A1426), "\u2665", hearts::HeartsGameBox},
        {GameId::reversi, Games::ReversiTitle(), Games::reversiSubtitle(), GameBoxSize::half,
         Rgba::hex(0x4E9E7E), Rgba::hex(0x1E5C45), "\u25D0", reversi::ReversiGameBox},
    };
    return entries;
}

const std::vector<ui::ImageAsset>& gameListPictures() {
    // The lambda is called on the spot, so the list is filled once, while the static is
    // initialised. It ends up with 7 x 2 + 4 + 4 = 22 pictures.
    static const std::vector<ui::ImageAsset> pictures = [] {
        std::vector<ui::ImageAsset> all;
        // A braced list needs one common type, so this loop takes the games whose assets offer a
        // menu object with icon() and gameBox().
        for (const ui::GameMenuPictures& game :
             {chess::ChessAssets::menu, yacht::YachtAssets::menu, seabattle::SeaBattleAssets::menu,
              backgammon::BackgammonAssets::menu, hearts::HeartsAssets::menu, reversi::ReversiAssets::menu,
              checkers::CheckersAssets::menu}) {
            all.push_back(game.icon());
            all.push_back(game.gameBox());
        }
        // The word game and klondike name their two pictures directly, without a menu object, so
        // they are added outside the loop.
        all.push_back(wordgame::WordGameAssets::icon);
        all.push_back(wordgame::WordGameAssets::gameBox);
        all.push_back(klondike::KlondikeAssets::icon);
        all.push_back(klondike::KlondikeAssets::gameBox);
        // The logo, the lines every box's emblem stands on, the menu bar's two round buttons.
        all.push_back(ui::UIAssets::Logos::playden);
        all.push_back(ui::UIAssets::Icons::lines);
        all.push_back(ui::UIAssets::RoundButtons::menu);
        all.push_back(ui::UIAssets::RoundButtons::daily);
        return all;
    }();
    return pictures;
}

} // namespace app
