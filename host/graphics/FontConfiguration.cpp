/*
 * Points fontconfig at the application's own configuration file and answers queries about the
 * fonts it provides. Both queries call install first, which does the work once per process and
 * remembers the outcome. If that fails, they still run, against whatever configuration fontconfig
 * falls back to.
 */
#include "host/graphics/FontConfiguration.hpp"

#include "host/log/Log.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace host {

namespace detail {
void keepRasterLeakSuppressions();
}

namespace {

bool installOnce() {
    const std::filesystem::path path = FontConfiguration::file();
    const Logger logger("host", "graphics");
    // With an error code passed in, a path that cannot be examined counts as missing instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        logger.error("the font configuration " + path.string() +
                     " is missing (scripts/setup writes it): text takes the machine's fonts");
        return false;
    }
    FcConfig* config = FcConfigCreate();
    // The steps run in order and stop at the first failure. The new configuration becomes current
    // last, so a failed load leaves the previous one in place.
    if (!config || !FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(path.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config) || !FcConfigSetCurrent(config)) {
        logger.error("the font configuration " + path.string() +
                     " cannot be read: text takes the machine's fonts");
        if (config)
            FcConfigDestroy(config);
        return false;
    }
    // The current configuration holds its own reference.
    FcConfigDestroy(config);
    return true;
}

} // namespace

std::filesystem::path FontConfiguration::file() {
    // An empty variable counts as unset.
    if (const char* own = std::getenv("PLAYDEN_FONTCONFIG"); own && *own)
        return own;
    return "/usr/local/share/playden/fonts/fonts.conf";
}

bool FontConfiguration::install() {
    detail::keepRasterLeakSuppressions();
    static std::once_flag once;
    static bool installed = false;
    // Concurrent first callers wait here until the one run has finished. A failure is remembered
    // too and not tried again.
    std::call_once(once, [] { installed = installOnce(); });
    return installed;
}

std::vector<std::string> FontConfiguration::fontFiles() {
    install();
    std::vector<std::string> files;
    // The set belongs to the current configuration, so it is not freed here.
    FcFontSet* set = FcConfigGetFonts(nullptr, FcSetSystem);
    for (int i = 0; set && i < set->nfont; ++i) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.emplace_back(reinterpret_cast<const char*>(file));
    }
    // One file can hold several faces and so be listed more than once. Sorting brings the repeats
    // together, since unique removes only neighbours.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

// Finds the closest match to the request that contains the character, which may come from another
// family. The result stays empty when no font has it.
FontConfiguration::Resolved FontConfiguration::resolve(const std::string& family, int weight, bool italic,
                                                       char32_t character) {
    install();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Fontconfig has its own weight scale: 400 becomes 80 and 700 becomes 200.
    FcPatternAddDouble(pattern, FC_WEIGHT, FcWeightFromOpenTypeDouble(weight));
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Both substitutions must precede the sort, which expects a pattern with the configuration's
    // rules and defaults filled in.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    Resolved resolved;
    for (int i = 0; sorted && i < sorted->nfont && resolved.file.empty(); ++i) {
        FcPattern* font = sorted->fonts[i];
        FcCharSet* characters = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) != FcResultMatch ||
            !FcCharSetHasChar(characters, character) ||
            FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        resolved.file = reinterpret_cast<const char*>(file);
        FcChar8* name = nullptr;
        // A font may carry several family names, for instance in different languages; the loop
        // collects them until an index has no match. The strings are copied because they belong to
        // the set destroyed below.
        for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &name) == FcResultMatch; ++n)
            resolved.families.emplace_back(reinterpret_cast<const char*>(name));
    }
    if (sorted)
        FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return resolved;
}

} // namespace host
