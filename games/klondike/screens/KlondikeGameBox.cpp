/*
 * Puts together Klondike's box from a translated title and subtitle and two pictures, both made
 * resizable so that the box can set their size.
 */
#include "games/klondike/screens/KlondikeAssets.hpp"
#include "games/klondike/screens/KlondikeScreens.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/GameBox.hpp"

namespace klondike {

host::ui::View KlondikeGameBox() {
    namespace Games = loc::QFString::Games;
    return ui::GameBox(Games::SolitaireTitle(), Games::SolitaireSubtitle(),
                       KlondikeAssets::icon.image().resizable(), KlondikeAssets::gameBox.image().resizable(),
                       ui::GameBoxSize::wide);
}

} // namespace klondike
