/*
 * Reads the match id and a display text out of whichever alternative a message holds.
 */
#include "games/yacht/rules/YachtMessages.hpp"

#include <array>

namespace yacht {

const host::UUID& YachtCreateSessionMessageData::matchID() const {
    // The spelled-out reference return type matters: a deduced one would copy the id and leave the
    // caller a dangling reference.
    return std::visit([](const auto& data) -> const host::UUID& { return data.matchID; }, value);
}

std::string YachtStateUpdateMessageData::debugDescription() const {
    // Indexed by the variant's position, so the order must follow its alternatives.
    static constexpr std::array<const char*, 6> texts = {
        "Mark Score", "Throw Phase", "Dice State", "Begin Throw", "Put Down Dice", "(Bot) Lock Then Throw"};
    return texts[value.index()];
}

} // namespace yacht
