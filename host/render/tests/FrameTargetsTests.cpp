/*
 * Checks that the buffers for a 3D view are created only on demand, and that creating them late
 * does not alter the picture. The first test drives FrameTargets directly through resize() and
 * ensureScene(), and asks OpenGL for the completeness and size of what was made. The second works
 * from outside, comparing a renderer whose first frame holds the view with one that drew frames
 * without views before it. Both depend on which OpenGL context is current: the first selects the
 * shared one at its start, the second puts it back at its end.
 */
#include "host/render/FrameTargets.hpp"
#include "host/render/tests/RenderTestSupport.hpp"

#include <epoxy/gl.h>

#include <cstdlib>

namespace host::testing {
namespace {

struct TextureSize {
    int width = 0, height = 0;
};

// Reads the size of mipmap level 0 from the driver rather than from FrameTargets' own bookkeeping.
// It needs a current context and leaves no 2D texture bound on the active unit.
TextureSize sizeOf(std::uint32_t texture) {
    TextureSize size;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &size.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &size.height);
    glBindTexture(GL_TEXTURE_2D, 0);
    return size;
}

// Leaves framebuffer 0 bound for both drawing and reading. Given 0 it would ask about the default
// framebuffer, so the answer tells something about a target only once that target has a name of
// its own.
bool isComplete(std::uint32_t framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return complete;
}

// The scene's buffers come with the first view, not with the frame, at the scene's size as it
// is then, and go with a change of size until a view asks again; the frame's own buffers are
// there from the start. Whether the scene is multisampled or not.
TEST(FrameTargetsTest, TheScenesBuffersAreMadeWhenAViewFirstAsksAtTheSizeOfTheFrameThen) {
    // The helpers above call OpenGL directly, so a context must be current before the targets are
    // made, and an earlier test may have left another one selected.
    pictures().context().makeCurrent();
    struct Case {
        const char* name;
        int samples;
    };
    for (const Case& c : {Case{"one sample", 1}, Case{"multisampled", 4}}) {
        SCOPED_TRACE(c.name);
        FrameTargets targets;
        // The frame is 120 by 80 and the scene 85 by 57. The two differ so that the size checks
        // below can tell a scene buffer made at the scene's size from one made at the frame's.
        ASSERT_TRUE(targets.resize(120, 80, c.samples, 85, 57));
        EXPECT_TRUE(isComplete(targets.output().framebuffer));
        EXPECT_TRUE(isComplete(targets.blur(0).framebuffer));
        EXPECT_FALSE(targets.hasScene());
        EXPECT_EQ(targets.resolved().framebuffer, 0u);
        EXPECT_EQ(targets.scene().framebuffer, 0u);
        // Taken after resize() and before ensureScene(), so the later comparisons separate making
        // the scene's buffers, which keeps the number, from a change of size, which alters it.
        const unsigned generation = targets.generation();

        ASSERT_TRUE(targets.ensureScene());
        EXPECT_TRUE(isComplete(targets.scene().framebuffer));
        EXPECT_TRUE(isComplete(targets.resolved().framebuffer));
        EXPECT_EQ(sizeOf(targets.resolved().texture).width, 85);
        EXPECT_EQ(sizeOf(targets.resolved().texture).height, 57);
        // With one sample the scene is drawn straight into the resolved framebuffer, so both names
        // are equal; with more they are two framebuffers. The count is read from the targets, so
        // the check follows what they use even if it is not what was asked for.
        EXPECT_EQ(targets.scene().framebuffer != targets.resolved().framebuffer, targets.samples() > 1);
        EXPECT_EQ(targets.generation(), generation) << "nothing was drawn into them before";
        const std::uint32_t made = targets.resolved().texture;
        ASSERT_TRUE(targets.ensureScene());
        EXPECT_EQ(targets.resolved().texture, made) << "made once per size";

        ASSERT_TRUE(targets.resize(120, 80, c.samples, 85, 57));
        EXPECT_EQ(targets.resolved().texture, made) << "the same sizes keep them";

        ASSERT_TRUE(targets.resize(64, 48, c.samples, 64, 48));
        EXPECT_FALSE(targets.hasScene());
        EXPECT_NE(targets.generation(), generation);
        ASSERT_TRUE(targets.ensureScene());
        EXPECT_EQ(sizeOf(targets.resolved().texture).width, 64);
        EXPECT_EQ(sizeOf(targets.resolved().texture).height, 48);
        EXPECT_TRUE(isComplete(targets.scene().framebuffer));
    }
}

// A view drawn after frames that had none (whose scene buffers were never made), or after the
// frame changed size in between, looks as it does drawn by a renderer's very first frame.
TEST(FrameTargetsTest, AViewFirstDrawnAfterFramesWithoutViewsLooksAsWhenDrawnFirst) {
    constexpr int width = 120, height = 80;
    const RedBoxOnBlue view(0.5f, {0, 0.8f, 1.4f});
    struct Case {
        const char* name;
        RendererOptions options;
        int earlierWidth, earlierHeight; // of the frames without views
        bool prepared;                   // the view's scene prepared before its first frame
    };
    const Case cases[] = {
        {"same size", RendererOptions{.samples = 1}, width, height, false},
        {"after a change of size", RendererOptions{.samples = 1}, 90, 60, false},
        {"multisampled", RendererOptions{.samples = 4}, width, height, false},
        {"3D layer at a lower resolution", RendererOptions{.samples = 1, .sceneScale = 0.7f}, width, height,
         false},
        {"prepared behind a loading screen", RendererOptions{.samples = 1, .sceneScale = 0.7f}, width, height,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        // Each case gets two pictures of its own with the same options, so that this render really
        // is its renderer's first frame and the options cannot explain a difference.
        auto first = OffscreenPicture::create(&error, c.options);
        ASSERT_TRUE(first) << error;
        const RgbaBitmap drawnFirst = first->render(view.scene, *view.camera, view.background, width, height);

        auto later = OffscreenPicture::create(&error, c.options);
        ASSERT_TRUE(later) << error;
        // In the case with a change of size these frames are 90 by 60, so the render below also
        // has to take the targets to 120 by 80.
        drawFrameWithoutViews(later->renderer(), c.earlierWidth, c.earlierHeight);
        drawFrameWithoutViews(later->renderer(), c.earlierWidth, c.earlierHeight);
        if (c.prepared) {
            // The work is done inside the condition: prepareScene() is called again until it
            // returns false, so the view's first frame starts with nothing left to prepare.
            while (later->renderer().prepareScene(view.scene, view.background)) {
            }
        }
        const RgbaBitmap drawnLater = later->render(view.scene, *view.camera, view.background, width, height);

        ASSERT_TRUE(drawnLater.isValid());
        keepPicture(drawnLater, std::string("view-after-frames-without-views-") + c.name);
        // The patch is centred in the frame, columns 55 to 64 and rows 35 to 44. This and the
        // corner check look at the picture itself, as two equally wrong pictures would pass the
        // comparison below.
        EXPECT_TRUE(isRed(meanColor(drawnLater, width / 2 - 5, height / 2 - 5, 10, 10)));
        const Rgb corner = meanColor(drawnLater, 0, 0, 8, 8);
        EXPECT_GT(corner.b, 90) << "the view's background, not the earlier layer's red dots";
        EXPECT_LT(corner.r + corner.g, 10);
        EXPECT_LE(largestDifference(drawnFirst, drawnLater), 2);
    }
    // The pictures made in the loop had contexts of their own. Tests that draw with the shared
    // picture without selecting it need its context current again.
    pictures().context().makeCurrent();
}

} // namespace
} // namespace host::testing
