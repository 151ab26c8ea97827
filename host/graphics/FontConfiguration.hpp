#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host {

// The faces text is drawn with: fontconfig's configuration holding only the faces Playden
// installs (scripts/setup writes it), so that text, and the face that draws a character the
// named face lacks, are the same whatever other font packages the machine has. Without that
// file the machine's own configuration stays, with one error line.
struct FontConfiguration {
    // PLAYDEN_FONTCONFIG when set, else where scripts/setup writes it.
    static std::filesystem::path file();
    // Makes the project's configuration fontconfig's current one, once a process, before Pango
    // opens its first font; true when the project's configuration is in use.
    static bool install();
    // The font files of the configuration in use, sorted.
    static std::vector<std::string> fontFiles();
    // The face that draws a character in a family at a weight and slant, as the configuration
    // in use resolves it (the first of its sorted faces that has the character, as Pango takes
    // it); an empty file when none has it.
    struct Resolved {
        std::string file;
        std::vector<std::string> families; // the face's family names
    };
    static Resolved resolve(const std::string& family, int weight, bool italic, char32_t character = U'A');
};

} // namespace host
