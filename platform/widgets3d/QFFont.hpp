#pragma once

#include "host/graphics/Font.hpp"

#include <memory>
#include <string>
#include <variant>

namespace platform {

// The font roles of 3D text. Three roles carry their own size; the others have a fixed size.
struct QFFontType {
    enum class Role {
        helveticaNeueu_Medium_NormalSize,
        newYorkSmall_Regular_NormalSize,
        newYorkSmall_Medium_NormalSize,
        newYorkSmall_Medium_CustomSize,
        newYorkSmall_Heavy_NormalSize,
        newYorkSmall_Medium_SmallSize,
        sfProRounded_Regular_LargeSize,
        sfProRounded_Regular_NormalSize,
        sfProRounded_Semibold_NormalSize,
        sfProRounded_Semibold_ExtraLargeSize,
        sfProRounded_Medium_LargeSize,
        sfProRounded_Medium_NormalSize,
        sfProRounded_Heavy_NormalSize,
        sfProRounded_Medium_SmallSize,
        caveat_Regular_NormalSize,
        caveat_Regular_CustomSize,
        caveat_Bold_NormalSize,
        caveat_Bold_CustomSize,
        notoSerif_Regular_NormalSize,
        notoSerif_Bold_NormalSize,
        courier_Regular_NormalSize,
        courier_Bold_NormalSize,
    };
    Role role = Role::sfProRounded_Regular_NormalSize;
    // Only the three custom-size roles use it; it stays 0 for the others so that equality
    // compares sizes of sized roles only.
    double customSize = 0;

    QFFontType(Role role = Role::sfProRounded_Regular_NormalSize) : role(role) {}
    static QFFontType newYorkSmall_Medium_CustomSize(double size) {
        return {Role::newYorkSmall_Medium_CustomSize, size};
    }
    static QFFontType caveat_Regular_CustomSize(double size) {
        return {Role::caveat_Regular_CustomSize, size};
    }
    static QFFontType caveat_Bold_CustomSize(double size) { return {Role::caveat_Bold_CustomSize, size}; }
    bool operator==(const QFFontType&) const = default;

private:
    QFFontType(Role role, double size) : role(role), customSize(size) {}
};

// The base sizes; the rounded and Courier roles are larger for Arabic.
struct QFFontSizes {
    double helveticaNeue_NormalSize = 130;
    double newYorkSmall_NormalSize = 130;
    double newYorkSmall_SmallSize = 125;
    double sfPro_NormalSize = 130;
    double sfPro_LargeSize = 140;
    static QFFontSizes forLanguage(const std::string& languageCode);
};

// One shared instance per distinct font (face and size); roles that resolve to the same font
// share it. Main loop only.
class QFFont {
public:
    struct FontInfo {
        struct system {
            double size;
            host::FontWeight weight;
            bool operator==(const system&) const = default;
        };
        struct systemWithDesign {
            double size;
            host::FontWeight weight;
            host::FontDesign design;
            bool operator==(const systemWithDesign&) const = default;
        };
        struct named {
            std::string postScriptName;
            double size;
            bool operator==(const named&) const = default;
        };
        std::variant<system, systemWithDesign, named> value;
        bool operator==(const FontInfo&) const = default;
        std::string cacheKey() const;
    };

    // The shared font of a role; the language is read anew on every call. A named face the
    // font table does not know ends the program ("Failed to load font: ...").
    static std::shared_ptr<const QFFont> forType(const QFFontType& type);
    // The role's font info for a language (what forType resolves).
    static FontInfo infoFor(const QFFontType& type, const std::string& languageCode);

    QFFontType fontType;
    FontInfo fontInfo;
    host::Font font;
    float fontSize = 0;
};

} // namespace platform
