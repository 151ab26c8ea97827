#pragma once

#include "platform/widgets3d/QFFont.hpp"
#include "platform/widgets3d/TextRenderer.hpp"

#include "host/graphics/Rgba.hpp"

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

enum class QFLabelCasing { notAltered, uppercased, lowercased };

struct QFPbrMaterialNormalMap {
    struct normalMap {
        float smoothness = 0;
        float contrast = 0;
        bool operator==(const normalMap&) const = default;
    };
    struct none {
        bool operator==(const none&) const = default;
    };
    std::variant<none, normalMap> value;
    bool operator==(const QFPbrMaterialNormalMap&) const = default;
};

// The material of the plane that carries rendered text.
struct QFLabelMaterial {
    struct unlit {
        bool operator==(const unlit&) const = default;
    };
    struct physicallyBased {
        QFPbrMaterialNormalMap normalMap;
        std::optional<host::Rgba> emissive;
        std::optional<float> metallic;
        bool roughness = false; // asks for the shared paper roughness texture
        bool operator==(const physicallyBased&) const = default;
    };
    struct dissolve {
        bool operator==(const dissolve&) const = default;
    };
    std::variant<unlit, physicallyBased, dissolve> value;
    bool operator==(const QFLabelMaterial&) const = default;
};

// How one run of 3D text looks: colours, case, font role, its physical size on the table and the
// material of its plane. `font`, `pointsPerMm` and `kerning` are derived when the style is made.
struct QFLabelStyle {
    std::vector<host::Rgba> colors; // one: solid; several: top-to-bottom gradient
    QFLabelCasing textCasing = QFLabelCasing::notAltered;
    QFFontType fontType;
    host::Font font;
    float pointsPerMm = 0;
    float rowHeightInMm = 0;
    double kerning = 0;
    float kerningMm = 0;
    std::optional<QFShadowParameters> shadow;
    std::optional<QFNumericBadge> numericBadge;
    std::optional<Rect> offset;
    QFLabelMaterial material;

    bool operator==(const QFLabelStyle&) const = default;

    // Makes a style, deriving the font, points per millimetre and kerning from the role (as the
    // current language sizes it).
    static QFLabelStyle make(std::vector<host::Rgba> colors, QFLabelCasing casing, QFFontType fontType,
                             float rowHeightInMm, float kerningMm,
                             std::optional<QFShadowParameters> shadow = std::nullopt,
                             std::optional<QFNumericBadge> badge = std::nullopt,
                             std::optional<Rect> offset = std::nullopt,
                             QFLabelMaterial material = plainMaterial());

    // The text as this style shows it (its case applied).
    std::string cased(const std::string& text) const;
    // The renderer's style of this label style.
    TextRenderer::Style rendererStyle() const;

    // Shared materials and shadow of the presets.
    static QFLabelMaterial plainMaterial();
    static QFLabelMaterial embossedMaterial();
    static QFLabelMaterial engravedMaterial();
    static QFLabelMaterial paperMaterial();
    static QFShadowParameters defaultShadow() { return {-6.0, 8.0}; }

    // Presets (fresh values on every call).
    static QFLabelStyle plainLightMedium16();
    static QFLabelStyle embossedLight14();
    static QFLabelStyle embossedLight16();
    static QFLabelStyle embossedYellow16();
    static QFLabelStyle engravedDark16();
    static QFLabelStyle shadowedLight16();
    static QFLabelStyle shadowedSalmon16();
    static QFLabelStyle dissolveLight25();
    static QFLabelStyle plainLight18();
    static QFLabelStyle plainRed18();
    static QFLabelStyle handwrittenBold24();
    static QFLabelStyle handwritten16();
    static QFLabelStyle badgeRed26();
    static QFLabelStyle plainLightMedium12();
    // Dark text for light plates (the hint box's message).
    static QFLabelStyle semiboldDarkBrown18();
};

// The palette colours the 3D text uses.
namespace QFTextColors {
inline host::Rgba offWhite() {
    return host::Rgba::hex(0xFFFFF8);
}
inline host::Rgba paleYellow() {
    return host::Rgba::hex(0xEEE7AF);
}
inline host::Rgba salmon() {
    return host::Rgba::hex(0xFF948B);
}
inline host::Rgba brightRed() {
    return host::Rgba::hex(0xF73C3C);
}
inline host::Rgba gray49() {
    return host::Rgba::hex(0x7D7D7D);
}
inline host::Rgba steelBlueLight() {
    return host::Rgba::hex(0x8CA6BF);
}
inline host::Rgba darkBrown() {
    return host::Rgba::hex(0x321C01);
}
// The system red of the phone's light appearance.
inline host::Rgba systemRed() {
    return host::Rgba::hex(0xFF3B30);
}
inline host::Rgba lightGray() {
    return host::Rgba::hex(0xAAAAAA);
}
} // namespace QFTextColors

} // namespace platform

template <> struct std::hash<platform::QFLabelStyle> {
    std::size_t operator()(const platform::QFLabelStyle& style) const noexcept;
};
