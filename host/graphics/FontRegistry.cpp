/*
 * Turns PostScript names and system designs into faces (family, weight, slant) and asks fontconfig
 * whether a face is really there. Font::named goes through FontRegistry::face to the name table,
 * and a name missing from it ends in the system font with one error line per name. The table is
 * shared by the whole process, so each lookup, listing and registration holds its mutex.
 * isInstalled does not look at the table: it takes any face and queries fontconfig alone.
 */
#include "host/graphics/FontRegistry.hpp"

#include "host/graphics/FontConfiguration.hpp"

#include "host/log/Log.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

namespace host {

namespace {

// Kept inside a function so that it exists from its first use, even when another static object's
// initialiser registers a face. table() hands out its reference without locking, so a caller must
// hold this mutex first and for as long as it uses the reference or an iterator.
std::mutex& tableMutex() {
    static std::mutex mutex;
    return mutex;
}

// PostScript names used by the interface, mapped onto installed faces. Noto, Inter, DejaVu and
// Liberation are Debian's; Caveat (handwriting) and Nunito (rounded) come from scripts/setup.
// Helvetica Neue and Courier New map onto their metric-compatible Liberation faces.
std::map<std::string, FontFace>& table() {
    // Each entry is family, OpenType weight, italic. Several names may share one face:
    // HelveticaNeue-Medium asks for 400, the same face as HelveticaNeue.
    static std::map<std::string, FontFace> names = {
        {"NotoSans-Thin", {"Noto Sans", 100, false}},
        {"NotoSans-Light", {"Noto Sans", 300, false}},
        {"NotoSans-Regular", {"Noto Sans", 400, false}},
        {"NotoSans-Medium", {"Noto Sans", 500, false}},
        {"NotoSans-SemiBold", {"Noto Sans", 600, false}},
        {"NotoSans-Bold", {"Noto Sans", 700, false}},
        {"NotoSans-ExtraBold", {"Noto Sans", 800, false}},
        {"NotoSans-Black", {"Noto Sans", 900, false}},
        {"NotoSerif-Thin", {"Noto Serif", 100, false}},
        {"NotoSerif-Regular", {"Noto Serif", 400, false}},
        {"NotoSerif-Italic", {"Noto Serif", 400, true}},
        {"NotoSerif-Medium", {"Noto Serif", 500, false}},
        {"NotoSerif-SemiBold", {"Noto Serif", 600, false}},
        {"NotoSerif-Bold", {"Noto Serif", 700, false}},
        {"NotoSerif-ExtraBold", {"Noto Serif", 800, false}},
        {"NotoSerif-Black", {"Noto Serif", 900, false}},
        // Instance names of the variable Noto Serif.
        {"NotoSerif-Regular_Medium", {"Noto Serif", 500, false}},
        {"NotoSerif-Regular_ExtraBold", {"Noto Serif", 800, false}},
        {"Caveat-Regular", {"Caveat", 400, false}},
        // The static Caveat and Nunito files name their middle weights as families of their own.
        {"Caveat-Medium", {"Caveat Medium", 500, false}},
        {"Caveat-Bold", {"Caveat", 700, false}},
        {"CaveatRoman-Bold", {"Caveat", 700, false}},
        {"HelveticaNeue", {"Liberation Sans", 400, false}},
        {"HelveticaNeue-Medium", {"Liberation Sans", 400, false}},
        {"HelveticaNeue-Bold", {"Liberation Sans", 700, false}},
        {"Courier New", {"Liberation Mono", 400, false}},
        {"Courier New Bold", {"Liberation Mono", 700, false}},
        {"CourierNewPSMT", {"Liberation Mono", 400, false}},
        {"CourierNewPS-BoldMT", {"Liberation Mono", 700, false}},
        {"Inter-Regular", {"Inter", 400, false}},
        {"Inter-Medium", {"Inter", 500, false}},
        {"Inter-SemiBold", {"Inter", 600, false}},
        {"Inter-Bold", {"Inter", 700, false}},
        {"DejaVuSans", {"DejaVu Sans", 400, false}},
        {"DejaVuSans-Bold", {"DejaVu Sans", 700, false}},
    };
    return names;
}

// Nunito draws the rounded design, from 200 to 900 (thinner asks get its lightest); its static
// files name each weight but regular and bold as a family of its own.
FontFace roundedFace(int weight) {
    static const std::map<int, std::string> families = {
        {200, "Nunito ExtraLight"}, {300, "Nunito Light"}, {400, "Nunito"},           {500, "Nunito Medium"},
        {600, "Nunito SemiBold"},   {700, "Nunito"},       {800, "Nunito ExtraBold"}, {900, "Nunito Black"},
    };
    // Rounds to the nearest hundred, halves upwards, then clamps: 649 gives 600, 650 gives 700,
    // 100 gives 200 and 950 gives 900. Each possible result is a key of the map, which is why at()
    // below cannot throw; narrowing the map means narrowing the clamp too.
    int step = std::clamp((weight + 50) / 100 * 100, 200, 900);
    return {families.at(step), step, false};
}

} // namespace

std::optional<FontFace> FontRegistry::face(const std::string& postScriptName) {
    std::lock_guard lock(tableMutex());
    auto it = table().find(postScriptName);
    if (it == table().end()) {
        return std::nullopt;
    }
    // Returned by value, so the caller's face stays good after the lock is released, even if
    // registerFace replaces the entry.
    return it->second;
}

void FontRegistry::registerFace(const std::string& postScriptName, const FontFace& face) {
    std::lock_guard lock(tableMutex());
    table()[postScriptName] = face;
}

std::vector<std::string> FontRegistry::postScriptNames() {
    std::lock_guard lock(tableMutex());
    std::vector<std::string> out;
    // The map is ordered, so the names come out sorted and without duplicates.
    for (const auto& [name, face] : table()) {
        out.push_back(name);
    }
    return out;
}

FontFace FontRegistry::systemFace(FontWeight weight, FontDesign design) {
    int w = static_cast<int>(weight);
    switch (design) {
    case FontDesign::serif:
        return {"Noto Serif", w, false};
    case FontDesign::monospaced:
        // This family has regular and bold faces only, so the weight is split at 600: 500 draws as
        // 400, 600 as 700.
        return {"DejaVu Sans Mono", w >= 600 ? 700 : 400, false};
    case FontDesign::rounded:
        return roundedFace(w);
    // Leaves the switch for the return below it, which also covers a value outside the
    // enumeration.
    case FontDesign::standard:
        break;
    }
    return {"Inter", w, false};
}

const std::string& FontRegistry::symbolFamily() {
    static const std::string family = "Material Icons";
    return family;
}

bool FontRegistry::isInstalled(const FontFace& face) {
    // Must come before the query: the null configuration passed to FcFontList means fontconfig's
    // current one, which this call may replace.
    FontConfiguration::install();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family.c_str()));
    // A listed pattern carries only the properties named here, so one that the loop reads has to
    // be in this set.
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_VARIABLE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    // A face of the family at this weight (within half a step) and slant, or a variable face
    // that covers every weight; anything else Pango would fake or replace.
    const double wanted = FcWeightFromOpenTypeDouble(face.weight);
    // Fontconfig's weight scale is uneven, so the tolerance is half the smaller gap to a
    // neighbouring step. For 500, wanted is 100 and the neighbours are 80 (400) and 180 (600): the
    // tolerance is 10, and a regular face at 80 is refused.
    const double nextStep = FcWeightFromOpenTypeDouble(std::min(face.weight + 100, 1000));
    const double previousStep = FcWeightFromOpenTypeDouble(std::max(face.weight - 100, 1));
    bool found = false;
    for (int i = 0; set && i < set->nfont && !found; ++i) {
        FcPattern* font = set->fonts[i];
        int slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(font, FC_SLANT, 0, &slant);
        // Roman is assumed when the font states no slant, and an oblique face counts as italic.
        if ((slant != FC_SLANT_ROMAN) != face.italic) {
            continue;
        }
        FcBool variable = FcFalse;
        FcPatternGetBool(font, FC_VARIABLE, 0, &variable);
        double weight = 0;
        if (variable || FcPatternGetDouble(font, FC_WEIGHT, 0, &weight) != FcResultMatch) {
            int whole = 0;
            if (variable || FcPatternGetInteger(font, FC_WEIGHT, 0, &whole) != FcResultMatch) {
                // A variable face is accepted without comparing weights, and the loop condition
                // then ends the search. A static face with no readable weight is passed over.
                found = variable;
                continue;
            }
            weight = whole;
        }
        found = std::abs(weight - wanted) <= std::min(nextStep - wanted, wanted - previousStep) / 2 + 1e-6;
    }
    if (set) {
        // Destroys the listed patterns too, so nothing taken from them may be used past this
        // point.
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

Font Font::system(double size, FontWeight weight, FontDesign design) {
    return {FontRegistry::systemFace(weight, design), size};
}

Font Font::named(const std::string& postScriptName, double size) {
    if (auto face = FontRegistry::face(postScriptName)) {
        return {*face, size};
    }
    static std::mutex mutex;
    static std::set<std::string> reported;
    {
        // A separate lock from the table's, which face() has already released. insert() reports
        // true only the first time, so a name asked for on each frame is logged once.
        std::lock_guard lock(mutex);
        if (reported.insert(postScriptName).second) {
            Logger("host", "graphics")
                .error("no face is mapped for the font \"" + postScriptName +
                       "\"; the system font stands in");
        }
    }
    return system(size);
}

Font Font::withWeight(FontWeight weight) const {
    Font out = *this;
    out.face.weight = static_cast<int>(weight);
    return out;
}

Font Font::italic() const {
    Font out = *this;
    out.face.italic = true;
    return out;
}

} // namespace host
