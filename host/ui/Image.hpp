#pragma once

#include "host/graphics/ImageSurface.hpp"
#include "host/ui/View.hpp"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace host::ui {

// A bitmap and how many pixels it has per point (2 for "@2x" art).
struct CatalogImage {
    ImageSurface image;
    double scale = 1;
};

// Bundle images by catalogue name ("RoundButtons/Back"): "<name>.png" (or "<name>@2x.png") in the
// main bundle, or what the application's resolver (its asset catalogue) says. Kept while screens
// draw them (CatalogImagesDrawn.hpp); a missing image is logged once.
class ImageCatalog {
public:
    using Resolver = std::function<std::optional<CatalogImage>(const std::string& name)>;
    static void setResolver(Resolver resolver);
    static std::optional<CatalogImage> image(const std::string& name);
    static void clearCache();
};

// An image view: a bundle image, a bitmap or a symbol icon. Not resizable, it has its natural
// size (a symbol: the font's size); resizable, it takes the size offered (combine with
// aspectRatio / scaledToFit). A template image is drawn in the foreground style.
class Image : public View {
public:
    static Image named(std::string catalogName);
    static Image bitmap(ImageSurface image, double scale = 1);
    static Image symbol(std::string systemName);

    Image resizable() const;
    Image renderingTemplate(bool isTemplate = true) const;
    Image interpolationNearest() const;

    struct Named {
        std::string name;
        bool operator==(const Named&) const = default;
    };
    struct Bitmap {
        ImageSurface image;
        double scale = 1;
    };
    struct Symbol {
        std::string name;
        bool operator==(const Symbol&) const = default;
    };
    std::variant<Named, Bitmap, Symbol> source;
    bool isResizable = false;
    bool isTemplate = false;
    bool nearest = false;

private:
    Image& refreshed();
};

} // namespace host::ui
