#pragma once

#include "localizations/StringTables.hpp"

#include <memory>

namespace loc {

// The name of the bundle that holds the string tables.
inline constexpr std::string_view localizationsBundleName = "Localizations_Localizations";

// Locates the string tables' bundle and installs the localizer that resolves every QFString
// from it. Called once at start-up; calling it again re-reads the tables. Without the bundle the
// failure is logged and texts show as their bracketed keys. Returns the tables it installed.
std::shared_ptr<const StringTables> installLocalizations();

} // namespace loc
