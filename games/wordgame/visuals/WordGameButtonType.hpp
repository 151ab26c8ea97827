#pragma once

namespace wordgame {

// The typewriter's four function keys. Each key's root carries its type as a component, so that
// a touched entity tells what it is without a lookup.
enum class WordGameButtonType { submit, shuffle, erase, hint };

} // namespace wordgame
