#include "platform/widgets3d/QFRoundScoreCard.hpp"

#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/MaterialAnimation.hpp"
#include "platform/entities/ShaderParameters.hpp"
#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

const host::Quat base = host::quatXYZW(-0.7071068f, 0.0f, 0.0f, 0.7071068f);

host::Quat wedgeTurn(int k) {
    const float half = -static_cast<float>(k) * 3.14159265f / 4.0f;
    return host::quatXYZW(0.0f, std::sin(half), 0.0f, std::cos(half));
}

float srgbToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

QFString scoreText(std::int64_t score) {
    return QFString::initNumber(score, QFNumberStyle::none, 2);
}

// How far two colours stand apart, as the accessibility guidelines measure text on its ground:
// 1 (none) to 21.
double contrast(const host::Rgba& a, const host::Rgba& b) {
    const auto luminance = [](const host::Rgba& c) {
        return 0.2126 * srgbToLinear(c.r) + 0.7152 * srgbToLinear(c.g) + 0.0722 * srgbToLinear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

ScoreCardData ScoreCardData::fromList(const std::vector<ScoreCardEntry>& entries) {
    ScoreCardData data;
    for (int i = 0; i < 4 && i < static_cast<int>(entries.size()); ++i)
        data[i] = entries[static_cast<std::size_t>(i)];
    return data;
}

ScoreCardEntry& ScoreCardData::operator[](int i) {
    switch (i) {
    case 0:
        return first;
    case 1:
        return second;
    case 2:
        return third;
    default:
        return fourth;
    }
}
const ScoreCardEntry& ScoreCardData::operator[](int i) const {
    return const_cast<ScoreCardData&>(*this)[i];
}

QFLabelStyle QFRoundScoreCard::scoreStyle(ScoreCardEntryTint tint) {
    return tint == ScoreCardEntryTint::standard ? QFLabelStyle::shadowedLight16()
                                                : QFLabelStyle::shadowedSalmon16();
}

// The tint's own light ink where it reads on the wedge; else light or dark ink, whichever reads
// (a light wedge takes dark digits). No shadow: on the small wheel it smeared into the strokes and
// dulled them against the wedge. The digits' row is 27 mm: at 16 mm they stood 8 to 9 points tall
// beside the player's pass in a 1280 x 800 window, and at 21 mm the other seats' turned digits
// still blurred into rings; wide scores shrink to the label's width and stay on their wedge.
QFLabelStyle QFRoundScoreCard::scoreStyle(ScoreCardEntryTint tint, const PlayerSlotOccupant& occupant) {
    constexpr double readable = 4.5;
    constexpr float digitRowMm = 27.0f;
    const host::Rgba wedge = colors(occupant).second;
    const QFLabelStyle tinted = scoreStyle(tint);
    host::Rgba ink = tinted.colors.front();
    const host::Rgba light = QFTextColors::offWhite(), dark = host::Rgba::black();
    if (contrast(ink, wedge) < readable) {
        if (contrast(light, wedge) >= readable) {
            ink = light;
        } else if (contrast(dark, wedge) > contrast(ink, wedge)) {
            ink = dark;
        }
    }
    // Heavy strokes: the wheel lies small on the table, and the regular face's thin strokes blur
    // into the wedge there (about 1.7 : 1 on screen on blue, for an ink that is 5.6 : 1 as drawn).
    // The digits glow in their own ink: lit only by the room, a light ink came out grey and warm
    // (light digits on blue stood at 3.7 : 1 for an ink that is 5.6 : 1 to its wedge).
    QFLabelMaterial glowing = QFLabelStyle::plainMaterial();
    std::get<QFLabelMaterial::physicallyBased>(glowing.value).emissive = ink;
    return QFLabelStyle::make({ink}, tinted.textCasing,
                              QFFontType(QFFontType::Role::sfProRounded_Heavy_NormalSize), digitRowMm,
                              tinted.kerningMm, std::nullopt, std::nullopt, std::nullopt, glowing);
}

int QFRoundScoreCard::wedgeIndex(int entry, std::int64_t slotOffset) {
    const std::int64_t offset = slotOffset % 4; // keeps the subtraction in range
    return static_cast<int>(((entry - offset) % 4 + 4) % 4);
}

std::pair<host::Rgba, host::Rgba> QFRoundScoreCard::colors(const PlayerSlotOccupant& occupant) {
    using H = host::Rgba;
    auto grey = std::pair{H::hex(0xE8ECE6), H::hex(0xBCC9C6)};
    auto yellow = std::pair{H::hex(0xE4D42E), H::hex(0xCB9819)};
    auto red = std::pair{H::hex(0xE03D27), H::hex(0xA62100)};
    auto blue = std::pair{H::hex(0x638BC7), H::hex(0x3061AA)};
    auto black = std::pair{H::black(), H::black()};
    auto human = [&](PlayerColor c) {
        switch (c) {
        case PlayerColor::singlePlayerGray:
        case PlayerColor::gray:
            return grey;
        case PlayerColor::yellow:
            return yellow;
        case PlayerColor::green:
            return std::pair{H::hex(0xA7C97C), H::hex(0x428658)};
        case PlayerColor::red:
            return red;
        case PlayerColor::blue:
            return blue;
        case PlayerColor::pink:
            return std::pair{H::hex(0xD85976), H::hex(0xAB3D61)};
        case PlayerColor::purple:
            return std::pair{H::hex(0x805095), H::hex(0x442F66)};
        case PlayerColor::cyan:
            return std::pair{H::hex(0x65A5A6), H::hex(0x35837B)};
        case PlayerColor::noPlayer:
            return black;
        }
        return black;
    };
    if (auto l = std::get_if<PlayerSlotOccupant::LocalPlayer>(&occupant.value))
        return human(l->playerData.color);
    if (auto r = std::get_if<PlayerSlotOccupant::RemotePlayer>(&occupant.value))
        return human(r->playerData.color);
    if (auto a = std::get_if<PlayerSlotOccupant::Ai>(&occupant.value)) {
        switch (a->color) {
        case AIColor::red:
            return red;
        case AIColor::yellow:
            return yellow;
        case AIColor::blue:
            return blue;
        }
    }
    return black;
}

QFRoundScoreCard::QFRoundScoreCard(const ScoreCardData& data, const IconMaker& makeIcon,
                                   const BasicUiAssets& uiAssets)
    : entity_(host::Entity::make()), lastScoreData_(data) {
    for (int k = 0; k < 4; ++k) {
        auto source = uiAssets.scoreWedgeFourPlayers.entity;
        auto clone = source ? source->clone(true) : nullptr;
        if (!clone || !clone->isModelEntity())
            fatalError("The score wedge is not a model entity");
        wedges_[k] = std::static_pointer_cast<host::ModelEntity>(clone);
        wedges_[k]->setOrientation(wedgeTurn(k));
    }
    const host::Quat facing[4] = {glm::inverse(wedgeTurn(0)) * base, glm::inverse(wedgeTurn(1)) * base,
                                  glm::inverse(wedgeTurn(2)) * base, glm::inverse(wedgeTurn(3)) * base};
    for (int k = 0; k < 4; ++k) {
        icons_[k] = makeIcon(data[k].occupant);
        auto icon = icons_[k]->entity();
        icon->setPosition({0.0f, 0.0f, 0.038f});
        icon->setOrientation(facing[k]);
        icon->setScale(host::Vec3(0.6f));
    }
    for (int k = 0; k < 4; ++k) {
        // Three digits (a total past 100) shrink to 34 mm rather than 29, where their strokes
        // thinned into the wedge; the digits sit 19.5 mm out so that they stay on their wedge.
        QFLabel::Options options;
        options.maxWidth = 0.034f;
        labels_[k] = QFLabel::initWithStyledString(
            scoreText(data[k].score), scoreStyle(ScoreCardEntryTint::standard, data[k].occupant), options);
        labels_[k]->entity()->setPosition({0.0f, 0.005f, 0.0195f});
        labels_[k]->entity()->setOrientation(facing[k]);
    }
    for (int k = 0; k < 4; ++k)
        entity_->addChild(wedges_[k]);
    for (int k = 0; k < 4; ++k)
        wedges_[k]->addChild(icons_[k]->entity());
    for (int k = 0; k < 4; ++k)
        wedges_[k]->addChild(labels_[k]->entity());
    render();
}

void QFRoundScoreCard::update(const ScoreCardData& data) {
    lastScoreData_ = data;
    render();
}

void QFRoundScoreCard::setActiveFlags(const std::vector<bool>& flags) {
    for (int k = 0; k < 4 && k < static_cast<int>(flags.size()); ++k)
        lastScoreData_[k].isActive = flags[static_cast<std::size_t>(k)];
    render();
}

void QFRoundScoreCard::setSlotOffset(std::int64_t offset) {
    if (offset == slotOffset_)
        return;
    slotOffset_ = offset;
    render();
}

void QFRoundScoreCard::render() {
    for (int i = 0; i < 4; ++i) {
        const auto& entry = lastScoreData_[i];
        const int j = wedgeIndex(i, slotOffset_);
        icons_[j]->update(entry.occupant);
        const float f = entry.isActive ? 1.0f : 0.25f;
        const auto [light, dark] = colors(entry.occupant);
        setShaderVector(*wedges_[j], glm::vec4(light.r * f, light.g * f, light.b * f, light.a * f));
        auto model = firstModelEntity(*wedges_[j]);
        if (!model)
            fatalError("does not have model entity");
        setEmissiveColor(
            *model, host::Color{srgbToLinear(dark.r), srgbToLinear(dark.g), srgbToLinear(dark.b), dark.a});
        labels_[j]->setStyledText(scoreText(entry.score), scoreStyle(entry.tint, entry.occupant));
    }
}

} // namespace platform
