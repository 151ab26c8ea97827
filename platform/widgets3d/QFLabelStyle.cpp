/*
 * Turns a look given in millimetres into the points the text renderer works in, and hashes the
 * result. The conversion happens once, when a style is made; rendererStyle afterwards only hands
 * over stored values, while cased asks for the locale at each call. The material functions give
 * the presets their plane materials. The hash has to agree with the defaulted equality in the
 * header, so a change to a style's fields concerns both.
 */
#include "platform/widgets3d/QFLabelStyle.hpp"

#include "host/text/TextTransforms.hpp"

#include <functional>

namespace platform {

// The font comes first because its size sets the scale. With a 32 point font and a 16 mm row there
// are 32 / 16 = 2 points per millimetre, so a kerning of 1.5 mm is stored as 3 points. The row
// height is a divisor and must be above zero. Changing the role or row height of a finished style
// leaves font, scale and kerning as they were, so make a new style instead.
QFLabelStyle QFLabelStyle::make(std::vector<host::Rgba> colors, QFLabelCasing casing, QFFontType fontType,
                                float rowHeightInMm, float kerningMm,
                                std::optional<QFShadowParameters> shadow, std::optional<QFNumericBadge> badge,
                                std::optional<Rect> offset, QFLabelMaterial material) {
    QFLabelStyle style;
    const auto font = QFFont::forType(fontType);
    // An empty list becomes solid white, so a style made here has at least one colour for
    // rendererStyle to choose from.
    style.colors = colors.empty() ? std::vector<host::Rgba>{host::Rgba::white()} : std::move(colors);
    style.textCasing = casing;
    style.fontType = fontType;
    style.font = font->font;
    style.rowHeightInMm = rowHeightInMm;
    style.pointsPerMm = font->fontSize / rowHeightInMm;
    style.kerningMm = kerningMm;
    style.kerning = static_cast<double>(style.pointsPerMm) * kerningMm;
    style.shadow = shadow;
    style.numericBadge = std::move(badge);
    style.offset = offset;
    style.material = std::move(material);
    return style;
}

// The case follows the locale current at the call, so one style and text can give different
// strings after a locale change.
std::string QFLabelStyle::cased(const std::string& text) const {
    switch (textCasing) {
    case QFLabelCasing::uppercased:
        return host::uppercased(text, host::Locale::current());
    case QFLabelCasing::lowercased:
        return host::lowercased(text, host::Locale::current());
    case QFLabelCasing::notAltered:
        break;
    }
    return text;
}

TextRenderer::Style QFLabelStyle::rendererStyle() const {
    TextRenderer::Style style;
    style.fill = colors.size() == 1
                     ? TextRenderer::Fill::color(colors.front())
                     : TextRenderer::Fill::makeGradient(colors, GradientDirection::topToBottom);
    style.font = font;
    style.alignment = host::TextAlignment::center;
    style.kerning = kerning;
    style.shadow = shadow;
    style.numericBadge = numericBadge;
    style.offset = offset;
    return style;
}

namespace {
using M = QFLabelMaterial;
using NM = QFPbrMaterialNormalMap;
QFLabelMaterial pbr(NM normal, std::optional<host::Rgba> emissive, std::optional<float> metallic,
                    bool roughness) {
    return M{M::physicallyBased{normal, emissive, metallic, roughness}};
}
NM normalMap(float smoothness, float contrast) {
    return NM{NM::normalMap{smoothness, contrast}};
}
} // namespace

QFLabelMaterial QFLabelStyle::plainMaterial() {
    return pbr(NM{}, std::nullopt, std::nullopt, false);
}
QFLabelMaterial QFLabelStyle::embossedMaterial() {
    // Built on first use and handed out as a copy, so a caller that alters its material leaves
    // this one as it is.
    static const QFLabelMaterial shared =
        pbr(normalMap(1.0f, -50.0f), QFTextColors::lightGray(), std::nullopt, false);
    return shared;
}
QFLabelMaterial QFLabelStyle::engravedMaterial() {
    return pbr(normalMap(1.0f, -250.0f), host::Rgba::hex(0x101010), std::nullopt, false);
}
QFLabelMaterial QFLabelStyle::reliefMaterial() {
    return pbr(normalMap(1.0f, -10.0f), QFTextColors::offWhite(), std::nullopt, false);
}
QFLabelMaterial QFLabelStyle::glossyMaterial() {
    // A metallic of 0.0 is not the same as none: the two compare unequal and hash differently.
    return pbr(normalMap(0.1f, 85.0f), host::Rgba::hex(0x303030), 0.0f, false);
}
QFLabelMaterial QFLabelStyle::paperMaterial() {
    // A contrast of 0 still selects the normalMap alternative, so this differs from the plain
    // material by more than its roughness flag.
    return pbr(normalMap(1.0f, 0.0f), std::nullopt, std::nullopt, true);
}

} // namespace platform

