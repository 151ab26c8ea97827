/*
 * Turns a difficulty into the weights of the computer player and stores nothing but that
 * difficulty, so reading a dictionary runs the constructor again to rebuild the weights.
 */
#include "games/chesswright/AIConfiguration.hpp"

#include "platform/foundation/FatalError.hpp"

namespace chesswright {

AIConfiguration::AIConfiguration(Difficulty level) : difficulty(level) {
    // Blends each pair linearly: the threatened pieces weight becomes 0 on easy, 0.75 on medium
    // and 1.5 on hard.
    const double m = level == Difficulty::easy ? 0.0 : level == Difficulty::medium ? 0.5 : 1.0;
    auto weight = [m](double easy, double difficult) {
        return ConfigurationValue{easy, difficult, m};
    };
    // Both ends are 0, so the value is 0 at every level and AIPlayer skips its reach test.
    suicideMultipler = weight(0.0, 0.0);
    boardRaterCountPiecesWeighting = weight(3.0, 3.0);
    boardRaterBoardDominanceWeighting = weight(0.0, 0.1);
    boardRaterCenterOwnershipWeighting = weight(0.1, 0.3);
    boardRaterCenterDominanceWeighting = weight(0.0, 0.3);
    boardRaterThreatenedPiecesWeighting = weight(0.0, 1.5);
    boardRaterPawnProgressionWeighting = weight(0.1, 1.0);
    boardRaterKingSurroundingPossessionWeighting = weight(0.0, 0.3);
    boardRaterCheckMateOpportunityWeighting = weight(0.0, 2.0);
    boardRaterCenterFourOccupationWeighting = weight(0.1, 0.3);
}

Dictionary AIConfiguration::dictionaryRepresentation() const {
    if (!difficulty) {
        platform::fatalError("An AI configuration without a difficulty");
    }
    return Dictionary{{"difficulty", static_cast<int>(*difficulty)}};
}

std::optional<AIConfiguration> AIConfiguration::initWithDictionary(const Dictionary& dictionary) {
    auto raw = dictionary::integer(dictionary, "difficulty");
    auto level = raw ? difficultyFromRawValue(*raw) : std::nullopt;
    // A number outside 0 to 2 gives no configuration rather than a default level.
    if (!level) {
        return std::nullopt;
    }
    return AIConfiguration(*level);
}

} // namespace chesswright
