/*
 * Checks the footprint gradients pixel by pixel, then the handler's behaviour as objects, surfaces
 * and switches change. The gradient tests read alpha straight from the bitmaps. The handler tests
 * share a fixture with a table, one piece on it and an enabled handler, and run the main loop
 * until the drawn textures have come back. After that they change something, tick and look at the
 * decal or at the count of placements. The fixture's decal and opacity helpers need an attached
 * effect, so a wait comes before their first use.
 */
#include "runner/ambientocclusion/AmbientOcclusionTexture.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/Material.hpp"
#include "host/scene/ModelComponent.hpp"
#include "platform/pictures/PixelWalk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

using namespace runner;

namespace {

int alphaAt(const host::RgbaBitmap& b, int x, int y) {
    return platform::pixelAt(b, x, y).a;
}

TEST(AmbientOcclusionTextureTests, ACircleIsDarkUnderTheObjectAndClearAtTheEdge) {
    const auto b = AmbientOcclusionTexture::circular(0.01f); // 136 px
    // The image covers 1.7 times the diameter, 0.034, in 136 px, which is 4000 px per unit. The
    // object's radius is therefore 40 px and the centre lies at 68.
    ASSERT_EQ(b.width, 136);
    EXPECT_EQ(alphaAt(b, 68, 68), 255);
    EXPECT_EQ(alphaAt(b, 68 + 30, 68), 255) << "inside the object's radius (40 px)";
    // 20 px beyond the object's radius and 8 px short of the image's edge.
    EXPECT_LT(alphaAt(b, 68 + 60, 68), 80) << "fading";
    // The corner is about 96 px from the centre, farther out than the middle of any side.
    EXPECT_EQ(alphaAt(b, 0, 0), 0);
    EXPECT_EQ(platform::pixelAt(b, 68, 68).r, 0) << "black";
}

TEST(AmbientOcclusionTextureTests, LargeFootprintsAreCappedNotRefused) {
    // At 4000 px per unit this radius would need 6800 px a side.
    EXPECT_EQ(AmbientOcclusionTexture::circular(0.5f).width, AmbientOcclusionTexture::maximumSide);
    // The image is square even for an oblong footprint, so its width alone shows the cap, and half
    // of it is the centre in both directions.
    const auto square = AmbientOcclusionTexture::roundedRectangle(1.0f, 0.5f, 0.05f);
    EXPECT_EQ(square.width, AmbientOcclusionTexture::maximumSide);
    const int c = square.width / 2;
    EXPECT_EQ(alphaAt(square, c, c), 255);
    // The corner may keep a trace of alpha, so the bound is 2 and not an exact 0.
    EXPECT_LE(alphaAt(square, 0, 0), 2);
    EXPECT_EQ(AmbientOcclusionTexture::circular(0.0f).width, 2)
        << "a degenerate footprint still gives an image";
}

TEST(AmbientOcclusionTextureTests, ARoundedRectangleFadesOutsideItsSides) {
    const auto b = AmbientOcclusionTexture::roundedRectangle(0.02f, 0.02f, 0.002f); // 136 px, square 80 px
    const int c = 68;
    // The rectangle's side is 40 px from the centre, so 35 is inside it, while 45 and 60 below are
    // both in the fade.
    EXPECT_EQ(alphaAt(b, c + 35, c), 255) << "inside the rectangle";
    EXPECT_GT(alphaAt(b, c + 45, c), alphaAt(b, c + 60, c)) << "fades outwards";
    // One pixel from the image's left edge, where a visible remainder would show up as a hard
    // border around the decal.
    EXPECT_LT(alphaAt(b, 1, c), 20);
}

// 0.05 x 0.025 with corners of 0.0025: 200 x 100 px in a 340 px image. The fade of every side
// starts 90 px (W/2 - R) off the centre, so above the rectangle it is still dark at 85 px.
TEST(AmbientOcclusionTextureTests, AWideRectanglesShadowReachesAsFarAboveAsBeside) {
    const auto b = AmbientOcclusionTexture::roundedRectangle(0.05f, 0.025f, 0.0025f);
    ASSERT_EQ(b.width, 340);
    const int c = 170;
    // The rectangle ends 50 px above its centre, so both offsets lie outside it vertically but
    // inside it horizontally. Equal darkness in the two directions shows that the fade is measured
    // from the longer side.
    for (int off : {60, 85}) {
        EXPECT_EQ(alphaAt(b, c, c - off), 255) << off << " px above";
        EXPECT_EQ(alphaAt(b, c, c + off), 255) << off << " px below";
        EXPECT_EQ(alphaAt(b, c + off, c), 255) << off << " px beside";
    }
    // Both points are past the 90 px where the fade starts and before the image's edge at 170.
    EXPECT_LT(alphaAt(b, c, c - 150), alphaAt(b, c, c - 120)) << "fades towards the edge";
}

// The loop is declared first, so it is built before the handler and the entities and destroyed
// after them. With a maximum distance of 1, an object's drop is also its fade ratio.
struct Handler : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<host::Entity> table = host::Entity::make("table");
    std::shared_ptr<SimpleAmbientOcclusionHandler> handler =
        SimpleAmbientOcclusionHandler::make(true, table, 1.0f);
    std::shared_ptr<host::Entity> piece = host::Entity::make("piece");

