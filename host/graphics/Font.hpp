#pragma once

#include <string>

namespace host {

// CSS-style weights: 100 thin ... 400 regular ... 900 black.
enum class FontWeight : int {
    thin = 100,
    ultraLight = 200,
    light = 300,
    regular = 400,
    medium = 500,
    semibold = 600,
    bold = 700,
    heavy = 800,
    black = 900,
};

// The system font's designs.
enum class FontDesign { standard, rounded, serif, monospaced };

// A face installed on this machine: a fontconfig family with a weight and slant.
struct FontFace {
    std::string family;
    int weight = 400;
    bool italic = false;
    bool operator==(const FontFace&) const = default;
};

// A face at a size in points.
struct Font {
    FontFace face;
    double size = 17;

    // The system font (Inter, or the design's family) at a weight.
    static Font system(double size, FontWeight weight = FontWeight::regular,
                       FontDesign design = FontDesign::standard);
    // A font by its PostScript name ("NotoSerif-Bold"); a name the table does not know
    // falls back to the system font (logged once per name).
    static Font named(const std::string& postScriptName, double size);

    Font withWeight(FontWeight weight) const;
    Font withSize(double newSize) const { return {face, newSize}; }
    Font italic() const;
    bool operator==(const Font&) const = default;
};

} // namespace host
