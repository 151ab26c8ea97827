#pragma once

#include "platform/input/InputResults.hpp"

#include <memory>

namespace platform {

// Calls `action(table, entity)` for every entity of a touch while the table that listens for it
// still exists; empty entries are skipped. Listeners hold their table weakly, so a touch that
// ends after the match is gone does nothing.
template <class Table, class Action>
void forEachEntityOf(const std::weak_ptr<Table>& table, const EntityList& entities, Action action) {
    auto locked = table.lock();
    if (!locked)
        return;
    for (const auto& entity : entities) {
        if (entity)
            action(*locked, *entity);
    }
}

} // namespace platform
