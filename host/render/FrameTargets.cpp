/*
 * Makes and frees the framebuffers a frame is drawn into, each a `Buffer` of GL names in which 0
 * means not made. `resize` has to succeed first: it makes the output and the two blur buffers, and
 * records the sizes from which `ensureScene` and `ensureBlurAcross` allocate later. An ensure
 * method returns at once when its buffer is already there, and after a refusal it releases what it
 * made, so the next call tries again. Allocating ends with framebuffer 0 bound, so a caller binds
 * its own target afterwards.
 */
#include "host/render/FrameTargets.hpp"

#include <epoxy/gl.h>

namespace host {

namespace {

void release(FrameTargets::Buffer& b) {
    if (b.framebuffer != 0)
        glDeleteFramebuffers(1, &b.framebuffer);
    if (b.texture != 0)
        glDeleteTextures(1, &b.texture);
    if (b.colorStorage != 0)
        glDeleteRenderbuffers(1, &b.colorStorage);
    if (b.depth != 0)
        glDeleteRenderbuffers(1, &b.depth);
    // Zeroed names let a second release do nothing and make the ensure methods see the buffer as
    // not made.
    b = {};
}

GLuint makeTexture(int width, int height, GLenum format, GLenum type, GLenum internalFormat) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, height, 0, format, type,
                 nullptr);
    // GL's default minifying filter reads mipmaps; with level 0 alone the texture would then be
    // incomplete and could not be sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamped, so that a filtered read at one edge does not mix in pixels from the opposite edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}

GLuint makeDepth(int width, int height, int samples) {
    GLuint id = 0;
    glGenRenderbuffers(1, &id);
    glBindRenderbuffer(GL_RENDERBUFFER, id);
    if (samples > 1) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    return id;
}

bool complete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

// Leaves the new framebuffer bound. On failure the names stay in `b`, and the caller has to
// release them.
bool makeTextureBuffer(FrameTargets::Buffer& b, int width, int height, GLenum internalFormat, GLenum type,
                       bool withDepth) {
    glGenFramebuffers(1, &b.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    b.texture = makeTexture(width, height, GL_RGBA, type, internalFormat);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, b.texture, 0);
    if (withDepth) {
        // One sample, because the attachments of a framebuffer must agree in sample count and the
        // texture has one.
        b.depth = makeDepth(width, height, 1);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, b.depth);
    }
    return complete();
}

} // namespace

FrameTargets::~FrameTargets() {
    release();
}

void FrameTargets::release() {
    host::release(multisampled_);
    host::release(resolved_);
    host::release(output_);
    host::release(blur_[0]);
    host::release(blur_[1]);
    host::release(blurAcross_);
    host::release(reduced_);
    host::release(reducedEncoded_);
    host::release(warmUp_);
    // With the sizes at 0 the next `resize` to a real size cannot match and allocates again.
    // `generation_` is left alone, so its count keeps rising across releases.
    reducedWidth_ = reducedHeight_ = 0;
    width_ = height_ = samples_ = requestedSamples_ = sceneWidth_ = sceneHeight_ = 0;
}

bool FrameTargets::resize(int width, int height, int samples, int sceneWidth, int sceneHeight) {
    // Compares the samples asked for, not those granted: with 8 asked and a driver limit of 4,
    // `samples_` is 4, and comparing that would reallocate everything at each call.
    if (width == width_ && height == height_ && samples == requestedSamples_ && sceneWidth == sceneWidth_ &&
        sceneHeight == sceneHeight_) {
        return true;
    }
    release();
    if (width <= 0 || height <= 0 || sceneWidth <= 0 || sceneHeight <= 0)
        return false;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    const int requested = samples;
    samples = samples > maxSamples ? maxSamples : samples;
    bool ok = makeTextureBuffer(output_, width, height, GL_RGBA8, GL_UNSIGNED_BYTE, false);
    // Rounded down but never to 0: 1281 gives 640, and 1 stays 1.
    const int halfWidth = width > 1 ? width / 2 : 1, halfHeight = height > 1 ? height / 2 : 1;
    // Once one buffer is refused, `ok` stops the rest from being made.
    ok = ok && makeTextureBuffer(blur_[0], halfWidth, halfHeight, GL_RGBA8, GL_UNSIGNED_BYTE, false);
    ok = ok && makeTextureBuffer(blur_[1], halfWidth, halfHeight, GL_RGBA8, GL_UNSIGNED_BYTE, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        release();
        return false;
    }
    // Recorded only on success; after a failure they stay 0, so the same request is tried again
    // instead of being taken as met.
    width_ = width;
    height_ = height;
    sceneWidth_ = sceneWidth;
    sceneHeight_ = sceneHeight;
    requestedSamples_ = requested;
    // A request of 0 samples is kept as 1, which makes `scene` return the resolved buffer.
    samples_ = samples > 1 ? samples : 1;
    ++generation_;
    return true;
}

