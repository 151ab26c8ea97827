/*
 * Ties the font cases to their PostScript names and checks, on the first read through a
 * FontRegister accessor, that the font is installed. The accessor calls registered(), which runs
 * registerFont() once for that case and then returns the name, whatever the check found. The
 * enum's numeric value indexes both the name table and the once flags, so the enum's order,
 * names() and the array sizes have to change together.
 */
#include "uicomponents/FontRegistration.hpp"

#include "host/graphics/FontRegistry.hpp"
#include "host/log/Log.hpp"

#include <atomic>
#include <mutex>

namespace ui {
namespace {

const std::array<std::string, 11>& names() {
    static const std::array<std::string, 11> n = {
        "NotoSans-Regular", "NotoSans-Medium", "NotoSans-Bold",     "NotoSans-Black",
        "NotoSans-Thin",    "Caveat-Medium",   "NotoSerif-Regular", "NotoSerif-Italic",
        "NotoSerif-Bold",   "NotoSerif-Thin",  "NotoSerif-Medium",
    };
    return n;
}

std::atomic<int> registrations{0};

// Runs the check of one font once per process, whichever thread reads it first.
const std::string& registered(QFUIFonts font) {
    // One flag per font: a thread that arrives while its font is being checked waits for the
    // result, and readers of other fonts are not held up.
    static std::array<std::once_flag, 11> once;
    std::call_once(once[static_cast<std::size_t>(font)], [font] { FontRegister::registerFont(font); });
    return rawValue(font);
}

} // namespace

const std::string& rawValue(QFUIFonts font) {
    return names()[static_cast<std::size_t>(font)];
}

std::optional<QFUIFonts> initRawValue(std::string_view name) {
    // The comparison is exact: "Caveat-Medium" gives caveatMedium, "caveat-medium" gives nothing.
    for (QFUIFonts font : allCases()) {
        if (rawValue(font) == name) {
            return font;
        }
    }
    return std::nullopt;
}

const std::array<QFUIFonts, 11>& allCases() {
    static const std::array<QFUIFonts, 11> cases = {
        QFUIFonts::notoSansRegular,  QFUIFonts::notoSansMedium,  QFUIFonts::notoSansBold,
        QFUIFonts::notoSansBlack,    QFUIFonts::notoSansThin,    QFUIFonts::caveatMedium,
        QFUIFonts::notoSerifRegular, QFUIFonts::notoSerifItalic, QFUIFonts::notoSerifBold,
        QFUIFonts::notoSerifThin,    QFUIFonts::notoSerifMedium,
    };
    return cases;
}

namespace FontRegister {

bool registerFont(QFUIFonts font) {
    // Counted before the check, so a missing font counts as well, and so does each direct call,
    // which does not pass through the once flags.
    registrations.fetch_add(1);
    const std::string& name = rawValue(font);
    auto face = host::FontRegistry::face(name);
    if (face && host::FontRegistry::isInstalled(*face)) {
        return true;
    }
    host::Logger("ui", "fonts")
        .error("Couldn't create font from data: the font \"" + name +
               "\" is not installed (run scripts/setup); the system font stands in");
    return false;
}

int registrationCount() {
    return registrations.load();
}

// Like the accessors below, this goes through registered() rather than rawValue(), so that the
// first read runs the check. The reference points into a static table and stays valid between
// calls.
const std::string& notoSansRegular() {
    return registered(QFUIFonts::notoSansRegular);
}
const std::string& notoSansMedium() {
    return registered(QFUIFonts::notoSansMedium);
}
const std::string& notoSansBold() {
    return registered(QFUIFonts::notoSansBold);
}
const std::string& notoSansBlack() {
    return registered(QFUIFonts::notoSansBlack);
}
const std::string& notoSansThin() {
    return registered(QFUIFonts::notoSansThin);
}
const std::string& caveatMedium() {
    return registered(QFUIFonts::caveatMedium);
}
const std::string& notoSerifRegular() {
    return registered(QFUIFonts::notoSerifRegular);
}
const std::string& notoSerifItalic() {
    return registered(QFUIFonts::notoSerifItalic);
}
const std::string& notoSerifBold() {
    return registered(QFUIFonts::notoSerifBold);
}
const std::string& notoSerifThin() {
    return registered(QFUIFonts::notoSerifThin);
}
const std::string& notoSerifMedium() {
    return registered(QFUIFonts::notoSerifMedium);
}

} // namespace FontRegister
} // namespace ui