    // As a child of the table, the piece takes its positions in the space the handler places
    // decals in.
    Handler() { table->addChild(piece); }

    // Adds a decal for the piece and runs the loop until an effect is attached. It does not tick,
    // so the decal is not yet placed on its surface.
    void addReady(SimpleAmbientOcclusionHandler::AffectedSurface surface =
                      SimpleAmbientOcclusionHandler::AffectedSurface::table()) {
        handler->addEffect(piece, SimpleAmbientOcclusionHandler::Shape::circular(0.01f), surface);
        ASSERT_TRUE(loop.runUntil([&] { return !handler->effects().empty(); }, 10.0));
    }
    host::Entity& decal() { return *handler->effects().front().effectEntity; }
    // Reads the alpha that the handler writes into the first material's tint. std::get throws if
    // that material is of another type.
    float opacity() {
        const auto& m =
            std::get<host::PhysicallyBasedMaterial>(decal().get<host::ModelComponent>()->materials.front());
        return m.baseColor.tint.a;
    }
};

TEST_F(Handler, TheDecalAppearsUnderItsObjectOnceDrawn) {
    handler->addEffect(piece, SimpleAmbientOcclusionHandler::Shape::circular(0.01f),
                       SimpleAmbientOcclusionHandler::AffectedSurface::table());
    // Holds whatever the worker's speed, because the loop has not run since the call and the decal
    // is attached only when the task resumes.
    EXPECT_TRUE(handler->effects().empty()) << "the texture is drawn on a worker first";
    ASSERT_TRUE(loop.runUntil([&] { return !handler->effects().empty(); }, 10.0));
    EXPECT_EQ(decal().parent(), piece.get());
    EXPECT_EQ(handler->effects().front().texture->width(), 136);
}

TEST_F(Handler, OpacityFollowsTheHeightAndHidesAtTheMaximum) {
    addReady();
    struct Case {
        float height;
        bool visible;
        float opacity;
    };
    // The table's plane is at 0.001, so a height of 0.501 is a drop of 0.5 and an opacity of 0.5.
    // 1.001 is a drop of the full maximum, which hides the decal, and its opacity is not checked.
    // At height 0 the drop is -0.001 and the opacity stays 1.
    const Case cases[] = {{0.0f, true, 1.0f}, {0.501f, true, 0.5f}, {1.001f, false, 0.0f}};
    for (const auto& c : cases) {
        piece->setPosition(host::Vec3(0.05f, c.height, 0.0f));
        handler->tick(0.016);
        EXPECT_EQ(decal().isEnabled(), c.visible) << c.height;
        if (c.visible) {
            EXPECT_NEAR(opacity(), c.opacity, 1e-3f) << c.height;
        }
        EXPECT_NEAR(decal().position(table.get()).y, 0.001f + 0.0003f * (c.height > 0.001f ? -1.0f : 1.0f),
                    1e-5f);
    }
}

