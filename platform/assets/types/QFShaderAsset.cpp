/*
 * Turns the shader effect cases into a list and into text. Both rely on the enum numbering its
 * cases from 0 without gaps, so a case's number is also its index in `names`. A case added to the
 * enum needs the count raised and its name put at the same position here.
 */
#include "platform/assets/types/QFShaderAsset.hpp"

namespace platform {

namespace {
// A list shorter than the count still compiles and leaves empty names at the end.
constexpr std::array<std::string_view, qfShaderAssetCount> names = {
    "WinScreenThreads",
    "FresnelGlowSurfaceShader",
    "FresnelGlowPulsate",
    "FresnelGlowPulsateDice",
    "PulsateDoubleCube",
    "ScrollingEmissive",
    "ScrollingEmissivePBR",
    "planeVisualiser",
    "pulsatingEmissive",
    "cosEmissive",
    "brighterUnlit",
    "debugResolution",
    "cardSurface",
    "cardTraySurface",
    "seaSurface",
    "seaBattleGrid",
    "seaRipples",
    "rhombDissolve",
    "rhombDissolveTransparent",
    "dissolveLibrary",
    "smoke",
    "explosion",
    "menuPanelGlow",
    "boat",
    "nameTagBorder",
    "playerTurnCircle",
    "radialSwap",
    "seaBattleBoardProps",
    "seaBattleBoardSoil",
    "FlipBook",
};
} // namespace

const std::array<QFShaderAsset, qfShaderAssetCount>& allShaderAssets() {
    static const auto all = [] {
        std::array<QFShaderAsset, qfShaderAssetCount> cases{};
        for (std::size_t i = 0; i < qfShaderAssetCount; ++i)
            cases[i] = static_cast<QFShaderAsset>(i);
        return cases;
    }();
    return all;
}

std::string_view toString(QFShaderAsset shader) {
    const auto index = static_cast<std::size_t>(shader);
    // A negative value becomes a huge index and fails this check too.
    return index < names.size() ? names[index] : std::string_view("unknown");
}

} // namespace platform
