#pragma once

// The board's models as bare named entities, for tests of the table's logic without the catalogue.

#include "games/reversi/visuals/ReversiBoardPresentation.hpp"

#include "host/scene/Entity.hpp"

namespace reversi::testing {

inline ReversiBoardModels plainModels() {
    auto model = [](const char* name) { return host::Entity::make(name); };
    return {model("board"), model("ao"), model("marker"), model("plate"), model("tile"),
            model("opponent tile"), model("disc"), nullptr, nullptr};
}

} // namespace reversi::testing
