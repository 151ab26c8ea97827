// The match loop over the word game's traits, in a unit of its own: with the traits' functions
// beside it the unit needed too much compiler memory.

#include "games/wordgame/session/WordGameHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatch.hpp"

namespace wordgame {

WordGameHeadlessMatchReport playWordGameHeadlessMatch(const WordGameHeadlessMatchOptions& options) {
    return platform::HeadlessMatch<WordGameMatchTraits>::play(options);
}

} // namespace wordgame
