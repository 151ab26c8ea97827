#pragma once

namespace platform {

// Set on an entity that lays out what it shows by how large the view shows it (a page whose
// words must read in a narrow window as in a wide one). Every frame the view writes how many view
// points one metre along the entity's own y axis spans at the entity's place; 0 while the view
// is not laid out or the entity lies behind the camera. Written only when it changes.
struct ShownPointsPerMetre {
    float points = 0;
};

} // namespace platform
