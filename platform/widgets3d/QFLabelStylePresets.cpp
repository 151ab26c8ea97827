#include "platform/widgets3d/QFLabelStyle.hpp"

// The named looks of 3D text used across the games.

namespace platform {
namespace {
using R = QFFontType::Role;
using C = QFLabelCasing;
namespace P = QFTextColors;
const auto U = C::uppercased;
const auto N = C::notAltered;
std::optional<QFShadowParameters> D() {
    return QFLabelStyle::defaultShadow();
}
constexpr std::nullopt_t none = std::nullopt;
QFNumericBadge badge(host::Rgba top, host::Rgba bottom, double offset, double blur) {
    return {{top, bottom}, offset, blur};
}
QFLabelStyle S(std::vector<host::Rgba> colors, C casing, R role, float row, float kern,
               std::optional<QFShadowParameters> shadow = none, std::optional<QFNumericBadge> b = none,
               std::optional<Rect> offset = none, QFLabelMaterial material = QFLabelStyle::plainMaterial()) {
    return QFLabelStyle::make(std::move(colors), casing, role, row, kern, shadow, std::move(b), offset,
                              std::move(material));
}
QFLabelMaterial embossed() {
    return QFLabelStyle::embossedMaterial();
}
QFLabelMaterial engraved() {
    return QFLabelStyle::engravedMaterial();
}
QFLabelMaterial dissolve() {
    return QFLabelMaterial{QFLabelMaterial::dissolve{}};
}
} // namespace

using L = QFLabelStyle;

L L::plainLightMedium16() {
    return S({P::offWhite()}, U, R::sfProRounded_Medium_NormalSize, 16, 2.222f);
}
L L::embossedLight14() {
    return S({P::offWhite()}, U, R::sfProRounded_Semibold_NormalSize, 14, 1.0f, none, none, none, embossed());
}
L L::embossedLight16() {
    return S({P::offWhite()}, U, R::sfProRounded_Semibold_NormalSize, 16, 1.0f, none, none, none, embossed());
}
L L::embossedYellow16() {
    return S({P::paleYellow()}, U, R::sfProRounded_Semibold_NormalSize, 16, 1.0f, none, none, none,
             embossed());
}
L L::engravedDark16() {
    return S({P::darkBrown()}, U, R::sfProRounded_Semibold_NormalSize, 16, 1.0f, none, none, none,
             engraved());
}
L L::shadowedLight16() {
    return S({P::offWhite()}, N, R::sfProRounded_Regular_NormalSize, 16, 0, D());
}
L L::shadowedSalmon16() {
    return S({P::salmon()}, N, R::sfProRounded_Regular_NormalSize, 16, 0, D());
}
L L::dissolveLight25() {
    return S({P::offWhite()}, U, R::sfProRounded_Medium_NormalSize, 25, 1.736f, D(), none, none, dissolve());
}
L L::plainLight18() {
    return S({P::offWhite()}, U, R::sfProRounded_Regular_NormalSize, 18, 0);
}
L L::plainRed18() {
    return S({P::systemRed()}, U, R::sfProRounded_Regular_NormalSize, 18, 0);
}
L L::handwrittenBold24() {
    return S({P::gray49()}, U, R::caveat_Bold_NormalSize, 24, 0.3636f, none, none, none, paperMaterial());
}
L L::handwritten16() {
    return S({P::steelBlueLight()}, U, R::caveat_Regular_NormalSize, 16, 0.3636f, none, none, none,
             paperMaterial());
}
L L::badgeRed26() {
    return S({P::offWhite()}, N, R::sfProRounded_Heavy_NormalSize, 26, 1.875f, D(),
             badge(P::salmon(), P::brightRed(), 12, 6));
}
L L::plainLightMedium12() {
    return S({P::offWhite()}, U, R::sfProRounded_Medium_NormalSize, 12, 0);
}
L L::semiboldDarkBrown18() {
    return S({P::darkBrown()}, N, R::sfProRounded_Semibold_NormalSize, 18, 0);
}

} // namespace platform
