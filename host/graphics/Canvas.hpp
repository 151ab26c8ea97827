#pragma once

#include "host/graphics/Geometry.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/Paint.hpp"
#include "host/graphics/Path.hpp"
#include "host/graphics/TextLayout.hpp"

#include <optional>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace host {

// Content drawn between Canvas::beginLayer and Canvas::endLayer, ready to be composited.
class Layer {
public:
    Layer() = default;
    ~Layer();
    Layer(const Layer&) = delete;
    Layer& operator=(const Layer&) = delete;
    Layer(Layer&& other) noexcept;
    Layer& operator=(Layer&& other) noexcept;
    bool isValid() const { return pattern_ != nullptr; }

private:
    friend class Canvas;
    explicit Layer(cairo_pattern_t* pattern) : pattern_(pattern) {}
    cairo_pattern_t* pattern_ = nullptr;
};

// How a layer is put onto what lies below it.
struct LayerEffects {
    double opacity = 1;
    double blurRadius = 0;         // points
    std::vector<Shadow> shadows{}; // drawn first, in order; each is the layer's alpha blurred
    const Layer* mask = nullptr;   // the mask layer's alpha multiplies the content
    // Each colour channel of the content times this colour's (a colour multiply; alpha kept).
    std::optional<Rgba> multiply{};
};

enum class ImageScaling { smooth, nearest };

// Draws into an ImageSurface in points: the surface's pixels are `pixelScale` times the user
// space. The drawing state (transform, clip) nests with save/restore.
class Canvas {
public:
    explicit Canvas(ImageSurface& target, double pixelScale = 1);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    double pixelScale() const { return pixelScale_; }
    ImageSurface& target() { return target_; }

    void save();
    void restore();
    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotate(double radians);
    void concat(const AffineTransform& t);
    // The map from the current user space to points of the surface.
    AffineTransform transform() const;
    void setTransform(const AffineTransform& t);

    void clip(const Path& path, FillRule rule = FillRule::nonZero, bool antialias = true);
    void clipRect(const Rect& rect);
    // Removes every clip (the surface's full area remains).
    void resetClip();
    // The clip's bounding box in user space.
    Rect clipBounds() const;

    // Makes the rectangle transparent.
    void clear(const Rect& rect);
    void fill(const Path& path, const Paint& paint, FillRule rule = FillRule::nonZero);
    void fillRect(const Rect& rect, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, const StrokeStyle& style);
    // The whole image scaled into `dest`; a tint recolours it (template images: the tint's
    // colour with the image's alpha) when `templateTint` is set, else multiplies.
    void drawImage(const ImageSurface& image, const Rect& dest, double opacity = 1,
                   const std::optional<Rgba>& tint = std::nullopt, bool templateTint = false,
                   ImageScaling scaling = ImageScaling::smooth);
    void drawText(const TextLayout& text, Point origin, const Paint& defaultPaint = Rgba::black());
    // A symbol icon (see SymbolIcons) centred in `box` at `pointSize`; false for an unknown name.
    bool drawSymbol(const std::string& systemName, const Rect& box, double pointSize, const Paint& paint);

    // Starts drawing into an offscreen layer covering `bounds` (user space). Clips outside the
    // bounds are lifted while the layer is drawn, so blurs and shadows see the whole content.
    void beginLayer(const Rect& bounds);
    Layer endLayer();
    // Puts a layer down with its effects (shadows first, then the content).
    void composite(const Layer& layer, const LayerEffects& effects);

    cairo_t* native() const { return cr_; }

private:
    ImageSurface target_;
    double pixelScale_;
    cairo_t* cr_;
};

} // namespace host
