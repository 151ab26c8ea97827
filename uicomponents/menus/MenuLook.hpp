#pragma once

#include "platform/foundation/QFString.hpp"
#include "uicomponents/ButtonStyles.hpp"

#include "host/ui/UI.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The look shared by the menus, options and news, over the interface kit: the brown card, the
// kit's text styles and wide buttons, a slider and a segmented picker.
namespace ui::menulook {

namespace hu = host::ui;

// The resolved text of a string-table key, as shown now.
inline std::string tr(const platform::QFString& text) {
    return text.description();
}

host::Rgba cardColor(); // sRGB 80, 65, 56
host::Rgba cream();     // sRGB 245, 236, 218
host::Rgba darkBrown(); // sRGB 50, 28, 1
host::Rgba paleYellow();
host::Rgba darkGold();

hu::View Heading(const std::string& text);  // a page title, serif, centred
hu::View Subtitle(const std::string& text); // a section heading
hu::View BodyText(const std::string& text); // light body text, wrapping, centred

enum class MenuButtonRole { primary, secondary, destructive };
// A wide button in the kit's style for its role (or in a colour of its own), the title upper-cased,
// at most 420 points wide.
hu::View MenuButton(const std::string& title, std::function<void()> action, MenuButtonRole role,
                    const std::string& identifier = {});
hu::View MenuButton(const std::string& title, std::function<void()> action, host::Rgba color,
                    const std::string& identifier = {});
hu::View MenuButton(const std::string& title, std::function<void()> action, EmberwickButtonStyle style,
                    const std::string& identifier = {});
// Primary, or secondary when `primary` is false.
hu::View MenuButton(const std::string& title, std::function<void()> action, bool primary = true,
                    const std::string& identifier = {});
// A round icon button with a symbol name ("xmark", "chevron.left").
hu::View RoundIconButton(const std::string& symbol, std::function<void()> action,
                         const std::string& identifier = {});

// The menu card: a title bar with an optional back chevron and a close button, the content
// below it, on the brown card. Escape runs `onBack` when given, else `onClose`.
hu::View MenuCard(const std::string& title, hu::View content, std::function<void()> onClose,
                  std::function<void()> onBack = nullptr);

// Options side by side: the chosen one filled white at 0.8 with dark text, the others outlined
// in white at 0.3. A tap writes the selection when it differs. With no selection yet (-1) the
// option `shownWhenUnset` is drawn as chosen (what is in effect until the player picks), and a
// tap on it still writes it; with -1 there every option is outlined. With `segmentWidth` every
// option's title stands centred in exactly that width, shrinking to fit, whatever its length.
hu::View SegmentedPicker(const std::vector<std::string>& titles, hu::Binding<int> selection, bool disabled,
                         const std::string& identifier, int shownWhenUnset = -1,
                         std::optional<double> segmentWidth = std::nullopt);

} // namespace ui::menulook
