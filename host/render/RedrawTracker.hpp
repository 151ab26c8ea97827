#pragma once

#include "host/render/DrawList.hpp"
#include "host/render/FrameRects.hpp"
#include "host/scene/TextureResource.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace host {

// A texture as a drawing used it: which resource (held weakly, so that a released texture is
// freed and a new one at the same address is still told apart) and which of its contents.
struct TextureUse {
    std::weak_ptr<TextureResource> resource;
    const void* address = nullptr; // for hashing only
    std::uint64_t generation = 0;

    static TextureUse of(const std::shared_ptr<TextureResource>& texture);
    bool operator==(const TextureUse& other) const;
};

// Everything outside its parts that decides a view's pixels: where it lies, the camera, the
// background and the light. Any change redraws the whole view.
struct ViewLook {
    PixelRect viewport;
    Mat4 view{1.0f};
    Mat4 projection{1.0f};
    std::uint64_t settings = 0;       // background kind and colour, light, shader sources
    std::vector<TextureUse> textures; // the sky drawn and the sky that lights

    bool operator==(const ViewLook& other) const;
};

// The pixels of a frame to draw again: a few rectangles. Rectangles that meet, or that would
// cost little more together than apart, are merged; past a handful the cheapest pair merges.
class Damage : public FrameRects {
public:
    static constexpr std::size_t maxRects = 6;

    void add(const PixelRect& rect);
    void add(const Damage& other);
    // Only the parts inside the rectangle.
    Damage within(const PixelRect& clip) const;
};

// How the parts of a drawn part list may change from frame to frame.
struct PartBehaviour {
    bool animated = false;  // its shaders read the time: it changes every frame
    bool unbounded = false; // its pixels cannot be told from its bounds (moved on the GPU)
    // How far its vertex function may move a vertex, in the model's own units: the part's
    // bounds grow by this much on every side.
    float reach = 0.0f;
};

// Remembers what one view drew in the last frame and tells which part of the view the next
// frame has to draw again: where parts moved from and to, appeared, vanished or changed their
// material or textures, and where parts that animate with time lie. Unchanged pixels stay in
// the frame's colour and depth buffers, so a frame in which one piece moves costs the pixels
// around that piece, not the whole table. Pure CPU work, kept apart from GL.
class RedrawTracker {
public:
    using Classifier = std::function<PartBehaviour(const Material&)>;

    // The part of `look.viewport` (frame pixels, rows downwards) to draw again; empty when the
    // view would look exactly as before. Parts that animate with time count as changed only
    // when `animate`. Remembers this frame for the next.
    Damage update(const ViewLook& look, const DrawList& list, bool animate, const Classifier& classify);
    // The pixels each item of the last updated list may cover, in the list's order (the whole
    // viewport where that cannot be told).
    const std::vector<PixelRect>& itemRects() const { return itemRects_; }
    // Of the last update's pixels, those that changed in what was drawn (the whole viewport
    // for a new look), leaving out parts drawn again only because they animate with time.
    std::size_t changedArea() const { return changedArea_; }
    // The last updated list holds parts that animate with time.
    bool hasAnimatedParts() const { return hasAnimatedParts_; }
    // The next update draws the whole view.
    void forget();

private:
    struct PartRecord {
        std::weak_ptr<const MeshResource> mesh;
        const void* meshAddress = nullptr;
        std::size_t part = 0;
        int pass = 0;
        Mat4 model{1.0f};
        std::uint64_t material = 0;
        std::vector<TextureUse> textures;
        std::uint64_t skin = 0;
        bool animated = false;
        PixelRect screen;
        std::uint64_t hash = 0;

        bool drawsTheSameAs(const PartRecord& other) const;
    };

    bool remembered_ = false;
    ViewLook look_;
    std::vector<PartRecord> parts_;
    std::vector<PixelRect> itemRects_;
    std::size_t changedArea_ = 0;
    bool hasAnimatedParts_ = false;
};

} // namespace host
