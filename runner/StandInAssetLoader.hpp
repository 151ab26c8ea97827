#pragma once

#include "runner/SessionAssetLoader.hpp"

namespace runner {

// Builds the table, its materials, the library dome and its lighting from simple shapes, by
// catalogue name, so that a session shows a table when the generated assets are not at hand
// (tests, and builds without the asset loader). Any other name fails the load.
class StandInAssetLoader final : public SessionAssetLoader {
public:
    host::Task<SessionKlump> loadAssetKlump(SessionKlumpDefinition definition) override;

    // The klump, built at once.
    static SessionKlump build(const SessionKlumpDefinition& definition);
};

} // namespace runner
