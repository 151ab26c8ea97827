#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/Material.hpp"

#include <functional>

namespace platform {

// Operations on every model entity of an entity tree (the entity first, then its descendants
// in pre-order), beside the per-material operations of the same name.
namespace QFMaterialHelperShared {

// Every material becomes a copy of the template; a physically based one hands its base colour,
// normal, roughness and metallic textures on to it. Activates material animations.
void replaceMaterialsKeepingTextures(host::Entity& entity, const host::Material& templateMaterial);
// Every material becomes a plain copy of the template. Deactivates material animations.
void replaceMaterials(const host::Material& templateMaterial, host::Entity& entity);
// Fades custom materials out (lane x to 0) or in (to 1.3) over 1.25 s; the completion runs on
// the main loop 1.25 s from now, whether or not anything was faded.
void animateDissolve(host::Entity& entity, bool out, std::function<void()> completion);

} // namespace QFMaterialHelperShared

} // namespace platform
