/*
 * Turns a font role and the current language into a loaded font. infoFor picks face, weight,
 * design and size without loading, cacheKey makes that choice a string, and forType loads a font
 * the first time its key appears and returns the same object afterwards. The cache has no lock, so
 * calls to forType must not overlap.
 */
#include "platform/widgets3d/QFFont.hpp"

#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/QFLocale.hpp"

#include "host/graphics/FontRegistry.hpp"

#include <sstream>
#include <unordered_map>

namespace platform {

// The code must match exactly; any other than "ar" keeps the default sizes. In Arabic the normal
// and large sizes are equal.
QFFontSizes QFFontSizes::forLanguage(const std::string& languageCode) {
    QFFontSizes sizes;
    if (languageCode == "ar") {
        sizes.sfPro_NormalSize = 158;
        sizes.sfPro_LargeSize = 158;
    }
    return sizes;
}

// The leading word keeps the three kinds apart even when their numbers agree. A named font gives,
// for example, "named|Caveat-Regular|88".
std::string QFFont::FontInfo::cacheKey() const {
    std::ostringstream key;
    if (auto s = std::get_if<system>(&value)) {
        key << "system|" << static_cast<int>(s->weight) << "|" << s->size;
    } else if (auto d = std::get_if<systemWithDesign>(&value)) {
        key << "design|" << static_cast<int>(d->weight) << "|" << static_cast<int>(d->design) << "|"
            << d->size;
    } else {
        // The last of the three alternatives, so std::get cannot throw here.
        const auto& n = std::get<named>(value);
        key << "named|" << n.postScriptName << "|" << n.size;
    }
    return key.str();
}

// The language acts only through the size table. Roles with a custom size take it from the type,
// and those with a literal size such as 88 or 108 are the same in every language.
QFFont::FontInfo QFFont::infoFor(const QFFontType& type, const std::string& languageCode) {
    using R = QFFontType::Role;
    using W = host::FontWeight;
    using D = host::FontDesign;
    const auto sizes = QFFontSizes::forLanguage(languageCode);
    auto design = [](double size, W weight, D d) {
        return FontInfo{FontInfo::systemWithDesign{size, weight, d}};
    };
    auto named = [](const char* name, double size) {
        return FontInfo{FontInfo::named{name, size}};
    };
    // Has no default branch, so a compiler can warn when a new role is left out; a value outside
    // the enum reaches the fatal error below.
    switch (type.role) {
    case R::helveticaNeueu_Medium_NormalSize:
        return named("HelveticaNeue-Medium", sizes.helveticaNeue_NormalSize);
    case R::newYorkSmall_Regular_NormalSize:
        return design(sizes.newYorkSmall_NormalSize, W::regular, D::serif);
    case R::newYorkSmall_Medium_NormalSize:
        return design(sizes.newYorkSmall_NormalSize, W::medium, D::serif);
    // The caller's customSize is used as given, with no range check.
    case R::newYorkSmall_Medium_CustomSize:
        return design(type.customSize, W::medium, D::serif);
    case R::newYorkSmall_Heavy_NormalSize:
        return design(sizes.newYorkSmall_NormalSize, W::heavy, D::serif);
    case R::newYorkSmall_Medium_SmallSize:
        return design(sizes.newYorkSmall_SmallSize, W::medium, D::serif);
    case R::sfProRounded_Regular_LargeSize:
        return design(sizes.sfPro_LargeSize, W::regular, D::rounded);
    case R::sfProRounded_Regular_NormalSize:
        return design(sizes.sfPro_NormalSize, W::regular, D::rounded);
    case R::sfProRounded_Semibold_NormalSize:
        return design(sizes.sfPro_NormalSize, W::semibold, D::rounded);
    case R::sfProRounded_Semibold_ExtraLargeSize:
        return design(108, W::semibold, D::rounded);
    case R::sfProRounded_Medium_LargeSize:
        return design(sizes.sfPro_LargeSize, W::medium, D::rounded);
    case R::sfProRounded_Medium_NormalSize:
        return design(sizes.sfPro_NormalSize, W::medium, D::rounded);
    case R::sfProRounded_Heavy_NormalSize:
        return design(sizes.sfPro_NormalSize, W::heavy, D::rounded);
    case R::sfProRounded_Medium_SmallSize:
        return design(sizes.sfPro_NormalSize, W::medium, D::rounded);
    case R::caveat_Regular_NormalSize:
        return named("Caveat-Regular", 88);
    case R::caveat_Regular_CustomSize:
        return named("Caveat-Regular", type.customSize);
    case R::caveat_Bold_NormalSize:
        return named("CaveatRoman-Bold", 88);
    case R::caveat_Bold_CustomSize:
        return named("CaveatRoman-Bold", type.customSize);
    case R::notoSerif_Regular_NormalSize:
        return named("NotoSerif-Regular_Medium", 88);
    case R::notoSerif_Bold_NormalSize:
        return named("NotoSerif-Regular_ExtraBold", 88);
    // Borrows the sfPro size, so it follows the language: 158 in Arabic.
    case R::courier_Regular_NormalSize:
        return named("Courier New", sizes.sfPro_NormalSize);
    case R::courier_Bold_NormalSize:
        return named("Courier New Bold", sizes.sfPro_LargeSize);
    }
    fatalError("unknown font role");
}

namespace {

// Text for the log message only; the standard design shares the fallback "default".
const char* designName(host::FontDesign design) {
    switch (design) {
    case host::FontDesign::rounded:
        return "rounded";
    case host::FontDesign::serif:
        return "serif";
    case host::FontDesign::monospaced:
        return "monospaced";
    case host::FontDesign::standard:
        break;
    }
    return "default";
}

} // namespace

std::shared_ptr<const QFFont> QFFont::forType(const QFFontType& type) {
    // Entries are never removed, so each distinct font stays loaded until the program ends.
    static std::unordered_map<std::string, std::shared_ptr<const QFFont>> cache;
    // The language is read on every call, so a change takes effect at the next request, while
    // fonts already handed out keep their size.
    auto info = infoFor(type, QFLocale::currentLanguageCode());
    auto key = info.cacheKey();
    if (auto found = cache.find(key); found != cache.end())
        return found->second;

    auto font = std::make_shared<QFFont>();
    // Roles that resolve to the same key share this object, so fontType names whichever asked
    // first. In Arabic, the medium rounded sfPro roles of normal and large size are such a pair.
    font->fontType = type;
    font->fontInfo = info;
    if (auto s = std::get_if<FontInfo::system>(&info.value)) {
        font->font = host::Font::system(s->size, s->weight);
        font->fontSize = static_cast<float>(s->size);
    } else if (auto d = std::get_if<FontInfo::systemWithDesign>(&info.value)) {
        // A design this machine has no face of falls back to the plain system font.
        if (host::FontRegistry::isInstalled(host::FontRegistry::systemFace(d->weight, d->design))) {
            font->font = host::Font::system(d->size, d->weight, d->design);
        } else {
            // Logged once per key, because the fallback font is cached like any other. fontInfo
            // still holds the design that was asked for.
            loggerFor(LogCategory::assetLoader)
                .debug("Couldn't find system font with design [" + std::string(designName(d->design)) + "]!");
            font->font = host::Font::system(d->size, d->weight);
        }
        font->fontSize = static_cast<float>(d->size);
    } else {
        const auto& n = std::get<FontInfo::named>(info.value);
        auto face = host::FontRegistry::face(n.postScriptName);
        // Unlike a missing design, a missing named face has no substitute and ends the program.
        if (!face) {
            std::ostringstream size;
            // Fixed notation with one decimal, so 88 is reported as 88.0.
            size.setf(std::ios::fixed);
            size.precision(1);
            size << n.size;
            fatalError("Failed to load font: " + n.postScriptName + " of size " + size.str());
        }
        font->font = host::Font{*face, n.size};
        font->fontSize = static_cast<float>(n.size);
    }
    // Reached only with a font that was set up, so the cache holds no failed entries.
    cache.emplace(key, font);
    return font;
}

} // namespace platform
