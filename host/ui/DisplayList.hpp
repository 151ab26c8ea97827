#pragma once

#include "host/graphics/Canvas.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/Paint.hpp"
#include "host/graphics/Path.hpp"
#include "host/graphics/TextLayout.hpp"

#include <memory>
#include <variant>
#include <vector>

namespace host::ui {

class SceneViewport;

// One frame's drawing as a list of comparable operations. Two frames' lists are compared to
// find the rectangles that changed; only those are drawn again.
namespace draw {
struct Fill {
    Path path;
    host::Paint paint;
    FillRule rule = FillRule::nonZero;
    bool operator==(const Fill&) const = default;
};
struct Stroke {
    Path path;
    host::Paint paint;
    StrokeStyle style;
    bool operator==(const Stroke&) const = default;
};
struct Text {
    AttributedText text;
    TextLayoutOptions options;
    Point origin;
    host::Paint paint;
    std::shared_ptr<const TextLayout> layout; // the laid-out form of text + options
    bool operator==(const Text& o) const {
        return text == o.text && options == o.options && origin == o.origin && paint == o.paint;
    }
};
struct Image {
    ImageSurface image;
    Rect dest;
    double opacity = 1;
    std::optional<Rgba> tint;
    bool templateTint = false;
    bool operator==(const Image& o) const {
        return image.native() == o.image.native() && dest == o.dest && opacity == o.opacity &&
               tint == o.tint && templateTint == o.templateTint;
    }
};
struct Symbol {
    std::string name;
    Rect box;
    double pointSize = 17;
    host::Paint paint;
    bool operator==(const Symbol&) const = default;
};
// Groups: everything up to the matching Pop is drawn inside.
struct PushTransform {
    AffineTransform transform; // applied on top of the current one
    bool operator==(const PushTransform&) const = default;
};
struct PushClip {
    Path path;
    bool antialias = true;
    bool operator==(const PushClip&) const = default;
};
struct PushLayer {
    double opacity = 1;
    double blurRadius = 0;
    std::vector<Shadow> shadows{};
    bool hasMask = false; // a MaskBegin separates content from mask
    std::optional<Rgba> multiply{};
    bool operator==(const PushLayer&) const = default;
};
struct MaskBegin {
    bool operator==(const MaskBegin&) const = default;
};
struct Pop {
    bool operator==(const Pop&) const = default;
};
using Op =
    std::variant<Fill, Stroke, Text, Image, Symbol, PushTransform, PushClip, PushLayer, MaskBegin, Pop>;
} // namespace draw

struct DisplayItem {
    draw::Op op;
    Rect bounds; // window points covered by the item (a group: by everything in it)
    bool operator==(const DisplayItem&) const = default;
};

// Builds a display list, tracking the current transform and clip so that bounds are in window points.
class DisplayListBuilder {
public:
    void fill(const Path& path, const host::Paint& paint, FillRule rule = FillRule::nonZero);
    void stroke(const Path& path, const host::Paint& paint, const StrokeStyle& style);
    void text(std::shared_ptr<const TextLayout> layout, const AttributedText& text,
              const TextLayoutOptions& options, Point origin, const host::Paint& paint);
    void image(const ImageSurface& image, const Rect& dest, double opacity, std::optional<Rgba> tint,
               bool templateTint);
    void symbol(const std::string& name, const Rect& box, double pointSize, const host::Paint& paint);

    void pushTransform(const AffineTransform& transform);
    void pushClip(const Path& path, bool antialias = true);
    void pushLayer(const draw::PushLayer& layer);
    void beginMask();
    void pop();

    const AffineTransform& transform() const { return transforms_.back(); }
    std::vector<DisplayItem> take();

private:
    void leaf(draw::Op op, Rect localBounds);
    std::vector<DisplayItem> items_;
    std::vector<AffineTransform> transforms_{AffineTransform{}};
    std::vector<Rect> clips_{Rect{-1e9, -1e9, 2e9, 2e9}};
    std::vector<std::size_t> open_; // indices of open groups
};

// The rectangles (window points) where two frames' lists differ.
std::vector<Rect> changedRegions(const std::vector<DisplayItem>& before,
                                 const std::vector<DisplayItem>& after);

// Draws the items that meet `region` (window points), after clearing it.
void replay(const std::vector<DisplayItem>& items, Canvas& canvas, const Rect& region);

} // namespace host::ui
