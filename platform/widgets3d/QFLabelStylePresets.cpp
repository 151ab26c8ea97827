/*
 * Defines the ready-made label styles as one-line recipes of colours, case, font role, row height
 * and kerning, with optional shadow, badge, offset and material. Each preset goes through the
 * helper S to QFLabelStyle::make, so the font is looked up and the scale derived anew on every
 * call. Row height and kerning are both in millimetres. Presets that differ only in colour or case
 * share font, row and kerning, which keeps their scale equal.
 */
#include "platform/widgets3d/QFLabelStyle.hpp"

#include <cstdint>

// The named looks of 3D text used across the games.

namespace platform {
namespace {
using R = QFFontType::Role;
using C = QFLabelCasing;
namespace P = QFTextColors;
const auto U = C::uppercased;
const auto N = C::notAltered;
// Returns an optional so that it fits S's shadow parameter directly.
std::optional<QFShadowParameters> D() {
    return QFLabelStyle::defaultShadow();
}
// Stands for an absent shadow, badge or offset alike, since nullopt converts to any optional type.
// It lets a call skip to a later argument of S.
constexpr std::nullopt_t none = std::nullopt;
// The first colour is the top of the badge. Offset and blur belong to the badge's own shadow,
// which is separate from the shadow of the text.
QFNumericBadge badge(host::Rgba top, host::Rgba bottom, double offset, double blur) {
    return {{top, bottom}, offset, blur};
}
// The arguments are positional, and the optional ones run shadow, badge, offset, material. A
// preset that sets only the material therefore has to pass none three times. The role converts to
// a QFFontType when make is called.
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
// Built directly, as QFLabelStyle has no function for this material. The qualified name is needed
// because this function hides the plain one.
QFLabelMaterial dissolve() {
    return QFLabelMaterial{QFLabelMaterial::dissolve{}};
}
QFLabelMaterial relief() {
    return QFLabelStyle::reliefMaterial();
}
QFLabelMaterial glossy() {
    return QFLabelStyle::glossyMaterial();
}
QFLabelMaterial paper() {
    return QFLabelStyle::paperMaterial();
}
// The shadow of the white-to-salmon title: nearer and sharper than the default.
std::optional<QFShadowParameters> nearShadow() {
    return QFShadowParameters{-5.0, 3.0};
}
// Kept as a raw number and turned into a colour by Rgba::hex where it is used. Red is zero, green
// and blue are full.
constexpr std::uint32_t cyan = 0x00FFFF;
constexpr std::uint32_t coral = 0xFF6363;
} // namespace

using L = QFLabelStyle;

// Weight is chosen through the font role, so regular and bold are two separate lookups; both get
// 16 mm rows, no extra spacing and the text's own case.
L L::notoSerif(host::Rgba color, bool bold) {
    return S({color}, N, bold ? R::notoSerif_Bold_NormalSize : R::notoSerif_Regular_NormalSize, 16, 0);
}
// Two colours make a vertical gradient, off-white at the top and dark gold at the bottom.
L L::glossyGoldLarge25() {
    return S({P::offWhite(), P::darkGold()}, U, R::sfProRounded_Medium_LargeSize, 25, 2.315f, none, none,
             none, glossy());
}
L L::plainLightMedium16() {
    return S({P::offWhite()}, U, R::sfProRounded_Medium_NormalSize, 16, 2.222f);
}
L L::shadowedDarkGray12() {
    return S({P::darkGray()}, U, R::sfProRounded_Medium_NormalSize, 12, 0.333f, D());
}
// The letters are spaced very widely: 7.986 mm on 23 mm rows is about 35 percent of the row
// height.
L L::goldGradient23() {
    return S({P::paleYellow(), P::darkGold()}, U, R::sfProRounded_Regular_NormalSize, 23, 7.986f, D());
}
// This and the next two differ only in colours. They use the large font role, so their scale
// follows that role's size divided by 36.
L L::goldGradientLarge36() {
    return S({P::paleYellow(), P::darkGold()}, U, R::sfProRounded_Regular_LargeSize, 36, 0, D());
}
L L::salmonGradientLarge36() {
    return S({P::offWhite(), P::salmon()}, U, R::sfProRounded_Regular_LargeSize, 36, 0, D());
}
L L::silverGradientLarge36() {
    return S({P::offWhite(), P::silver()}, U, R::sfProRounded_Regular_LargeSize, 36, 0, D());
}
// The embossed and engraved semibold presets of 14, 16 and 32 mm all keep a 1 mm gap. It is a
// fixed length, so it looks tighter as rows grow: 1/14 of the row here, 1/32 at 32 mm.
L L::embossedLight14() {
    return S({P::offWhite()}, U, R::sfProRounded_Semibold_NormalSize, 14, 1.0f, none, none, none, embossed());
}
L L::embossedYellow14() {
    return S({P::paleYellow()}, U, R::sfProRounded_Semibold_NormalSize, 14, 1.0f, none, none, none,
             embossed());
}
// Matches the embossed 14 mm styles in font, row and kerning, so only colour and material change
// between them.
L L::engravedDark14() {
    return S({P::darkBrown()}, U, R::sfProRounded_Semibold_NormalSize, 14, 1.0f, none, none, none,
             engraved());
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
// Still uses the normal-size font role, so it gets half as many points per millimetre as the 16 mm
// version.
L L::embossedLight32() {
    return S({P::offWhite()}, U, R::sfProRounded_Semibold_NormalSize, 32, 1.0f, none, none, none, embossed());
}
L L::embossedYellow32() {
    return S({P::paleYellow()}, U, R::sfProRounded_Semibold_NormalSize, 32, 1.0f, none, none, none,
             embossed());
}
L L::engravedDark32() {
    return S({P::darkBrown()}, U, R::sfProRounded_Semibold_NormalSize, 32, 1.0f, none, none, none,
             engraved());
}
// Kerning is 0.97 mm here, slightly under the 1 mm of the fixed-colour 14 mm styles, so the two do
// not space text identically.
L L::embossedColored14(host::Rgba color) {
    return S({color}, U, R::sfProRounded_Semibold_NormalSize, 14, 0.97f, none, none, none, embossed());
}
// The medium-weight embossed and engraved styles use much less spacing than the semibold ones:
// 0.389 mm against 1 mm.
L L::embossedMediumLight14() {
    return S({P::offWhite()}, U, R::sfProRounded_Medium_NormalSize, 14, 0.389f, none, none, none, embossed());
}
L L::embossedMediumYellow14() {
    return S({P::paleYellow()}, U, R::sfProRounded_Medium_NormalSize, 14, 0.389f, none, none, none,
             embossed());
}
L L::engravedMediumDark14() {
    return S({P::darkBrown()}, U, R::sfProRounded_Medium_NormalSize, 14, 0.389f, none, none, none,
             engraved());
}
// goldGradient23 in miniature: 7.986 mm scaled by 7.5 / 23 is about 2.6 mm, so the spacing keeps
// its proportion to the row.
L L::goldGradientSmall() {
    return S({P::paleYellow(), P::darkGold()}, U, R::sfProRounded_Regular_NormalSize, 7.5f, 2.6f, D());
}
// Keeps the 0.333 mm kerning of the 12 mm version instead of scaling it with the row.
L L::embossedMediumLight16() {
    return S({P::offWhite()}, U, R::sfProRounded_Medium_NormalSize, 16, 0.333f, none, none, none, embossed());
}
L L::embossedMediumLight12() {
    return S({P::offWhite()}, U, R::sfProRounded_Medium_NormalSize, 12, 0.333f, none, none, none, embossed());
}
L L::embossedMediumYellow12() {
    return S({P::paleYellow()}, U, R::sfProRounded_Medium_NormalSize, 12, 0.333f, none, none, none,
             embossed());
}
L L::plainLight44() {
    return S({P::offWhite()}, U, R::sfProRounded_Regular_NormalSize, 44, 0);
}
// The only preset with the nearer shadow, and the only one that starts from pure white.
L L::whiteSalmonGradient37() {
    return S({P::white(), P::salmon()}, U, R::sfProRounded_Regular_NormalSize, 37, 0, nearShadow());
}
// Shares everything but its colours with taupeHelvetica19.
L L::goldGradientHelvetica19() {
    return S({P::paleYellow(), P::darkGold()}, U, R::helveticaNeueu_Medium_NormalSize, 19, 5.278f, D());
}
L L::taupeHelvetica19() {
    return S({P::taupe()}, U, R::helveticaNeueu_Medium_NormalSize, 19, 5.278f, D());
}
// The caller's height changes the scale and not the font role, so a taller row gets fewer points
// per millimetre.
L L::serifLight(float rowHeightInMm) {
    return S({P::offWhite()}, N, R::newYorkSmall_Regular_NormalSize, rowHeightInMm, 0);
}
L L::plainSalmon10() {
    return S({P::salmon()}, U, R::sfProRounded_Regular_NormalSize, 10, 0);
}
// Leaves the text's case alone, unlike most of the plain and embossed presets.
L L::shadowedLight16() {
    return S({P::offWhite()}, N, R::sfProRounded_Regular_NormalSize, 16, 0, D());
}
L L::shadowedSalmon16() {
    return S({P::salmon()}, N, R::sfProRounded_Regular_NormalSize, 16, 0, D());
}
// Combines the default shadow with the dissolve material; only badge and offset are skipped.
L L::dissolveLight25() {
    return S({P::offWhite()}, U, R::sfProRounded_Medium_NormalSize, 25, 1.736f, D(), none, none, dissolve());
}
L L::dissolveSilver25() {
    return S({P::silver()}, U, R::sfProRounded_Medium_NormalSize, 25, 1.736f, D(), none, none, dissolve());
}
// The light, green and red versions differ in colour alone, so switching between them keeps the
// scale and spacing.
L L::plainLight18() {
    return S({P::offWhite()}, U, R::sfProRounded_Regular_NormalSize, 18, 0);
}
L L::plainGreen18() {
    return S({P::systemGreen()}, U, R::sfProRounded_Regular_NormalSize, 18, 0);
}
L L::plainRed18() {
    return S({P::systemRed()}, U, R::sfProRounded_Regular_NormalSize, 18, 0);
}
L L::plainLightMixedCase18() {
    return S({P::offWhite()}, N, R::sfProRounded_Regular_NormalSize, 18, 0.2f);
}
L L::reliefHeavy12() {
    return S({P::offWhite()}, N, R::sfProRounded_Heavy_NormalSize, 12, 1.875f, none, none, none, relief());
}
// Both handwritten styles keep a 0.3636 mm gap although their rows are 24 and 16 mm high. The
// paper material also asks for the shared roughness texture.
L L::handwrittenBold24() {
    return S({P::gray49()}, U, R::caveat_Bold_NormalSize, 24, 0.3636f, none, none, none, paper());
}
L L::handwritten16() {
    return S({P::steelBlueLight()}, U, R::caveat_Regular_NormalSize, 16, 0.3636f, none, none, none, paper());
}
// The text has the default shadow while the badge behind it has its own, with offset 12 and blur
// 6.
L L::badgeRed26() {
    return S({P::offWhite()}, N, R::sfProRounded_Heavy_NormalSize, 26, 1.875f, D(),
             badge(P::salmon(), P::brightRed(), 12, 6));
}
// Runs from the darker yellow at the top to the lighter one at the bottom, the reverse of the red
// and silver badges.
L L::badgeYellow26() {
    return S({P::offWhite()}, N, R::sfProRounded_Heavy_NormalSize, 26, 1.875f, D(),
             badge(P::yellowDark(), P::yellowLight(), 12, 6));
}
L L::badgeSilver26() {
    return S({P::offWhite()}, N, R::sfProRounded_Heavy_NormalSize, 26, 1.875f, D(),
             badge(P::silver(), P::lavenderGray(), 12, 6));
}
L L::heavyDark26() {
    return S({P::darkBrown()}, N, R::sfProRounded_Heavy_NormalSize, 26, 1.875f);
}
L L::heavyLight26() {
    return S({P::offWhite()}, N, R::sfProRounded_Heavy_NormalSize, 26, 1.875f);
}
// The badge's shadow offset is halved to 6 for the smaller row, while its blur stays 6 and the
// kerning stays 1.875 mm.
L L::badgeRed18() {
    return S({P::offWhite()}, N, R::sfProRounded_Heavy_NormalSize, 18, 1.875f, D(),
             badge(P::salmon(), P::brightRed(), 6, 6));
}
L L::embossedPaleGold24() {
    return S({P::paleGold()}, U, R::sfProRounded_Medium_NormalSize, 24, 2.917f, none, none, none, embossed());
}
L L::embossedPaleGold18() {
    return S({P::paleGold()}, U, R::sfProRounded_Medium_NormalSize, 18, 2.917f, none, none, none, embossed());
}
L L::heavyUpperDark18() {
    return S({P::darkBrown()}, U, R::sfProRounded_Heavy_NormalSize, 18, 0);
}
L L::heavyUpperPaleGold18() {
    return S({P::paleGold()}, U, R::sfProRounded_Heavy_NormalSize, 18, 0);
}
// Shadow and badge are skipped to reach the offset; the material is left at the plain default.
L L::titleDark28() {
    return S({P::darkBrown()}, U, R::sfProRounded_Semibold_ExtraLargeSize, 28, 2.917f, none, none,
             Rect{6, 0});
}
L L::semiboldLight18() {
    return S({P::offWhite()}, U, R::sfProRounded_Semibold_NormalSize, 18, 1.875f);
}
L L::typewriterDark18() {
    return S({P::darkBrown()}, U, R::courier_Bold_NormalSize, 18, 0);
}
L L::typewriterLight18() {
    return S({P::offWhite()}, U, R::courier_Bold_NormalSize, 18, 0);
}
L L::semiboldGraphite18() {
    return S({P::graphite()}, U, R::sfProRounded_Semibold_NormalSize, 18, 2.917f);
}
// Takes the full 7.986 mm spacing of goldGradient23 on rows of only 18 mm, about 44 percent of the
// row height.
L L::goldGradientTypewriter18() {
    return S({P::paleYellow(), P::darkGold()}, U, R::courier_Bold_NormalSize, 18, 7.986f, D());
}
// The same as typewriterLight18 except for 1.875 mm of kerning.
L L::typewriterSpaced18() {
    return S({P::offWhite()}, U, R::courier_Bold_NormalSize, 18, 1.875f);
}
L L::typewriterRegular28() {
    return S({P::offWhite()}, N, R::courier_Regular_NormalSize, 28, 0);
}
// typewriterLight18 without the uppercasing.
L L::typewriterBoldMixedCase18() {
    return S({P::offWhite()}, N, R::courier_Bold_NormalSize, 18, 0);
}
L L::typewriterBold28() {
    return S({P::offWhite()}, U, R::courier_Bold_NormalSize, 28, 0);
}
L L::typewriterBoldCyan28() {
    return S({host::Rgba::hex(cyan)}, U, R::courier_Bold_NormalSize, 28, 0);
}
L L::typewriterBoldCoral28() {
    return S({host::Rgba::hex(coral)}, U, R::courier_Bold_NormalSize, 28, 0);
}
L L::typewriterBold30() {
    return S({P::offWhite()}, U, R::courier_Bold_NormalSize, 30, 0);
}
L L::typewriterRegular24() {
    return S({P::offWhite()}, N, R::courier_Regular_NormalSize, 24, 0);
}
L L::typewriterRegular20() {
    return S({P::offWhite()}, N, R::courier_Regular_NormalSize, 20, 0);
}
// The regular 18 mm typewriter styles vary only in colour and case, with no kerning, so they share
// one scale. Uppercasing can still change a text's width.
L L::typewriterRegular18() {
    return S({P::offWhite()}, N, R::courier_Regular_NormalSize, 18, 0);
}
L L::typewriterRegularCyan18() {
    return S({host::Rgba::hex(cyan)}, N, R::courier_Regular_NormalSize, 18, 0);
}
L L::typewriterRegularUpper18() {
    return S({P::offWhite()}, U, R::courier_Regular_NormalSize, 18, 0);
}
L L::typewriterRegularUpperCyan18() {
    return S({host::Rgba::hex(cyan)}, U, R::courier_Regular_NormalSize, 18, 0);
}
L L::typewriterBoldCoral18() {
    return S({host::Rgba::hex(coral)}, U, R::courier_Bold_NormalSize, 18, 0);
}
// Has no kerning, whereas plainLightMedium16 adds 2.222 mm; the two are not scaled copies of each
// other.
L L::plainLightMedium12() {
    return S({P::offWhite()}, U, R::sfProRounded_Medium_NormalSize, 12, 0);
}
L L::shadowedGray71Semibold18() {
    return S({P::gray71()}, N, R::sfProRounded_Semibold_NormalSize, 18, 0, D());
}
// Mixed case and no shadow, in contrast to the shadowed gray style above with the same font and
// row.
L L::semiboldDarkBrown18() {
    return S({P::darkBrown()}, N, R::sfProRounded_Semibold_NormalSize, 18, 0);
}

} // namespace platform
