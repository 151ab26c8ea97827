#pragma once

#include "games/hearts/session/tests/HeartsMatchFixture.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"
#include "games/hearts/visuals/tests/CatalogueManifest.hpp"

#include <memory>

namespace hearts::testing {

// The table as seat 0 sees it when it is the one seat played on this device, drawn with the
// catalogue's thick bold deck.
inline std::shared_ptr<HeartsTablePresentation> thickBoldTable(std::shared_ptr<host::Entity> root,
                                                               HeartsTableServices services = {}) {
    return HeartsTablePresentation::make(catalogueManifest(cards::CardAssetDatabase::Theme::thickBold),
                                         std::move(root), {true, false, false, false}, std::move(services));
}

// A match played on that table.
struct HeartsTableMatchFixture : HeartsMatchFixture {
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<HeartsTablePresentation> view = thickBoldTable(root);

    HeartsTableMatchFixture() { presentation = view; }

    // Seat 0 has a card it may play or pass, and the controller takes it.
    bool playerMayAct() const {
        const auto movable = game().referee().movableCards(0);
        return !movable.empty() && game().acceptsCard(movable.front());
    }
};

} // namespace hearts::testing