namespace {

// Feeds a style's values into one hash, optional values with a presence marker first.
struct StyleHasher {
    std::size_t h = 0;
    // The running hash is shifted back into each step, so order counts, and even a zero changes
    // it.
    void mix(std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); }
    // Floats widen to double exactly, so equal floats still hash equally.
    void number(double v) { mix(std::hash<double>{}(v)); }
    void colour(const host::Rgba& c) {
        for (const float part : {c.r, c.g, c.b, c.a})
            mix(std::hash<float>{}(part));
    }
    void colours(const std::vector<host::Rgba>& list) {
        // The length goes in first to mark where one list ends and the next values begin.
        mix(list.size());
        for (const auto& c : list)
            colour(c);
    }
    template <typename T, typename Feed> void optional(const std::optional<T>& value, Feed feed) {
        mix(value.has_value());
        if (value)
            feed(*value);
    }
    void material(const platform::QFLabelMaterial& material) {
        // The index tells the alternatives apart; unlit and dissolve hold no values, so for them
        // it is the whole hash.
        mix(material.value.index());
        const auto* pbr = std::get_if<platform::QFLabelMaterial::physicallyBased>(&material.value);
        if (!pbr)
            return;
        mix(pbr->normalMap.value.index());
        if (const auto* map =
                std::get_if<platform::QFPbrMaterialNormalMap::normalMap>(&pbr->normalMap.value)) {
            number(map->smoothness);
            number(map->contrast);
        }
        optional(pbr->emissive, [this](const host::Rgba& c) { colour(c); });
        optional(pbr->metallic, [this](float m) { number(m); });
        mix(pbr->roughness);
    }
};

} // namespace

// The twelve fields in their order, so that equal styles hash equally.
std::size_t std::hash<platform::QFLabelStyle>::operator()(const platform::QFLabelStyle& s) const noexcept {
    // Leaving a compared field out here only costs collisions, but feeding in something equality
    // ignores would let equal styles hash differently.
    StyleHasher hasher;
    hasher.colours(s.colors);
    hasher.mix(static_cast<std::size_t>(s.textCasing));
    hasher.mix(static_cast<std::size_t>(s.fontType.role));
    hasher.number(s.fontType.customSize);
    hasher.mix(std::hash<std::string>{}(s.font.face.family));
    hasher.mix(static_cast<std::size_t>(s.font.face.weight));
    hasher.mix(s.font.face.italic);
    hasher.number(s.font.size);
    hasher.number(s.pointsPerMm);
    hasher.number(s.rowHeightInMm);
    hasher.number(s.kerning);
    hasher.number(s.kerningMm);
    hasher.optional(s.shadow, [&hasher](const platform::QFShadowParameters& shadow) {
        hasher.number(shadow.offsetY);
        hasher.number(shadow.blurFactor);
    });
    hasher.optional(s.numericBadge, [&hasher](const platform::QFNumericBadge& badge) {
        hasher.colours(badge.gradient);
        hasher.number(badge.shadowOffset);
        hasher.number(badge.shadowBlurFactor);
    });
    hasher.optional(s.offset, [&hasher](const platform::Rect& offset) {
        hasher.number(offset.width);
        hasher.number(offset.height);
    });
    hasher.material(s.material);
    return hasher.h;
}