bool FrameTargets::ensureScene() {
    if (hasScene())
        return true;
    // No frame size is set until `resize` succeeds, so there is nothing to size the buffers by.
    if (width_ <= 0)
        return false;
    bool ok = true;
    // The multisampled colour is a renderbuffer, which shaders cannot sample, so the texture in
    // `resolved_` is needed beside it.
    if (samples_ > 1) {
        glGenFramebuffers(1, &multisampled_.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.framebuffer);
        glGenRenderbuffers(1, &multisampled_.colorStorage);
        glBindRenderbuffer(GL_RENDERBUFFER, multisampled_.colorStorage);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, GL_RGBA16F, sceneWidth_, sceneHeight_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  multisampled_.colorStorage);
        multisampled_.depth = makeDepth(sceneWidth_, sceneHeight_, samples_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, multisampled_.depth);
        ok = complete();
    }
    // With one sample the scene is drawn straight into `resolved_`, which then needs the depth;
    // otherwise the depth belongs to the multisampled buffer.
    ok = ok &&
         makeTextureBuffer(resolved_, sceneWidth_, sceneHeight_, GL_RGBA16F, GL_HALF_FLOAT, samples_ <= 1);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        // Both go together: `hasScene` looks at `resolved_` alone, so a multisampled buffer left
        // behind would have its names overwritten, and lost, at the next try.
        host::release(multisampled_);
        host::release(resolved_);
    }
    return ok;
}

bool FrameTargets::ensureReduced(int width, int height) {
    // A larger buffer serves a smaller request, but growing takes the new size exactly: after
    // 640x400, a request for 800x300 makes 800x300, and 640x400 then has to allocate again.
    if (width <= reducedWidth_ && height <= reducedHeight_ && reduced_.framebuffer != 0)
        return true;
    host::release(reduced_);
    host::release(reducedEncoded_);
    reducedWidth_ = reducedHeight_ = 0;
    if (width <= 0 || height <= 0)
        return false;
    const bool ok = makeTextureBuffer(reduced_, width, height, GL_RGBA16F, GL_HALF_FLOAT, true) &&
                    makeTextureBuffer(reducedEncoded_, width, height, GL_RGBA8, GL_UNSIGNED_BYTE, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        host::release(reduced_);
        host::release(reducedEncoded_);
        return false;
    }
    reducedWidth_ = width;
    reducedHeight_ = height;
    return true;
}

bool FrameTargets::ensureBlurAcross() {
    if (blurAcross_.framebuffer != 0)
        return true;
    if (width_ <= 0)
        return false;
    // Must stay the same halving as in `resize`, so that this buffer matches the two blur buffers.
    const int halfWidth = width_ > 1 ? width_ / 2 : 1, halfHeight = height_ > 1 ? height_ / 2 : 1;
    const bool ok = makeTextureBuffer(blurAcross_, halfWidth, halfHeight, GL_RGBA8, GL_UNSIGNED_BYTE, false);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok)
        host::release(blurAcross_);
    return ok;
}

// Does not depend on the frame's size, so it works before any `resize`; a change of size still
// releases it with the others.
bool FrameTargets::ensureWarmUp() {
    if (warmUp_.framebuffer != 0)
        return true;
    const bool ok = makeTextureBuffer(warmUp_, 1, 1, GL_RGBA16F, GL_HALF_FLOAT, true);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok)
        host::release(warmUp_);
    return ok;
}

} // namespace host