TEST_F(Handler, DecalsHideOffTheTableAndWhenSwitchedOff) {
    addReady();
    piece->setPosition(host::Vec3(0.4f, 0.01f, 0.0f));
    handler->tick(0.016);
    EXPECT_FALSE(decal().isEnabled()) << "more than 0.33 from the table's centre";
    piece->setPosition(host::Vec3(0.1f, 0.01f, 0.0f));
    handler->tick(0.016);
    EXPECT_TRUE(decal().isEnabled());
    handler->setEffectEnabled(piece, false);
    // Switching one effect only sets a flag, so it takes this tick to hide the decal. Switching
    // the whole handler, further down, works without one.
    handler->tick(0.016);
    EXPECT_FALSE(decal().isEnabled());
    // Wanted again and within range, the decal would be shown by the last tick if the disabled
    // handler still placed anything.
    handler->setEffectEnabled(piece, true);
    handler->setEnabled(false);
    EXPECT_FALSE(decal().isEnabled());
    handler->tick(0.016);
    EXPECT_FALSE(decal().isEnabled()) << "a disabled handler updates nothing";
}

TEST_F(Handler, AnObjectBelowAPlaneDropsOntoItsOwnPosition) {
    auto plane = host::Entity::make("sheet");
    table->addChild(plane);
    plane->setPosition(host::Vec3(0, 0.1f, 0));
    addReady(SimpleAmbientOcclusionHandler::AffectedSurface::rectangularPlane(plane, {0, 0}, 0.2, 0.2));
    // The sheet is 0.05 above the piece, so the computed drop is -0.05 and is clamped to 0. That
    // leaves the decal at the piece's height with full opacity.
    piece->setPosition(host::Vec3(0.02f, 0.05f, 0));
    handler->tick(0.016);
    EXPECT_TRUE(decal().isEnabled());
    EXPECT_NEAR(decal().position(table.get()).y, 0.05f + 0.0003f, 1e-6f);
    EXPECT_NEAR(opacity(), 1.0f, 1e-6f);
    // Above the sheet now, but 0.3 along x where the rectangle's half width is 0.1.
    piece->setPosition(host::Vec3(0.3f, 0.2f, 0));
    handler->tick(0.016);
    EXPECT_FALSE(decal().isEnabled()) << "outside the rectangle";
}

