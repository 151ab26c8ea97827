#pragma once

#include "runner/SessionAssetLoader.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace runner {

// The table's surroundings, the same for every game: the basic wood table (with the material
// it dissolves with) and the library's sky dome and light. A session loads them through its own
// loader and lets go of them when it ends; kept here, the next session's "play" finds them
// decoded, uploaded and with their programs built, instead of loading and uploading the wood
// and the sky again behind its loading screen. Nothing of a game is kept. Main loop only.
class KeptSurroundings {
public:
    // Whether a load asks for exactly one of the surroundings, which are then kept.
    static bool keeps(const SessionKlumpDefinition& definition);

    // A kept load of `definition`, with entity trees of its own (the caller may change and
    // place them); nothing when it was not loaded yet.
    std::optional<SessionKlump> find(const SessionKlumpDefinition& definition) const;
    // Keeps a copy of a load of the surroundings (`keeps`); others are not kept.
    void keep(const SessionKlumpDefinition& definition, const SessionKlump& klump);
    std::size_t kept() const { return kept_.size(); }

private:
    std::vector<std::pair<SessionKlumpDefinition, SessionKlump>> kept_;
};

} // namespace runner
