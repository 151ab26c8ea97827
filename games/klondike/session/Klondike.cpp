/*
 * Creates the network receiver here because make_shared needs the complete type, which
 * Klondike.hpp only forward-declares.
 */
#include "games/klondike/session/Klondike.hpp"

#include "games/klondike/session/KlondikeNetworkReceiver.hpp"

namespace klondike {

std::shared_ptr<KlondikeNetworkReceiver> Klondike::makeNetworkReceiver(std::shared_ptr<KlondikeGameInstance> instance) {
    return std::make_shared<KlondikeNetworkReceiver>(std::move(instance));
}

} // namespace klondike
