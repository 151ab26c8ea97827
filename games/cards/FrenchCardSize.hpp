#pragma once

#include <glm/vec3.hpp>

namespace cards {

// The physical size of a card in metres: x width, y thickness, z length. A card lies in the X-Z
// plane of its entity.
struct FrenchCardSize {
    static constexpr glm::vec3 dimensions{0.0571f, 0.00025f, 0.0889f};
};

} // namespace cards
