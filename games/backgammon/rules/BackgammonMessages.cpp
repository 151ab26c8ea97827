/*
 * Turns game state and session messages into readable text and finds the match a session message
 * belongs to. The text for a running game embeds the text of its state, so a change to the state's
 * format shows up in both.
 */
#include "games/backgammon/rules/BackgammonCreateSessionMessageData.hpp"
#include "games/backgammon/rules/BackgammonGameStateData.hpp"

#include "platform/foundation/Overloaded.hpp"

#include <array>

namespace backgammon {

std::string BackgammonGameStateData::description() const {
    // Indexed by the numeric value of matchScore, so the order and number of entries must follow
    // the enum: value 2 prints ".five", and a value above 5 would read past the end.
    static constexpr std::array<const char*, 6> scores{".one",   ".three",  ".five",
                                                       ".seven", ".eleven", ".fifteen"};
    const std::string indent(24, ' ');
    std::string text = "BackgammonGameStateData(matchID: " + matchID.uuidString() +
                       ", round: " + std::to_string(round) + ", seed: " + std::to_string(seed) +
                       ", moves:\n[";
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // The separator goes before each entry but the first, so the list has no trailing comma.
        text += (i == 0 ? "" : ",\n") + moves[i].description();
    }
    text += "\n],\n" + indent + "rolls: " + std::to_string(rolls) + ",\n" + indent +
            "matchScore: " + scores[static_cast<std::size_t>(matchScore)] + ")";
    return text;
}

// Returns a reference into this message, so it must not outlive the message. The lambdas spell out
// their return type because a plain one would return a copy, and the reference would then dangle.
const host::UUID& BackgammonCreateSessionMessageData::matchID() const {
    return std::visit(platform::overloaded{
                          [](const runningGame& data) -> const host::UUID& { return data.state.matchID; },
                          [](const auto& data) -> const host::UUID& { return data.matchID; },
                      },
                      value);
}

std::string BackgammonCreateSessionMessageData::description() const {
    const std::string prefix = "BackgammonCreateSessionMessageData.";
    if (const auto* data = std::get_if<newGame>(&value)) {
        return prefix + "newGame(matchID: " + data->matchID.uuidString() +
               ", seed: " + std::to_string(data->seed) + ")";
    }
    if (const auto* data = std::get_if<runningGame>(&value)) {
        return prefix + "runningGame(state: " + data->state.description() + ")";
    }
    if (const auto* data = std::get_if<debugGame>(&value)) {
        return prefix + "debugGame(matchID: " + data->matchID.uuidString() +
               ", round: " + std::to_string(data->round) + ", state: " + data->state +
               ", seed: " + std::to_string(data->seed) + ")";
    }
    // The last remaining alternative; std::get throws if the variant gains another one that is not
    // handled above.
    const auto& data = std::get<restart>(value);
    return prefix + "restart(matchID: " + data.matchID.uuidString() + ", seed: " + std::to_string(data.seed) +
           ")";
}

} // namespace backgammon
