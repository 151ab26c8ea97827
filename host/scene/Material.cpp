/*
 * Finds a material's name by using the variant's index as the position in a fixed table.
 */
#include "host/scene/Material.hpp"

namespace host {

const char* materialTypeName(const Material& material) {
    // Must keep the order of Material's alternatives.
    static constexpr const char* names[] = {"PhysicallyBasedMaterial", "UnlitMaterial", "SimpleMaterial",
                                            "OcclusionMaterial", "CustomMaterial"};
    return names[material.index()];
}

} // namespace host
