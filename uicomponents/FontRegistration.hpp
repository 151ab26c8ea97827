#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ui {

// The interface's own typefaces, by the PostScript name the text styles ask for.
enum class QFUIFonts {
    notoSansRegular,
    notoSansMedium,
    notoSansBold,
    notoSansBlack,
    notoSansThin,
    caveatMedium,
    notoSerifRegular,
    notoSerifItalic,
    notoSerifBold,
    notoSerifThin,
    notoSerifMedium,
};

const std::string& rawValue(QFUIFonts font);
// The case whose name is exactly `name` (letter case included), or nothing.
std::optional<QFUIFonts> initRawValue(std::string_view name);
const std::array<QFUIFonts, 11>& allCases();

// The font names the kit's views ask for. The first read of a name checks that the font
// table maps it onto an installed face and logs once when it does not (the text is then drawn
// in the system font); later reads only give the name.
namespace FontRegister {
const std::string& notoSansRegular();
const std::string& notoSansMedium();
const std::string& notoSansBold();
const std::string& notoSansBlack();
const std::string& notoSansThin();
const std::string& caveatMedium();
const std::string& notoSerifRegular();
const std::string& notoSerifItalic();
const std::string& notoSerifBold();
const std::string& notoSerifThin();
const std::string& notoSerifMedium();

// Checks one font as the first read of its name does; false when it would fall back.
bool registerFont(QFUIFonts font);
// How many fonts have been checked so far (each at most once).
int registrationCount();
} // namespace FontRegister

} // namespace ui
