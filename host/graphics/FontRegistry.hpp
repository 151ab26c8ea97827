#pragma once

#include "host/graphics/Font.hpp"

#include <optional>
#include <string>
#include <vector>

namespace host {

// The one table from PostScript font names (what the interface code asks for) and system
// designs to the faces Debian installs (Noto, DejaVu, Inter, Liberation). Extend it with
// registerFace at start-up for new names; fontconfig would otherwise fall back silently.
class FontRegistry {
public:
    // The face for a PostScript name, or nothing when the table does not know it.
    static std::optional<FontFace> face(const std::string& postScriptName);
    // Adds or replaces a name (main loop, before the first text is laid out).
    static void registerFace(const std::string& postScriptName, const FontFace& face);
    static std::vector<std::string> postScriptNames();

    static FontFace systemFace(FontWeight weight, FontDesign design);
    // The family that draws symbol icons.
    static const std::string& symbolFamily();

    // True when fontconfig has this family installed at this weight (within half a step) and
    // slant, so nothing is faked or replaced by a fallback.
    static bool isInstalled(const FontFace& face);
};

} // namespace host
