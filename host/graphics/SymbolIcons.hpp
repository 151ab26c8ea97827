#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// Symbol icons by their system symbol names ("person.fill", "chevron.down", "xmark"), drawn
// from the Material Design icon font. One table maps each name onto its glyph.
class SymbolIcons {
public:
    // The glyph's code point, or nothing for a name the table does not know.
    static std::optional<char32_t> codePoint(const std::string& systemName);
    // The glyph as UTF-8 text to lay out in FontRegistry::symbolFamily().
    static std::optional<std::string> glyphText(const std::string& systemName);
    static std::vector<std::string> names();
    static void registerSymbol(const std::string& systemName, char32_t materialCodePoint);
};

} // namespace host
