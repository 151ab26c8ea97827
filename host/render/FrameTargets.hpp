#pragma once

#include <cstdint>

namespace host {

// The framebuffers of one frame: the 3D scene in linear HDR (multisampled when asked, then
// resolved), the displayable frame (8-bit, sRGB-encoded), two half-size buffers for blurs, a
// third where glass panels keep their pictures blurred across from frame to frame and, when
// asked, a smaller scene buffer for views drawn at a reduced scale while they move.
// Reallocated when the frame size changes. Use with the GL context current.
//
// The scene buffers are made when a view first draws (`ensureScene`), not with the frame: a
// screen without a table (the game list) never uses them, and a software rasteriser fills
// every new buffer with zeros, page by page, which at 1280x800 is two thirds of the frame's
// memory and the longest single step before the first screen.
class FrameTargets {
public:
    struct Buffer {
        std::uint32_t framebuffer = 0;
        std::uint32_t texture = 0;      // colour, when not multisampled
        std::uint32_t colorStorage = 0; // multisampled colour
        std::uint32_t depth = 0;
    };

    FrameTargets() = default;
    ~FrameTargets();
    FrameTargets(const FrameTargets&) = delete;
    FrameTargets& operator=(const FrameTargets&) = delete;

    // False when the driver refuses the frame's buffers (the frame is then not drawn). The
    // scene buffers will be `sceneWidth` x `sceneHeight` (the frame's size unless the 3D layer
    // is drawn at a lower resolution than the frame); a change of any size releases them.
    bool resize(int width, int height, int samples, int sceneWidth, int sceneHeight);
    // The scene buffers (`scene`, `resolved`) of the current size, made on first use. They
    // hold nothing drawn yet when made, which is what a view drawn for the first time after
    // `resize` expects anyway, so `generation` does not count them. False when the driver
    // refuses them (views are then not drawn; the rest of the frame is).
    bool ensureScene();
    bool hasScene() const { return resolved_.framebuffer != 0; }
    // The reduced scene buffer (linear HDR with depth, one sample) of at least the given size,
    // and beside it the same picture ready to show (8-bit, sRGB-encoded), made on first use and
    // kept until the frame size changes. False when the driver refuses them.
    bool ensureReduced(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }
    int sceneWidth() const { return sceneWidth_; }
    int sceneHeight() const { return sceneHeight_; }
    // Counts allocations: the buffers' content is undefined after each.
    unsigned generation() const { return generation_; }
    const Buffer& scene() const { return samples_ > 1 ? multisampled_ : resolved_; }
    const Buffer& resolved() const { return resolved_; }
    const Buffer& output() const { return output_; }
    const Buffer& blur(int i) const { return blur_[i]; }
    // Half the frame's size, made on first use: each glass panel's picture blurred across (the
    // first of its blur's two passes) stays here, in its own place, so that a change behind
    // some rows of the panel blurs again only the rows it reaches. False when the driver
    // refuses it.
    bool ensureBlurAcross();
    const Buffer& blurAcross() const { return blurAcross_; }
    const Buffer& reduced() const { return reduced_; }
    // The reduced picture encoded at its own size, so that stretching it over the frame is a
    // plain filtered copy rather than encoding every pixel of the frame.
    const Buffer& reducedEncoded() const { return reducedEncoded_; }
    // A scene buffer of one pixel (the scene's formats, one sample) where programs are drawn
    // once out of sight, so that a driver compiling on first draw does it before they show.
    // Made on first use; false when the driver refuses it.
    bool ensureWarmUp();
    const Buffer& warmUp() const { return warmUp_; }
    int reducedWidth() const { return reducedWidth_; }
    int reducedHeight() const { return reducedHeight_; }

private:
    void release();

    int width_ = 0;
    int height_ = 0;
    int samples_ = 0;
    int sceneWidth_ = 0;
    int sceneHeight_ = 0;
    int requestedSamples_ = 0;
    unsigned generation_ = 0;
    Buffer multisampled_;
    Buffer resolved_;
    Buffer output_;
    Buffer blur_[2];
    Buffer blurAcross_;
    Buffer reduced_;
    Buffer reducedEncoded_;
    Buffer warmUp_;
    int reducedWidth_ = 0;
    int reducedHeight_ = 0;
};

} // namespace host
