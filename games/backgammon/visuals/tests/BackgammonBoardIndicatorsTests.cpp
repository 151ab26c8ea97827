#include "games/backgammon/visuals/BackgammonBoardIndicators.hpp"
#include "games/backgammon/visuals/BackgammonLabelPlates.hpp"
#include "games/backgammon/visuals/tests/BackgammonCatalogueModels.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/scene/ModelComponent.hpp"
#include "platform/pictures/TablePicture.hpp"
#include "uicomponents/Contrast.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>

namespace backgammon {
namespace {

// A material's linear colour as the screen shows it (sRGB), as text colours are given.
host::Rgba shown(const host::Color& linear) {
    const auto encode = [](float c) {
        return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    };
    return {encode(linear.r), encode(linear.g), encode(linear.b), 1.0f};
}

// The colour of an opaque material of one colour, lit or not; none for a textured or
// see-through one.
std::optional<host::Rgba> plainColourOf(const host::Material& material) {
    if (const auto* plain = std::get_if<host::SimpleMaterial>(&material);
        plain && plain->color.a >= 1.0f && !plain->texture) {
        return shown(plain->color);
    }
    if (const auto* unlit = std::get_if<host::UnlitMaterial>(&material);
        unlit && !unlit->color.texture && unlit->blending.mode == host::Blending::Mode::opaque) {
        return shown(unlit->color.tint);
    }
    return std::nullopt;
}

// The colour of the highest plain opaque model of the table's own under a point: nothing when
// none lies there, and the table's wood shows.
std::optional<host::Rgba> colourUnder(const host::Entity& root, glm::vec3 point, const host::Entity& except) {
    std::optional<host::Rgba> found;
    float highest = -1e9f;
    const std::function<void(const host::Entity&)> visit = [&](const host::Entity& entity) {
        if (&entity == &except || !entity.isEnabled()) {
            return;
        }
        const auto* model = entity.get<host::ModelComponent>();
        if (model && !model->materials.empty()) {
            const auto bounds = entity.visualBounds(false, &root);
            const auto colour = plainColourOf(model->materials.front());
            if (colour && point.x >= bounds.min.x && point.x <= bounds.max.x && point.z >= bounds.min.z &&
                point.z <= bounds.max.z && bounds.max.y <= point.y && bounds.max.y > highest) {
                highest = bounds.max.y;
                found = colour;
            }
        }
        for (const auto& child : entity.children()) {
            visit(*child);
        }
    };
    visit(root);
    return found;
}

// The darkest and the lightest grain of the wood of the table the board stands on.
std::vector<host::Rgba> woodOfTheTable() {
    const char* resources = std::getenv("PLAYDEN_RESOURCES");
    const auto wood = host::ImageSurface::loadPng(std::string(resources ? resources : "resources") +
                                                  "/VirtualTables3DAssets_VirtualTables3DAssetsSmall.bundle/"
                                                  "VirtualTables/Basic/VirtualTable_BaseColor.png");
    if (!wood) {
        return {};
    }
    host::Rgba darkest = host::Rgba::white(), lightest = host::Rgba::black();
    for (int y = 0; y < wood->height(); y += 7) {
        for (int x = 0; x < wood->width(); x += 7) {
            const host::Rgba texel = wood->pixel(x, y);
            if (ui::relativeLuminance(texel) < ui::relativeLuminance(darkest)) {
                darkest = texel;
            }
            if (ui::relativeLuminance(texel) > ui::relativeLuminance(lightest)) {
                lightest = texel;
            }
        }
    }
    return {darkest, lightest};
}

// The label's ink reads at 4.5 to 1 or better against what lies under every part of it: its
// plate, or else the table's wood from its darkest grain to its lightest.
void expectReadsOnWhatLiesUnder(const host::Entity& root, const platform::QFLabel& label,
                                const std::vector<host::Rgba>& wood, const std::string& what) {
    const auto bounds = label.entity()->visualBounds(true, &root);
    const glm::vec3 centre = (bounds.min + bounds.max) * 0.5f;
    const glm::vec3 half = (bounds.max - bounds.min) * 0.45f;
    for (const glm::vec3 corner :
         {glm::vec3(0.0f), glm::vec3(-half.x, 0.0f, -half.z), glm::vec3(half.x, 0.0f, -half.z),
          glm::vec3(-half.x, 0.0f, half.z), glm::vec3(half.x, 0.0f, half.z)}) {
        const auto plate = colourUnder(root, centre + corner, *label.entity());
        const std::vector<host::Rgba> behind = plate ? std::vector{*plate} : wood;
        for (const auto& ink : label.styledStrings().front().style.colors) {
            for (const auto& under : behind) {
                EXPECT_GE(ui::contrastRatio(ink, under), ui::minimumTextContrast)
                    << what << " at " << corner.x << ", " << corner.z
                    << (plate ? " on its plate" : " on the wood");
            }
        }
    }
}

// Each colour's pip count and score, the shortest and the widest, read at 4.5 to 1 or better
// against what lies under every part of them: the wood of the table beside the board runs from
// dark grain to light.
TEST(BackgammonBoardIndicators, ThePipCountsAndScoresStandOutFromWhatLiesUnderThem) {
    host::TestMainLoop loop;
    const auto layout = testing::catalogueBoardModels().layout;
    auto root = host::Entity::make("Game Root");
    BackgammonBoardIndicators indicators(layout, layout.lightHomePoints.front().y, root);
    const std::vector<host::Rgba> wood = woodOfTheTable();
    ASSERT_EQ(wood.size(), 2u);
    for (BackgammonColor color : allColors) {
        // As they stand at the start, and at their widest.
        for (const auto& [what, label, text] : {std::tuple{"score", indicators.scoreLabel(color), "0/1"},
                                                std::tuple{"score", indicators.scoreLabel(color), "18/15"},
                                                std::tuple{"pips", indicators.pipLabel(color), "167"},
                                                std::tuple{"pips", indicators.pipLabel(color), "375"}}) {
            ASSERT_TRUE(label);
            label->setText(platform::QFString::verbatim(text));
            loop.runUntilSettled();
            expectReadsOnWhatLiesUnder(*root, *label, wood,
                                       std::string(caseName(color)) + "'s " + what + " " + text);
        }
    }
}

// The widest score and pip count stay within their width, drawn smaller where they would not,
// and so inside their plate and clear of each other.
TEST(BackgammonBoardIndicators, TheWidestScoresAndPipCountsKeepWithinTheirWidth) {
    host::TestMainLoop loop;
    const auto layout = testing::catalogueBoardModels().layout;
    auto root = host::Entity::make("Game Root");
    BackgammonBoardIndicators indicators(layout, layout.lightHomePoints.front().y, root);
    for (BackgammonColor color : allColors) {
        for (const auto& [label, text] : {std::pair{indicators.scoreLabel(color), "0/1"},
                                          std::pair{indicators.scoreLabel(color), "18/15"},
                                          std::pair{indicators.scoreLabel(color), "15/15"},
                                          std::pair{indicators.pipLabel(color), "375"}}) {
            ASSERT_TRUE(label);
            label->setText(platform::QFString::verbatim(text));
            loop.runUntilSettled();
            EXPECT_GT(label->size().x, 0.0f) << caseName(color) << " " << text;
            EXPECT_LE(label->size().x, BackgammonBoardIndicators::labelMaxWidth + 1e-5f)
                << caseName(color) << " " << text;
        }
        // At their widest side by side: the pip count left of the score, both on the plate.
        const auto reach = [](const platform::QFLabel& label) {
            const float middle = label.entity()->position().x;
            return std::pair{middle - label.size().x / 2, middle + label.size().x / 2};
        };
        const auto [pipFrom, pipTo] = reach(*indicators.pipLabel(color));
        const auto [scoreFrom, scoreTo] = reach(*indicators.scoreLabel(color));
        const host::BoundingBox plate = indicators.plate(color)->visualBounds(true, root.get());
        EXPECT_LT(pipTo, scoreFrom) << caseName(color);
        EXPECT_GT(pipFrom, plate.min.x) << caseName(color);
        EXPECT_LT(scoreTo, plate.max.x) << caseName(color);
    }
}

// The players' names under their seats' plates read as well, the shortest and a name long
// enough to be drawn smaller: each lies on a plate of its own that follows its width. The name
// leans towards the camera on the table; here it lies face up, its plate under it.
TEST(BackgammonBoardIndicators, ThePlayersNamesStandOutFromWhatLiesUnderThem) {
    host::TestMainLoop loop;
    auto root = host::Entity::make("Game Root");
    BackgammonNameLabel name("Backgammon Name light", 0.11f);
    name.entity()->setOrientation(glm::angleAxis(-glm::half_pi<float>(), glm::vec3(1, 0, 0)));
    root->addChild(name.entity());
    const std::vector<host::Rgba> wood = woodOfTheTable();
    ASSERT_EQ(wood.size(), 2u);
    for (const char* text : {"You", "Bot", "Al", "Maximiliana Vandenberghe-Oosterhuis"}) {
        name.setName(platform::QFString::verbatim(text));
        loop.runUntilSettled();
        expectReadsOnWhatLiesUnder(*root, *name.label(), wood, std::string("the name ") + text);
    }
    // Written in capitals, as every other place writes a player's name, in the language's own.
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {{"Du", "DU"}, {"Bot", "BOT"}, {"Jürgen Weiß", "JÜRGEN WEISS"}};
    for (const auto& c : cases) {
        name.setName(platform::QFString::verbatim(c.typed));
        const auto& run = name.label()->styledStrings().front();
        EXPECT_EQ(run.style.cased(run.string.description()), c.shown) << c.typed;
    }
}

} // namespace
} // namespace backgammon
