#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// n copies of the text. A negative count is a caller's programming error and stops the program.
std::vector<std::string> repeatedText(std::string_view text, std::int64_t count);

// Each non-empty line of the text prefixed with n spaces, joined with single line feeds (no
// trailing one). Empty lines are dropped. A negative count stops the program.
std::string indented(std::int64_t count, std::string_view text);

// The user-perceived characters (grapheme clusters) of UTF-8 text.
std::vector<std::string> userPerceivedCharacters(std::string_view text);
std::size_t userPerceivedLength(std::string_view text);

// The n-th user-perceived character, counting from 0. An offset outside the text is a caller's
// programming error and stops the program.
std::string characterAtOffset(std::string_view text, std::int64_t offset);

} // namespace platform
