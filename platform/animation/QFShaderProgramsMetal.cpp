/*
 * Maps each effect to the shader functions and lighting model that draw it, and derives the
 * default shader library from that same map. The three small helpers wrap the names in the right
 * variant alternative, which later decides the material slots to be filled. applicationDefault
 * runs every listed effect through program() and collects the names, so adding a case to the
 * switch also adds its functions to the library once allShaderAssets lists the effect.
 */
#include "platform/animation/QFShaderProgramsMetal.hpp"

namespace platform {

namespace {

using Program = QFShaderProgramsMetal::Program;
using host::LightingModel;

// The alternative chosen here matters: code that visits the program reads only the fields this
// type has.
Program surface(const char* function, LightingModel lighting) {
    return {Program::surfaceOnly{function, lighting}};
}
// For effects with no surface function of their own; the lighting model then has to be lit or
// unlit for the material factory to accept it.
Program geometry(const char* function, LightingModel lighting) {
    return {Program::geometryOnly{function, lighting}};
}
Program both(const char* surfaceFunction, const char* geometryFunction, LightingModel lighting) {
    return {Program::both{surfaceFunction, geometryFunction, lighting}};
}

} // namespace

// The strings are lookup keys compared exactly, including case, so they can't be tidied to match
// the enumerator names.
Program QFShaderProgramsMetal::program(QFShaderAsset shader) {
    constexpr auto lit = LightingModel::lit;
    constexpr auto unlit = LightingModel::unlit;
    switch (shader) {
    case QFShaderAsset::WinScreenThreads:
        return surface("WinScreenThreads", lit);
    case QFShaderAsset::FresnelGlowSurfaceShader:
        return surface("FresnelGlowSurfaceShader", lit);
    case QFShaderAsset::FresnelGlowPulsate:
        return surface("FresnelGlowPulsate", lit);
    case QFShaderAsset::FresnelGlowPulsateDice:
        return surface("FresnelGlowPulsateDice", lit);
    case QFShaderAsset::PulsateDoubleCube:
        return surface("PulsateDoubleCube", lit);
    case QFShaderAsset::ScrollingEmissive:
        return surface("ScrollingEmissive", lit);
    case QFShaderAsset::ScrollingEmissivePBR:
        return surface("ScrollingEmissivePBR", lit);
    case QFShaderAsset::planeVisualiser:
        return surface("planeVisualiser", unlit);
    // One of the cases where the function name differs from the enumerator.
    case QFShaderAsset::pulsatingEmissive:
        return surface("PulsatingEmissiveShader", lit);
    case QFShaderAsset::cosEmissive:
        return surface("CosEmissive", lit);
    case QFShaderAsset::brighterUnlit:
        return surface("BrighterUnlit", unlit);
    case QFShaderAsset::debugResolution:
        return surface("debugResolution", unlit);
    case QFShaderAsset::cardSurface:
        return surface("cardSurface", lit);
    case QFShaderAsset::cardTraySurface:
        return surface("cardTraySurface", lit);
    case QFShaderAsset::seaSurface:
        return both("seaSurface", "seaSurfaceGeometry", lit);
    // Geometry only, although the function name contains the word Surface.
    case QFShaderAsset::seaBattleGrid:
        return geometry("gridSurfaceGeometry", lit);
    case QFShaderAsset::seaRipples:
        return both("seaRipplesSurface", "seaRipplesGeometry", lit);
    case QFShaderAsset::rhombDissolve:
        return surface("rhombDissolve", lit);
    // Uses the same function and lighting as rhombDissolve, yet stays a separate effect and so
    // gets its own entry in a cache keyed by effect.
    case QFShaderAsset::rhombDissolveTransparent:
        return surface("rhombDissolve", lit);
    case QFShaderAsset::dissolveLibrary:
        return surface("dissolveLibrary", unlit);
    case QFShaderAsset::smoke:
        return surface("smoke", unlit);
    case QFShaderAsset::explosion:
        return both("explosion", "explosionPushVerts", unlit);
    case QFShaderAsset::menuPanelGlow:
        return surface("menuPanelGlow", lit);
    case QFShaderAsset::boat:
        return surface("boat", lit);
    case QFShaderAsset::nameTagBorder:
        return surface("nameTag", lit);
    case QFShaderAsset::playerTurnCircle:
        return surface("playerTurnCircle", unlit);
    case QFShaderAsset::radialSwap:
        return surface("radialSwap", unlit);
    // The same name as the enumerator, but used as a geometry modifier; the soil case below is a
    // surface function.
    case QFShaderAsset::seaBattleBoardProps:
        return geometry("seaBattleBoardProps", lit);
    case QFShaderAsset::seaBattleBoardSoil:
        return surface("seaBattleBoardSoil", lit);
    // Here the enumerator's name belongs to the geometry function, and the surface function has a
    // different one. The order of the arguments is surface first, then geometry.
    case QFShaderAsset::FlipBook:
        return both("FlipBookUnlitSurf", "FlipBook", unlit);
    }
    // Reached only by a value that has no case above.
    return surface("", lit);
}

ShaderLibrary ShaderLibrary::applicationDefault() {
    // A set, so a function shared by two effects, such as rhombDissolve, is held once.
    std::set<std::string> names;
    for (QFShaderAsset shader : allShaderAssets()) {
        std::visit(
            [&](const auto& p) {
                // Tests whether the program type has the field at all, so one lambda serves all
                // three types. A program with both adds two names: seaSurface adds "seaSurface"
                // and "seaSurfaceGeometry".
                if constexpr (requires { p.surfaceShaderFunction; })
                    names.insert(p.surfaceShaderFunction);
                if constexpr (requires { p.geometryModifierFunction; })
                    names.insert(p.geometryModifierFunction);
            },
            QFShaderProgramsMetal::program(shader).value);
    }
    return ShaderLibrary(std::move(names));
}

} // namespace platform