// A still table places no decal again; whatever moves an object's decal places it once more.
TEST_F(Handler, AStillTablePlacesNoDecalAndAMoveReplacesIt) {
    auto holder = host::Entity::make("holder"); // a piece carried by something (a hand, a tray)
    table->addChild(holder);
    holder->addChild(piece);
    auto plane = host::Entity::make("sheet");
    table->addChild(plane);
    auto other = host::Entity::make("other piece");
    table->addChild(other);
    using Surface = SimpleAmbientOcclusionHandler::AffectedSurface;
    // This piece rests on the sheet and the other on the table, so moving the sheet must place one
    // decal and moving the table both.
    handler->addEffect(other, SimpleAmbientOcclusionHandler::Shape::circular(0.01f),
                       Surface::rectangularPlane(plane, {0, 0}, 0.2, 0.2));
    addReady();
    ASSERT_EQ(handler->effects().size(), 2u);
    // Uses up the first placing of each decal, so the cases below count only what their own change
    // causes.
    handler->tick(0.016);
    ASSERT_EQ(handler->placements(), 2u) << "each decal is placed once to begin with";

    struct Case {
        const char* change;
        std::function<void()> make;
        std::size_t placed;
    };
    // The cases run in this order on the same scene, each on top of the changes before it. The
    // holder case leaves the piece's local position alone, so it passes only if world transforms
    // are compared. Hiding a decal counts as a placing too.
    const Case cases[] = {
        {"nothing", [] {}, 0},
        {"a piece moved", [&] { piece->setPosition(host::Vec3(0.05f, 0.02f, 0.0f)); }, 1},
        {"a piece turned", [&] { piece->setOrientation(glm::angleAxis(0.3f, host::Vec3(0, 1, 0))); }, 1},
        {"what holds a piece moved", [&] { holder->setPosition(host::Vec3(0.0f, 0.01f, 0.01f)); }, 1},
        {"the surface under a piece moved", [&] { plane->setPosition(host::Vec3(0.0f, 0.02f, 0.0f)); }, 1},
        {"the table moved", [&] { table->setPosition(host::Vec3(0.1f, 0.0f, 0.0f)); }, 2},
        {"a decal switched off", [&] { handler->setEffectEnabled(piece, false); }, 1},
        {"the decals switched back on",
         [&] {
             // Nothing moves here, but switching clears what each decal was placed for, so both
             // are placed again.
             handler->setEnabled(false);
             handler->setEnabled(true);
         },
         2},
    };
    for (const auto& c : cases) {
        c.make();
        // Taken after the change and before the tick, so placings are credited to the tick alone.
        const std::size_t before = handler->placements();
        handler->tick(0.016);
        EXPECT_EQ(handler->placements() - before, c.placed) << c.change;
        handler->tick(0.016);
        EXPECT_EQ(handler->placements() - before, c.placed) << c.change << ", then still";
    }
    const auto& effects = handler->effects();
    // Effects are listed in the order their textures arrived, so the piece's is looked up by its
    // entity.
    const auto pieceEffect = std::ranges::find_if(effects, [&](const auto& e) { return e.entity == piece; });
    ASSERT_NE(pieceEffect, effects.end());
    // Switching the handler on showed every decal for a moment, and the tick after it hid this one
    // again because its own flag was still off.
    EXPECT_FALSE(pieceEffect->effectEntity->isEnabled())
        << "a decal switched off stays off once all are switched back on";
}

// Every decal draws a texture of its own and has none until it is drawn, whatever its shape.
TEST_F(Handler, EveryDecalGetsATextureOfItsOwnOnceDrawn) {
    using Shape = SimpleAmbientOcclusionHandler::Shape;
    const auto surface = SimpleAmbientOcclusionHandler::AffectedSurface::table();
    std::vector<std::shared_ptr<host::Entity>> discs;
    // Three discs of one shape, so a texture shared between equal shapes would show up in the
    // count below.
    for (int i = 0; i < 3; ++i) {
        discs.push_back(host::Entity::make("disc"));
        table->addChild(discs.back());
        handler->addEffect(discs.back(), Shape::circular(0.01f), surface);
    }
    handler->addEffect(piece, Shape::roundedRectangle(0.02f, 0.02f, 0.002f), surface);
    EXPECT_TRUE(handler->effects().empty()) << "no decal before its texture is drawn";
    // The decal is given its parent only when it is attached, so the object has no child while its
    // texture is being drawn.
    for (const auto& disc : discs)
        EXPECT_TRUE(disc->children().empty());
    ASSERT_TRUE(loop.runUntil([&] { return handler->effects().size() == 4; }, 10.0));

    // Plain addresses are enough to tell the textures apart, because the effects keep them all
    // alive while they are compared.
    std::set<const host::TextureResource*> textures;
    for (const auto& effect : handler->effects()) {
        EXPECT_NE(effect.effectEntity->parent(), nullptr);
        textures.insert(effect.texture.get());
    }
    EXPECT_EQ(textures.size(), 4u) << "one texture per decal";
}

} // namespace
