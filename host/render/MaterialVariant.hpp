#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace host {

// What a material program is built for beyond its custom functions: which textures the
// material binds and which parts of the lighting it can use. A software rasteriser runs both
// sides of every branch and every texture read for each pixel, so one program for all
// materials makes each pixel pay for the richest material (a clear coat's second reflection,
// a normal map, eleven texture reads). Fixed when the program is built, what a material does
// not use folds away, and the surface comes out the same.
struct MaterialVariant {
    std::uint32_t textures = 0;    // a bit per texture unit the material binds
    bool unlit = false;            // drawn without light (a custom surface may still turn it on)
    bool depthOnly = false;        // writes depth alone
    bool transparent = false;      // blended by its opacity
    bool opacityThreshold = false; // discards pixels below an opacity threshold
    bool clearcoat = false;        // a clear coat may show
    bool sheen = false;            // a sheen may show

    auto operator<=>(const MaterialVariant&) const = default;

    // The GLSL declarations that fix these features in the material program.
    std::string glslConstants() const;
    // The same names for the general program, which draws any material: the features come
    // from uniforms set per draw, and every lighting term is computed where it is not zero.
    static std::string glslUniforms();
};

} // namespace host
