#pragma once

#include "host/graphics/Font.hpp"
#include "host/graphics/TextLayout.hpp"
#include "host/ui/Style.hpp"
#include "host/ui/View.hpp"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

namespace host::ui {

enum class SizeClass { compact, regular };
enum class Orientation { portrait, landscape };

// What a button style draws from.
struct ButtonConfiguration {
    View label;
    bool isPressed = false;
    bool isEnabled = true;
    bool isFocused = false;
    bool isDefault = false;
    bool isHovered = false; // the pointer rests over the button (mouse, without a button held)
};
using ButtonStyle = std::function<View(const ButtonConfiguration&)>;

struct ToggleConfiguration {
    View label;
    Binding<bool> isOn;
    bool isEnabled = true;
    bool isFocused = false;
};
using ToggleStyle = std::function<View(const ToggleConfiguration&)>;

// A custom environment value: a name for diagnostics and the value seen where none was set.
//     inline const EnvironmentKey<bool> isCompactMenu{"isCompactMenu", false};
//     view.environment(isCompactMenu, true);  ...  ctx.environment().get(isCompactMenu)
template <class T> struct EnvironmentKey {
    const char* name;
    T defaultValue;
};

// Values a view inherits from the views around it.
struct EnvironmentValues {
    host::Font font = host::Font::system(17);
    ShapeStyle foreground = Rgba::black();
    TextAlignment multilineTextAlignment = TextAlignment::leading;
    int lineLimit = 0;
    double minimumScaleFactor = 1;
    bool uppercase = false;
    // Text attributes inherited by every text inside (a text's own setting wins).
    double kerning = 0;
    bool underline = false;
    std::optional<FontWeight> fontWeight; // overrides the weight of the font in effect
    bool isEnabled = true;
    WritingDirection layoutDirection = WritingDirection::leftToRight;
    std::optional<SizeClass> horizontalSizeClass = SizeClass::regular;
    std::optional<SizeClass> verticalSizeClass = SizeClass::regular;
    Orientation orientation = Orientation::landscape;
    Size windowSize;
    double pixelScale = 1;
    std::string localeIdentifier = "en";
    ButtonStyle buttonStyle;      // none: the plain style
    ToggleStyle toggleStyle;      // none: a switch
    bool isDefaultAction = false; // inside a view marked defaultAction()
    // Closes the sheet or page this view is presented in (nothing outside one).
    std::function<void()> dismiss;

    template <class T> T get(const EnvironmentKey<T>& key) const {
        auto it = custom_.find(&key);
        if (it == custom_.end()) {
            return key.defaultValue;
        }
        return std::any_cast<T>(it->second);
    }
    template <class T> void set(const EnvironmentKey<T>& key, T value) { custom_[&key] = std::move(value); }

    void setObject(const std::type_info& type, std::shared_ptr<void> object) {
        objects_[type] = std::move(object);
    }
    std::shared_ptr<void> object(const std::type_info& type) const {
        auto it = objects_.find(type);
        return it == objects_.end() ? nullptr : it->second;
    }

private:
    std::map<const void*, std::any> custom_;
    std::map<std::type_index, std::shared_ptr<void>> objects_;
};

using EnvironmentPtr = std::shared_ptr<const EnvironmentValues>;

} // namespace host::ui
