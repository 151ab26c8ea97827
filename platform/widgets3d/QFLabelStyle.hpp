/*
 * Describes how a run of 3D text looks as a plain value that can be copied, compared and hashed. A
 * style normally comes from a preset or from make, which fills in the derived fields; the text
 * then goes through cased, and rendererStyle supplies the drawing settings. The material travels
 * in the same style but concerns the plane that carries the text, not the glyphs. Styles do not
 * update themselves, so a change to an input of make calls for a new style.
 */
#pragma once

#include "platform/widgets3d/QFFont.hpp"
#include "platform/widgets3d/TextRenderer.hpp"

#include "host/graphics/Rgba.hpp"

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace platform {

// Applied by cased when the text is shown; the string itself keeps its own case.
enum class QFLabelCasing { notAltered, uppercased, lowercased };

// Either no normal map or one described by two numbers. A default-constructed value holds none,
// which plainMaterial relies on.
struct QFPbrMaterialNormalMap {
    struct normalMap {
        float smoothness = 0;
        // The sign matters: the presets' materials range from -250 for engraved text to 85 for
        // glossy text.
        float contrast = 0;
        bool operator==(const normalMap&) const = default;
    };
    // Has no data, so two of these are always equal.
    struct none {
        bool operator==(const none&) const = default;
    };
    // none must stay first, because a variant starts out as its first alternative.
    std::variant<none, normalMap> value;
    bool operator==(const QFPbrMaterialNormalMap&) const = default;
};

// The material of the plane that carries rendered text.
struct QFLabelMaterial {
    // What a default-constructed QFLabelMaterial holds. Styles from make differ: without a
    // material argument they get plainMaterial, which is physically based.
    struct unlit {
        bool operator==(const unlit&) const = default;
    };
    struct physicallyBased {
        QFPbrMaterialNormalMap normalMap;
        // Unset is a state of its own, not black; the plain and paper materials leave it unset.
        std::optional<host::Rgba> emissive;
        // Unset and 0 are different values here, both for equality and for the hash.
        std::optional<float> metallic;
        bool roughness = false; // asks for the shared paper roughness texture
        bool operator==(const physicallyBased&) const = default;
    };
    // Only a marker: it carries no settings, and a label's options hold the material factory for
    // it.
    struct dissolve {
        bool operator==(const dissolve&) const = default;
    };
    // The order of the alternatives decides the default and the index that goes into the hash.
    std::variant<unlit, physicallyBased, dissolve> value;
    bool operator==(const QFLabelMaterial&) const = default;
};

// How one run of 3D text looks: colours, case, font role, its physical size on the table and the
// material of its plane. `font`, `pointsPerMm` and `kerning` are derived when the style is made.
struct QFLabelStyle {
    // Never empty after make, which puts in white when no colour is given.
    std::vector<host::Rgba> colors; // one: solid; several: top-to-bottom gradient
    QFLabelCasing textCasing = QFLabelCasing::notAltered;
    QFFontType fontType;
    // Looked up from fontType by make; assigning another fontType later does not change it.
    host::Font font;
    // Font size divided by row height: 32 points on a 16 mm row give 2.
    float pointsPerMm = 0;
    float rowHeightInMm = 0;
    // Extra letter spacing in points, which is what the renderer receives: kerningMm times
    // pointsPerMm.
    double kerning = 0;
    // The same spacing as a physical length, so it stays the same on the table whatever the font's
    // point size.
    float kerningMm = 0;
    std::optional<QFShadowParameters> shadow;
    std::optional<QFNumericBadge> numericBadge;
    std::optional<Rect> offset;
    QFLabelMaterial material;

    // Compares the derived fields too, and floats exactly. Two styles made from the same arguments
    // are therefore unequal if the role gave a different font size in between. std::hash must keep
    // agreeing with this.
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
    static QFLabelMaterial reliefMaterial();
    static QFLabelMaterial glossyMaterial();
    static QFLabelMaterial paperMaterial();
    // The offset comes first, then the blur factor. Nearly all shadowed presets use it, so a
    // change here shows in all of those.
    static QFShadowParameters defaultShadow() { return {-6.0, 8.0}; }

    // Presets (fresh values on every call). The three with arguments take a colour and weight,
    // a row height or a colour.
    static QFLabelStyle notoSerif(host::Rgba color, bool bold);
    // A number at the end of a preset's name is its row height in millimetres, so this one has 25
    // mm rows.
    static QFLabelStyle glossyGoldLarge25();
    static QFLabelStyle plainLightMedium16();
    static QFLabelStyle shadowedDarkGray12();
    static QFLabelStyle goldGradient23();
    static QFLabelStyle goldGradientLarge36();
    static QFLabelStyle salmonGradientLarge36();
    static QFLabelStyle silverGradientLarge36();
    static QFLabelStyle embossedLight14();
    static QFLabelStyle embossedYellow14();
    static QFLabelStyle engravedDark14();
    static QFLabelStyle embossedLight16();
    static QFLabelStyle embossedYellow16();
    static QFLabelStyle engravedDark16();
    static QFLabelStyle embossedLight32();
    static QFLabelStyle embossedYellow32();
    static QFLabelStyle engravedDark32();
    static QFLabelStyle embossedColored14(host::Rgba color);
    static QFLabelStyle embossedMediumLight14();
    static QFLabelStyle embossedMediumYellow14();
    static QFLabelStyle engravedMediumDark14();
    // The rows are 7.5 mm high, with the spacing scaled down from goldGradient23.
    static QFLabelStyle goldGradientSmall();
    static QFLabelStyle embossedMediumLight16();
    static QFLabelStyle embossedMediumLight12();
    static QFLabelStyle embossedMediumYellow12();
    static QFLabelStyle plainLight44();
    static QFLabelStyle whiteSalmonGradient37();
    static QFLabelStyle goldGradientHelvetica19();
    static QFLabelStyle taupeHelvetica19();
    // The height is the divisor when the scale is derived, so it must be above zero.
    static QFLabelStyle serifLight(float rowHeightInMm);
    static QFLabelStyle plainSalmon10();
    static QFLabelStyle shadowedLight16();
    static QFLabelStyle shadowedSalmon16();
    static QFLabelStyle dissolveLight25();
    static QFLabelStyle dissolveSilver25();
    static QFLabelStyle plainLight18();
    static QFLabelStyle plainGreen18();
    static QFLabelStyle plainRed18();
    static QFLabelStyle plainLightMixedCase18();
    static QFLabelStyle reliefHeavy12();
    static QFLabelStyle handwrittenBold24();
    static QFLabelStyle handwritten16();
    static QFLabelStyle badgeRed26();
    static QFLabelStyle badgeYellow26();
    static QFLabelStyle badgeSilver26();
    static QFLabelStyle heavyDark26();
    static QFLabelStyle heavyLight26();
    static QFLabelStyle badgeRed18();
    static QFLabelStyle embossedPaleGold24();
    static QFLabelStyle embossedPaleGold18();
    static QFLabelStyle heavyUpperDark18();
    static QFLabelStyle heavyUpperPaleGold18();
    // The one preset that sets an offset.
    static QFLabelStyle titleDark28();
    static QFLabelStyle semiboldLight18();
    static QFLabelStyle typewriterDark18();
    static QFLabelStyle typewriterLight18();
    static QFLabelStyle semiboldGraphite18();
    static QFLabelStyle goldGradientTypewriter18();
    static QFLabelStyle typewriterSpaced18();
    static QFLabelStyle typewriterRegular28();
    static QFLabelStyle typewriterBoldMixedCase18();
    static QFLabelStyle typewriterBold28();
    static QFLabelStyle typewriterBoldCyan28();
    static QFLabelStyle typewriterBoldCoral28();
    static QFLabelStyle typewriterBold30();
    static QFLabelStyle typewriterRegular24();
    static QFLabelStyle typewriterRegular20();
    static QFLabelStyle typewriterRegular18();
    static QFLabelStyle typewriterRegularCyan18();
    static QFLabelStyle typewriterRegularUpper18();
    static QFLabelStyle typewriterRegularUpperCyan18();
    static QFLabelStyle typewriterBoldCoral18();
    static QFLabelStyle plainLightMedium12();
    static QFLabelStyle shadowedGray71Semibold18();
    // Dark text for light plates (the hint box's message).
    static QFLabelStyle semiboldDarkBrown18();
};

// The palette colours the 3D text uses.
namespace QFTextColors {
// Colours are written 0xRRGGBB: here red and green are full and blue is 0xF8, or 248 of 255. The
// functions are inline so that several source files can include this header without duplicate
// definitions.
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
// 0x7D is 125 of 255, about 49 percent.
inline host::Rgba gray49() {
    return host::Rgba::hex(0x7D7D7D);
}
inline host::Rgba steelBlueLight() {
    return host::Rgba::hex(0x8CA6BF);
}
inline host::Rgba darkBrown() {
    return host::Rgba::hex(0x321C01);
}
// Pure white, a little cooler than offWhite, which most light presets use.
inline host::Rgba white() {
    return host::Rgba::hex(0xFFFFFF);
}
inline host::Rgba darkGold() {
    return host::Rgba::hex(0xCAA34F);
}
inline host::Rgba paleGold() {
    return host::Rgba::hex(0xE8DB9F);
}
inline host::Rgba yellowDark() {
    return host::Rgba::hex(0xCB9819);
}
inline host::Rgba yellowLight() {
    return host::Rgba::hex(0xE4D42E);
}
inline host::Rgba silver() {
    return host::Rgba::hex(0xC0C0C0);
}
inline host::Rgba lavenderGray() {
    return host::Rgba::hex(0x9496AA);
}
// Lighter than gray49 despite its name (169 against 125), and only one step below lightGray at
// 170.
inline host::Rgba darkGray() {
    return host::Rgba::hex(0xA9A9A9);
}
// 0xB6 is 182 of 255, about 71 percent.
inline host::Rgba gray71() {
    return host::Rgba::hex(0xB6B6B6);
}
inline host::Rgba graphite() {
    return host::Rgba::hex(0x45484C);
}
inline host::Rgba taupe() {
    return host::Rgba::hex(0xAA9F91);
}
// The system red and green of the phone's light appearance.
inline host::Rgba systemRed() {
    return host::Rgba::hex(0xFF3B30);
}
inline host::Rgba systemGreen() {
    return host::Rgba::hex(0x34C759);
}
inline host::Rgba lightGray() {
    return host::Rgba::hex(0xAAAAAA);
}
} // namespace QFTextColors

} // namespace platform

// Lets styles be keys in unordered containers. It stands outside the platform namespace because it
// specialises a std template, and it must be visible before code first uses the hash.
template <> struct std::hash<platform::QFLabelStyle> {
    std::size_t operator()(const platform::QFLabelStyle& style) const noexcept;
};
