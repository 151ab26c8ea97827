#pragma once

// A game's static description, apart from the rest of the game contract so that a game's
// rules can name it without the engine's services.

#include "platform/contract/QFString.hpp"

#include <concepts>
#include <cstdint>
#include <string>

namespace platform {

// A closed range of seat counts.
struct ClosedRange {
    std::int64_t lowerBound = 0;
    std::int64_t upperBound = 0;
    bool contains(std::int64_t v) const { return v >= lowerBound && v <= upperBound; }
    friend bool operator==(const ClosedRange&, const ClosedRange&) = default;
};

// The game's static description.
template <typename M>
concept EmberwickGameMetaData = std::default_initializable<M> && requires(const M& m) {
    { m.maxNumberOfAis } -> std::convertible_to<std::int64_t>;
    { m.playerSlotCountRange } -> std::convertible_to<ClosedRange>;
    { m.title } -> std::convertible_to<QFString>;
    { m.analyticsNameString } -> std::convertible_to<std::string>;
    { m.deepLinkNameString } -> std::convertible_to<std::string>;
    { m.saveSlotGameIdentifier } -> std::convertible_to<std::string>;
    { m.multiplayerIdentifier } -> std::convertible_to<std::string>;
    { m.persistedDataKey } -> std::convertible_to<std::string>;
};

// A ready-made metadata record with exactly the contract's members.
struct GameMetaDataRecord {
    std::int64_t maxNumberOfAis = 0;
    ClosedRange playerSlotCountRange{1, 1};
    QFString title;
    std::string analyticsNameString;
    std::string deepLinkNameString;
    std::string saveSlotGameIdentifier;
    std::string multiplayerIdentifier;
    std::string persistedDataKey;
};

} // namespace platform
