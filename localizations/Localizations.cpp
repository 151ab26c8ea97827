/*
 * Builds the string tables from their bundle and installs a localizer over them for QFString.
 */
#include "localizations/Localizations.hpp"

#include "host/log/Log.hpp"
#include "host/storage/ResourceBundle.hpp"
#include "localizations/SystemLocalizer.hpp"

namespace loc {

std::shared_ptr<const StringTables> installLocalizations() {
    std::shared_ptr<const StringTables> tables;
    if (auto bundle = host::ResourceBundle::named(localizationsBundleName)) {
        tables = std::make_shared<StringTables>(bundle->path());
    } else {
        host::Logger("com.playden.app", "localization")
            .error("unable to find bundle named " + std::string(localizationsBundleName));
    }
    // Also reached with null tables: the localizer then finds no texts but still formats numbers
    // and durations.
    platform::installQFStringLocalizer(std::make_shared<SystemLocalizer>(tables));
    return tables;
}

} // namespace loc
