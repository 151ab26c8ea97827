#include "host/ui/Image.hpp"

#include "host/ui/CatalogImagesDrawn.hpp"

#include "host/graphics/FontRegistry.hpp"
#include "host/graphics/SymbolIcons.hpp"
#include "host/log/Log.hpp"
#include "host/storage/ResourceBundle.hpp"
#include "host/ui/ModifierSupport.hpp"

#include <cairo.h>

#include <cstdint>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace host::ui {

namespace {

// Draw passes a picture nothing draws any more stays decoded, unless it is asked for again:
// long enough for a screen that fades out or changes pictures now and then.
constexpr std::uint64_t keptForDraws = 3;

struct CachedImage {
    std::optional<CatalogImage> image;     // nothing: missing, and logged once
    std::uint64_t askedAt = 0;             // the draw pass it was last asked for in
    std::optional<std::uint64_t> lastHeld; // the last draw pass a display list held it
};

// A picture being decoded: whoever else asks for it meanwhile waits for this one decoding.
using Decoding = std::shared_future<std::optional<CatalogImage>>;

struct Catalog {
    std::mutex mutex;
    ImageCatalog::Resolver resolver;
    std::uint64_t generation = 0; // a new resolver or a cleared cache: pictures decoded before are not kept
    std::map<std::string, CachedImage> cache;
    std::map<std::string, Decoding> decoding;
    std::uint64_t drawPass = 0;
};

Catalog& catalog() {
    static Catalog c;
    return c;
}

std::optional<CatalogImage> defaultResolve(const std::string& name) {
    if (!host::ResourceBundle::isSafeRelativeName(name)) {
        return std::nullopt;
    }
    host::ResourceBundle bundle = host::ResourceBundle::main();
    for (auto [suffix, scale] : {std::pair{"@2x", 2.0}, std::pair{"", 1.0}, std::pair{"@3x", 3.0}}) {
        if (auto path = bundle.url(name + suffix, "png")) {
            if (auto image = ImageSurface::loadPng(*path)) {
                return CatalogImage{std::move(*image), scale};
            }
        }
    }
    return std::nullopt;
}

// Whether the catalogue lets go of a picture after draw pass `pass`; notes the passes a display
// list holds it in.
bool released(CachedImage& cached, std::uint64_t pass) {
    if (!cached.image || !cached.image->image.isValid())
        return false;
    // Display lists share the decoded pixels: a picture on screen has more than our reference.
    if (cairo_surface_get_reference_count(cached.image->image.native()) > 1) {
        cached.lastHeld = pass;
        return false;
    }
    // Only pictures that were shown go: one decoded ahead for a screen still to come, or only
    // measured, waits for its screen.
    return cached.lastHeld && pass - *cached.lastHeld >= keptForDraws &&
           pass - cached.askedAt >= keptForDraws;
}

class ImageElement final : public detail::LeafElement<ImageElement, Image> {
    // The bitmap and its pixels per point, or nothing (symbols, missing images).
    std::optional<CatalogImage> bitmap() const {
        const Image& image = params();
        if (const auto* named = std::get_if<Image::Named>(&image.source)) {
            return ImageCatalog::image(named->name);
        }
        if (const auto* b = std::get_if<Image::Bitmap>(&image.source)) {
            return CatalogImage{b->image, b->scale > 0 ? b->scale : 1};
        }
        return std::nullopt;
    }
    const Image::Symbol* symbol() const { return std::get_if<Image::Symbol>(&params().source); }

    Size naturalSize() const {
        if (symbol()) {
            double size = environment().font.size * 1.2;
            return {size, size};
        }
        auto b = bitmap();
        if (!b || !b->image.isValid()) {
            return {};
        }
        return {b->image.width() / b->scale, b->image.height() / b->scale};
    }

    Size sizeThatFits(const ProposedSize& p) override {
        Size natural = naturalSize();
        if (!params().isResizable) {
            return natural;
        }
        return {p.width.value_or(natural.width), p.height.value_or(natural.height)};
    }

