#include "runner/KeptSurroundings.hpp"

#include "platform/assets/loader/QFLoadedModel.hpp"
#include "runner/TableCatalogue.hpp"

#include <algorithm>

namespace runner {

namespace {

bool sameLoad(const SessionKlumpDefinition& a, const SessionKlumpDefinition& b) {
    return a.modelsWithHierarchy == b.modelsWithHierarchy && a.modelsFlattened == b.modelsFlattened &&
           a.materials == b.materials && a.skyboxes == b.skyboxes && a.audioGroups.empty() &&
           b.audioGroups.empty() && a.textures.empty() && b.textures.empty() && a.images.empty() &&
           b.images.empty();
}

// What the table and the library ask for: the wood table as the table manager loads it (its
// material, then the one it dissolves with), and the sky dome with its light.
const std::vector<SessionKlumpDefinition>& surroundings() {
    static const std::vector<SessionKlumpDefinition> loads = [] {
        SessionKlumpDefinition table;
        table.modelsWithHierarchy = {TableCatalogue::basicTableModel()};
        table.materials = {TableCatalogue::basicTableMaterial(), TableCatalogue::virtualTableDissolve()};
        SessionKlumpDefinition library;
        library.modelsFlattened = {TableCatalogue::librarySkyDome()};
        library.skyboxes = {TableCatalogue::libraryLighting()};
        return std::vector<SessionKlumpDefinition>{table, library};
    }();
    return loads;
}

// A copy whose entity trees are its own; meshes, textures and materials are shared.
SessionKlump copied(const SessionKlump& klump) {
    SessionKlump copy = klump;
    for (auto& [name, model] : copy.modelsWithHierarchy)
        model = platform::cloneModel(model);
    for (auto& [name, model] : copy.modelsFlattened)
        model = platform::cloneModel(model);
    return copy;
}

} // namespace

bool KeptSurroundings::keeps(const SessionKlumpDefinition& definition) {
    return std::ranges::any_of(surroundings(), [&](const auto& load) { return sameLoad(load, definition); });
}

std::optional<SessionKlump> KeptSurroundings::find(const SessionKlumpDefinition& definition) const {
    for (const auto& [load, klump] : kept_) {
        if (sameLoad(load, definition))
            return copied(klump);
    }
    return std::nullopt;
}

void KeptSurroundings::keep(const SessionKlumpDefinition& definition, const SessionKlump& klump) {
    if (!keeps(definition))
        return;
    std::erase_if(kept_, [&](const auto& entry) { return sameLoad(entry.first, definition); });
    kept_.emplace_back(definition, copied(klump));
}

} // namespace runner
