/*
 * Shows a single line of text, or nothing, depending on a flag taken from the database, which the
 * component keeps as state for as long as it lives.
 */
#include "uicomponents/menus/UnrecordedResultNotice.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"

#include <memory>

namespace ui {

using namespace host::ui;

View UnrecordedResultNotice(const platform::AppDatabase& database) {
    return Component("UnrecordedResultNotice", [database](Context& ctx) {
        // Taking the notice uses it up, so the call sits in the state object's factory; later
        // builds read the stored bool instead of asking the database again.
        const auto told = ctx.stateObject<bool>(
            [&database] { return std::make_shared<bool>(database.takeUnrecordedResult()); });
        if (!*told)
            return EmptyView();
        return textStyle(QFText(loc::QFString::Menu::Stats::ResultNotRecorded()), TextStyle::body)
            .multilineTextAlignment(host::TextAlignment::center)
            .padding(Edges::horizontal(), 20)
            .padding(Edges::vertical(), 10)
            .accessibilityIdentifier("statistics.resultNotRecorded");
    });
}

} // namespace ui