    void draw(DrawContext& ctx) override {
        Rect f = presentedFrame(ctx.now);
        const EnvironmentValues& env = environment();
        if (const Image::Symbol* s = symbol()) {
            double pointSize = params().isResizable ? std::min(f.width, f.height) : env.font.size * 1.2;
            ctx.list.symbol(s->name, f, pointSize, resolve(env.foreground, f));
            return;
        }
        auto b = bitmap();
        if (!b || !b->image.isValid()) {
            return;
        }
        std::optional<Rgba> tint;
        if (params().isTemplate) {
            const Rgba* c = std::get_if<Rgba>(&env.foreground);
            tint = c ? *c : Rgba::black();
        }
        ctx.list.image(b->image, f, 1, tint, params().isTemplate);
    }

    bool containsContent(Point p, double now) const override { return presentedFrame(now).contains(p); }
};

} // namespace

void ImageCatalog::setResolver(Resolver resolver) {
    std::lock_guard lock(catalog().mutex);
    catalog().resolver = std::move(resolver);
    ++catalog().generation;
    catalog().cache.clear();
    catalog().decoding.clear();
}

// Decoding happens outside the catalogue's lock: pictures asked for on several threads (the game
// list's, decoded ahead on the workers) decode side by side, and a lookup of a picture already
// decoded never waits for another one being decoded.
std::optional<CatalogImage> ImageCatalog::image(const std::string& name) {
    Catalog& c = catalog();
    std::unique_lock lock(c.mutex);
    if (auto it = c.cache.find(name); it != c.cache.end()) {
        it->second.askedAt = c.drawPass;
        return it->second.image;
    }
    if (auto it = c.decoding.find(name); it != c.decoding.end()) {
        const Decoding decoding = it->second;
        lock.unlock();
        return decoding.get();
    }
    std::promise<std::optional<CatalogImage>> promise;
    c.decoding.emplace(name, promise.get_future().share());
    const Resolver resolver = c.resolver;
    const std::uint64_t startedIn = c.generation;
    lock.unlock();

    const auto settle = [&](const std::optional<CatalogImage>* found) {
        std::lock_guard relock(c.mutex);
        if (startedIn != c.generation)
            return;
        if (found)
            c.cache[name] = CachedImage{*found, c.drawPass, std::nullopt};
        c.decoding.erase(name);
    };
    std::optional<CatalogImage> found;
    try {
        found = resolver ? resolver(name) : defaultResolve(name);
    } catch (...) {
        settle(nullptr); // the next to ask tries again
        promise.set_exception(std::current_exception());
        throw;
    }
    if (!found) {
        // Named as its catalogue names it, without the bundle's folder; the picture is drawn as
        // nothing and the program goes on.
        const std::size_t bundleEnd = name.find(".bundle/");
        const std::string assetName = bundleEnd == std::string::npos ? name : name.substr(bundleEnd + 8);
        host::Logger("host", "ui").error("Unable to load image asset named " + assetName + ".");
    }
    settle(&found);
    promise.set_value(found);
    return found;
}

void noteCatalogImagesDrawn() {
    Catalog& c = catalog();
    std::lock_guard lock(c.mutex);
    const std::uint64_t pass = ++c.drawPass;
    for (auto it = c.cache.begin(); it != c.cache.end();) {
        CachedImage& cached = it->second;
        it = released(cached, pass) ? c.cache.erase(it) : std::next(it);
    }
}

void ImageCatalog::clearCache() {
    std::lock_guard lock(catalog().mutex);
    catalog().cache.clear();
    ++catalog().generation; // what is being decoded now is not kept either
    catalog().decoding.clear();
}

Image Image::named(std::string catalogName) {
    Image i;
    i.source = Named{std::move(catalogName)};
    return i.refreshed();
}
Image Image::bitmap(ImageSurface image, double scale) {
    Image i;
    i.source = Bitmap{std::move(image), scale};
    return i.refreshed();
}
Image Image::symbol(std::string systemName) {
    Image i;
    i.source = Symbol{std::move(systemName)};
    return i.refreshed();
}
Image Image::resizable() const {
    Image i = *this;
    i.isResizable = true;
    return i.refreshed();
}
Image Image::renderingTemplate(bool isTemplate) const {
    Image i = *this;
    i.isTemplate = isTemplate;
    return i.refreshed();
}
Image Image::interpolationNearest() const {
    Image i = *this;
    i.nearest = true;
    return i.refreshed();
}
Image& Image::refreshed() {
    // The element keeps the image's description, not the view part.
    Image description = *this;
    static_cast<View&>(description) = View();
    static_cast<View&>(*this) = detail::leaf<ImageElement>(description);
    return *this;
}

} // namespace host::ui
