#pragma once

#include "games/cards/CardAssetDatabase.hpp"
#include "host/ui/View.hpp"

namespace cards {

// One tile of a deck-theme choice: the theme's preview picture.
host::ui::View DeckThemePreview(CardAssetDatabase::Theme theme);

} // namespace cards
