#include "host/graphics/FontRegistry.hpp"

#include "host/log/Log.hpp"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <set>

namespace host {

namespace detail {
void keepRasterLeakSuppressions();
}

namespace {

std::mutex& tableMutex() {
    static std::mutex mutex;
    return mutex;
}

// PostScript names used by the interface, mapped onto installed faces. Caveat (a handwriting
// face) is not packaged by Debian: its names use Noto Serif italic until a Caveat file ships.
// Helvetica Neue and Courier New map onto their metric-compatible Liberation faces.
std::map<std::string, FontFace>& table() {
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
        {"Caveat-Regular", {"Noto Serif", 400, true}},
        {"Caveat-Medium", {"Noto Serif", 500, true}},
        {"CaveatRoman-Bold", {"Noto Serif", 700, true}},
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

} // namespace

std::optional<FontFace> FontRegistry::face(const std::string& postScriptName) {
    std::lock_guard lock(tableMutex());
    auto it = table().find(postScriptName);
    if (it == table().end()) {
        return std::nullopt;
    }
    return it->second;
}

void FontRegistry::registerFace(const std::string& postScriptName, const FontFace& face) {
    std::lock_guard lock(tableMutex());
    table()[postScriptName] = face;
}

std::vector<std::string> FontRegistry::postScriptNames() {
    std::lock_guard lock(tableMutex());
    std::vector<std::string> out;
    for (const auto& [name, face] : table()) {
        out.push_back(name);
    }
    return out;
}

FontFace FontRegistry::systemFace(FontWeight weight, FontDesign design) {
    int w = static_cast<int>(weight);
    switch (design) {
    case FontDesign::serif: return {"Noto Serif", w, false};
    case FontDesign::monospaced: return {"DejaVu Sans Mono", w >= 600 ? 700 : 400, false};
    // No rounded family is packaged with a full set of weights: Inter stands in.
    case FontDesign::rounded:
    case FontDesign::standard: break;
    }
    return {"Inter", w, false};
}

const std::string& FontRegistry::symbolFamily() {
    static const std::string family = "Material Icons";
    return family;
}

bool FontRegistry::isInstalled(const FontFace& face) {
    detail::keepRasterLeakSuppressions();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.family.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    bool found = set && set->nfont > 0;
    if (set) {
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
        std::lock_guard lock(mutex);
        if (reported.insert(postScriptName).second) {
            Logger("host", "graphics").error("no face is mapped for the font \"" + postScriptName +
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
