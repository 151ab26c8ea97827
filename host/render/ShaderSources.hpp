#pragma once

#include "host/render/MaterialVariant.hpp"

#include <string>

namespace host::shaders {

// The GLSL (3.30 core) of the renderer's passes.
//
// Every material kind is drawn by one program family. A custom material splices its named
// snippets in: a surface function `void customSurface(inout Surface s, SurfaceInput i)` that
// may change any field of the surface before lighting, and a geometry function
// `void customGeometry(inout GeometryInput g)` that may move vertices in the model's space.
// Both may read the uniforms `uCustomValue` (the material's float4), `uTime` (seconds) and the
// samplers `uCustomTexture`, `uBaseColorTexture` and `uEmissiveTexture`.
std::string materialVertex(const std::string& geometrySnippet, int maxJoints);
// How a material program finds where a reflected direction lies in the sky's picture: by the
// inverse trigonometry of its latitude-longitude mapping, or by polynomial fits of it (within
// a hundredth of a texel of the reflections, at a fraction of the cost on a software rasteriser,
// which evaluates both for every pixel of every part).
enum class SkyLookup { exact, fitted };
// `variant` fixes which textures and lighting terms the program computes; without one (the
// general program) they are read from uniforms, so that one program draws every material.
std::string materialFragment(const std::string& surfaceSnippet, const MaterialVariant* variant = nullptr,
                             SkyLookup skyLookup = SkyLookup::exact);

// Draws the sky texture behind everything from a full-screen triangle.
extern const char* const fullScreenVertex;
extern const char* const skyVertex;
extern const char* const skyFragment;
// Turns the linear scene into display colours (sRGB encoding).
extern const char* const toneMapFragment;
// The same for a view drawn smaller (while it moves), stretched over its rectangle.
extern const char* const scaledToneMapFragment;
// A picture already encoded at a smaller size (a view drawn smaller while it moves),
// stretched over its rectangle.
extern const char* const stretchFragment;
// One direction of a separable Gaussian blur, reading at most `maxBlurTaps` taps.
inline constexpr int maxBlurTaps = 25;
extern const char* const blurFragment;
// Draws a texture into a rectangle, optionally with rounded corners (the blurred backdrop).
extern const char* const rectangleVertex;
extern const char* const roundedCopyFragment;
// Composites a premultiplied 2D layer over the frame.
extern const char* const overlayFragment;

} // namespace host::shaders
