/*
 * Checks how labels size their text, when its plane appears, and how labels share planes through
 * the process-wide text cache. A label's size is known as soon as its text is set, but the
 * textured plane replaces a clear placeholder only when the main loop runs, so most tests set
 * texts, run the loop and then look at the material. Texts, styles and wrap width together form a
 * cache key, which is why style hashing and wrapping have tests of their own.
 */
#include "platform/widgets3d/QFLabel.hpp"
#include "platform/widgets3d/QFTextCache.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace platform {
namespace {

struct LabelFixture : ::testing::Test {
    host::TestMainLoop loop;
    // The cache outlives each test, so it is emptied first; otherwise the entry counts below would
    // include texts of earlier tests.
    void SetUp() override { QFTextCache::shared().clear(); }
    static QFString text(const std::string& t) { return QFString::verbatim(t); }
    // Tells a finished plane from the placeholder by the type of its first material. A label with
    // no model or no materials counts as not textured.
    static bool isTextured(const QFLabel& label) {
        const auto* model = label.currentTextModelEntity().modelEntity->model();
        return model && !model->materials.empty() &&
               std::holds_alternative<host::PhysicallyBasedMaterial>(model->materials.front());
    }
};

TEST_F(LabelFixture, SizeFollowsRowHeightLinesAndLimits) {
    auto style = QFLabelStyle::plainLightMedium16();
    auto one = QFLabel::sizeFor({{text("Score"), style}}, std::nullopt, std::nullopt, std::nullopt);
    // A row is as high as its style's size at 0.001 per point: 16 points give 0.016.
    EXPECT_FLOAT_EQ(one.y, 0.016f);
    EXPECT_GT(one.x, 0.016f);

    auto small = QFLabelStyle::plainLightMedium12(), big = QFLabelStyle::plainLight18();
    auto two = QFLabel::sizeFor({{text("One\n"), small}, {text("Two"), big}}, std::nullopt, std::nullopt,
                                std::nullopt);
    // Every row takes the height of the largest style: two rows of 18 give 0.036, not 12 + 18 =
    // 0.030.
    EXPECT_FLOAT_EQ(two.y, 2 * 18 * 0.001f);

    const float aspect = one.x / one.y;
    auto limited = QFLabel::sizeFor({{text("Score"), style}}, std::nullopt, one.x / 2, std::nullopt);
    EXPECT_FLOAT_EQ(limited.x, one.x / 2);
    // A width limit scales the plane as a whole, so half the width also means half the height,
    // 0.008 here.
    EXPECT_NEAR(limited.y, limited.x / aspect, 1e-6);
    // With both limits the tighter one decides: the width alone would allow a height of 0.008, but
    // the height limit brings it down to 0.004.
    auto both = QFLabel::sizeFor({{text("Score"), style}}, std::nullopt, one.x / 2, limited.y / 2);
    EXPECT_FLOAT_EQ(both.y, limited.y / 2);

    // Empty text is a plane of no size, never NaN.
    auto empty = QFLabel::sizeFor({{text(""), style}}, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(empty.x, 0.0f);
    EXPECT_EQ(empty.y, 0.0f);
}

TEST_F(LabelFixture, TextChangesShowTheirPlaneLaterAndTheNewestWins) {
    auto label = QFLabel::initWithStyledString(text("1"), QFLabelStyle::plainLight18());
    EXPECT_FALSE(isTextured(*label)); // the clear placeholder at once
    loop.runUntilIdle();
    EXPECT_TRUE(isTextured(*label));
    EXPECT_EQ(label->entity()->name(), "QFLabel '1'");

    int completions = 0;
    // Both changes are made before the loop runs, so the first is outdated before its plane can
    // appear. Its completion must run all the same, or a caller waiting for it would hang.
    label->setTextThen(text("2"), [&] { ++completions; });
    label->setTextThen(text("333333"), [&] { ++completions; });
    // Read before the loop runs: the size already belongs to the newest text, and the plane made
    // later must match it.
    const auto expected = label->size();
    loop.runUntilIdle();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(label->styledStrings().front().string.description(), "333333");
    EXPECT_FLOAT_EQ(label->currentTextModelEntity().width, expected.x);
    // The old plane must be gone, or two texts would lie on top of each other.
    EXPECT_EQ(label->entity()->children().size(), 1u);
    EXPECT_FLOAT_EQ(label->currentTextModelEntity().modelEntity->position().z, 0.00001f);
}

TEST_F(LabelFixture, EqualTextsShareOneTextureAndTheCacheStaysBounded) {
    auto a = QFLabel::initWithStyledString(text("Same"), QFLabelStyle::plainLight18());
    loop.runUntilIdle();
    auto b = QFLabel::initWithStyledString(text("Same"), QFLabelStyle::plainLight18());
    loop.runUntilIdle();
    auto texture = [](const QFLabel& l) {
        const auto& m = std::get<host::PhysicallyBasedMaterial>(
            l.currentTextModelEntity().modelEntity->model()->materials.front());
        return m.baseColor.texture->resource;
    };
    EXPECT_EQ(texture(*a), texture(*b));
    // Only the texture is shared. Each label needs a model entity of its own, because an entity
    // can have just one parent.
    EXPECT_NE(a->currentTextModelEntity().modelEntity, b->currentTextModelEntity().modelEntity);
    EXPECT_EQ(QFTextCache::shared().entryCount(), 1u);

    // The limit is set to exactly what "Same" uses, so there is no room left for a second text
    // beside it.
    QFTextCache::shared().setByteLimit(QFTextCache::shared().byteCount());
    auto c = QFLabel::initWithStyledString(text("Other"), QFLabelStyle::plainLight18());
    loop.runUntilIdle();
    // The older text made room; the cache never holds more bytes than its limit.
    EXPECT_LE(QFTextCache::shared().byteCount(), QFTextCache::shared().byteLimit());
    EXPECT_LE(QFTextCache::shared().entryCount(), 1u);
    EXPECT_FALSE(QFTextCache::shared().lookup(
        QFTextCache::Key{{{"SAME", QFLabelStyle::plainLight18()}}, std::nullopt}));
    // The limit belongs to the shared cache, so it is raised to 64 MiB again rather than left at
    // the size of one small text for the tests that follow.
    QFTextCache::shared().setByteLimit(64u << 20);
}

// The same text wrapped at a width is another picture than on one line: a wrapping label does not
// take the one-line plane from the cache, nor leaves its own for a one-line label.
TEST_F(LabelFixture, TheSameTextWrappedIsDrawnApartFromItsOneLine) {
    const auto words = text("Place your ships on the grid");
    auto oneLine = QFLabel::initWithStyledString(words, QFLabelStyle::plainLight18());
    loop.runUntilIdle();
    QFLabel::Options narrow;
    narrow.lineWrapWidth = 60.0f;
    auto wrapped = QFLabel::initWithStyledString(words, QFLabelStyle::plainLight18(), narrow);
    loop.runUntilIdle();
    // A second line would about double the height, so 1.5 times separates wrapped from unwrapped
    // with some margin.
    EXPECT_GT(wrapped->size().y, 1.5f * oneLine->size().y) << "more than one line";
    auto aspect = [](const QFLabel& l) {
        const auto& m = std::get<host::PhysicallyBasedMaterial>(
            l.currentTextModelEntity().modelEntity->model()->materials.front());
        return float(m.baseColor.texture->resource->width()) / float(m.baseColor.texture->resource->height());
    };
    // The texture must have the proportions of its plane. If the wrapped label were served the
    // one-line picture, the text would be squeezed and the two ratios would differ widely.
    EXPECT_NEAR(aspect(*wrapped), wrapped->size().x / wrapped->size().y, 0.05f);
    EXPECT_NEAR(aspect(*oneLine), oneLine->size().x / oneLine->size().y, 0.05f);

    // Laid out again on one line, it is the one-line label's picture once more.
    wrapped->setLimits(std::nullopt, std::nullopt, std::nullopt);
    loop.runUntilIdle();
    EXPECT_FLOAT_EQ(wrapped->size().y, oneLine->size().y);
    EXPECT_NEAR(aspect(*wrapped), aspect(*oneLine), 0.01f);
}

// Styles that differ in any one of their fields are different keys of the text cache: each such
// pair hashes apart (the cache's buckets would otherwise pile every shadowed or badged look of a
// text into one).
TEST(LabelStyleHash, StylesDifferingInOneFieldHashApart) {
    const QFLabelStyle base = QFLabelStyle::plainLight18();
    struct Case {
        const char* field;
        std::function<void(QFLabelStyle&)> change;
    };
    // Each case changes a single field of the base style, so a hash that leaves out that field
    // fails under its name.
    const Case cases[] = {
        {"colour",
         [](QFLabelStyle& s) {
             s.colors = {host::Rgba::hex(0x101010)};
         }},
        {"font size",
         [](QFLabelStyle& s) {
             s.font = s.font.withSize(s.font.size + 1);
         }},
        {"points per mm",
         [](QFLabelStyle& s) {
             s.pointsPerMm += 1;
         }},
        {"kerning",
         [](QFLabelStyle& s) {
             s.kerning += 1;
         }},
        {"shadow",
         [](QFLabelStyle& s) {
             s.shadow = QFShadowParameters{-2.0, 3.0};
         }},
        {"badge",
         [](QFLabelStyle& s) {
             s.numericBadge = QFNumericBadge{{host::Rgba::white()}, 1, 2};
         }},
        {"offset",
         [](QFLabelStyle& s) {
             s.offset = Rect{1, 2};
         }},
        {"material",
         [](QFLabelStyle& s) {
             s.material = QFLabelStyle::glossyMaterial();
         }},
    };
    const std::hash<QFLabelStyle> hash;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QFLabelStyle changed = base;
        c.change(changed);
        // Makes sure the change really took effect; equal styles have to hash equally, so the next
        // check would make no sense for them.
        ASSERT_NE(changed, base);
        EXPECT_NE(hash(changed), hash(base));
        // And a second change of the same field's values is told apart from the first.
        QFLabelStyle again = changed;
        // Only the optional fields get a second change. For the shadow, blur goes from 3 to 4
        // while the offset stays at -2, so hashing just the field's presence or its first value is
        // not enough. For the other cases `again` equals `changed` and the check is skipped.
        if (again.shadow)
            again.shadow->blurFactor += 1;
        if (again.numericBadge)
            again.numericBadge->shadowOffset += 1;
        if (again.offset)
            again.offset->height += 1;
        if (again != changed) {
            EXPECT_NE(hash(again), hash(changed));
        }
    }
    EXPECT_EQ(hash(QFLabelStyle::plainLight18()), hash(base)) << "equal styles hash equally";
}
// A table that was left: the planes its labels showed go, the ones a label still shows stay.
TEST_F(LabelFixture, DroppingUnshownPlanesKeepsOnlyWhatALabelShows) {
    auto shown = QFLabel::initWithStyledString(text("Stays"), QFLabelStyle::plainLight18());
    auto left = QFLabel::initWithStyledString(text("Goes"), QFLabelStyle::plainLight18());
    loop.runUntilIdle();
    ASSERT_EQ(QFTextCache::shared().entryCount(), 2u);
    const std::size_t bothBytes = QFTextCache::shared().byteCount();
    // Releases the last label showing "Goes", after which only the cache still holds its plane.
    left.reset();

    // The result is the number of planes dropped. "Stays" survives because its label still shows
    // it.
    EXPECT_EQ(QFTextCache::shared().dropUnshown(), 1u);
    EXPECT_EQ(QFTextCache::shared().entryCount(), 1u);
    EXPECT_LT(QFTextCache::shared().byteCount(), bothBytes);
    EXPECT_TRUE(QFTextCache::shared().lookup(
        QFTextCache::Key{{{"Stays", QFLabelStyle::plainLight18()}}, std::nullopt}));
    EXPECT_FALSE(QFTextCache::shared().lookup(
        QFTextCache::Key{{{"Goes", QFLabelStyle::plainLight18()}}, std::nullopt}));
    // With nothing unshown left, a repeated call drops nothing.
    EXPECT_EQ(QFTextCache::shared().dropUnshown(), 0u);

    shown.reset();
    EXPECT_EQ(QFTextCache::shared().dropUnshown(), 1u);
    EXPECT_EQ(QFTextCache::shared().byteCount(), 0u);
}

// Text is printed on its plane as ink tinting a white base; it glows only in the colour a style
// gives, never with the text texture itself.
TEST_F(LabelFixture, ThePlanesMaterialIsTheTextOnWhiteAndGlowsOnlyWhereTheStyleSays) {
    QFLabelStyle glowing = QFLabelStyle::plainLight18();
    // `std::get` throws if the style holds another kind of material, so this relies on the plain
    // style being physically based.
    std::get<QFLabelMaterial::physicallyBased>(glowing.material.value).emissive = host::Rgba::hex(0xFF8000);
    struct Case {
        QFLabelStyle style;
        bool glows;
    };
    for (const Case& c : {Case{QFLabelStyle::plainLight18(), false}, Case{glowing, true}}) {
        auto label = QFLabel::initWithStyledString(text("Ink"), c.style);
        loop.runUntilIdle();
        const auto& m = std::get<host::PhysicallyBasedMaterial>(
            label->currentTextModelEntity().modelEntity->model()->materials.front());
        EXPECT_EQ(m.baseColor.tint, host::Color::white());
        ASSERT_TRUE(m.baseColor.texture);
        // With the text texture here, the glow would follow the printed text instead of the one
        // colour the style gives.
        EXPECT_EQ(m.emissiveColor.texture, std::nullopt);
        // Black emission means no glow, so any other colour counts as glowing.
        EXPECT_EQ(m.emissiveColor.color != host::Color::black(), c.glows);
    }
}

// In the background the cache makes nothing: a new text waits with the label's placeholder and
// is made on resume, while a text already made is still served.
TEST_F(LabelFixture, APausedCacheMakesNewTextsOnResume) {
    auto made = QFLabel::initWithStyledString(text("Made"), QFLabelStyle::plainLight18());
    loop.runUntilIdle();
    QFTextCache::shared().pause();
    // This text is already in the cache and needs no new drawing, so it gets its plane despite the
    // pause; "Waits" has to be drawn and keeps its placeholder.
    auto again = QFLabel::initWithStyledString(text("Made"), QFLabelStyle::plainLight18());
    auto waiting = QFLabel::initWithStyledString(text("Waits"), QFLabelStyle::plainLight18());
    loop.runUntilIdle();
    EXPECT_TRUE(isTextured(*again));
    EXPECT_FALSE(isTextured(*waiting));
    EXPECT_EQ(QFTextCache::shared().entryCount(), 1u);

    // Resuming lets the waiting text be made, but its plane shows only after the loop has run. It
    // also leaves the shared cache running for later tests.
    QFTextCache::shared().resume();
    loop.runUntilIdle();
    EXPECT_TRUE(isTextured(*waiting));
    EXPECT_EQ(QFTextCache::shared().entryCount(), 2u);
}

TEST_F(LabelFixture, SetTextKeepsOneRunInTheFirstStyle) {
    auto label =
        QFLabel::make({{text("A"), QFLabelStyle::plainLight18()}, {text("B"), QFLabelStyle::plainRed18()}});
    label->setText(text("C"));
    // The new text replaces both runs, A and B, rather than only the first, and the style of B is
    // dropped.
    ASSERT_EQ(label->styledStrings().size(), 1u);
    EXPECT_EQ(label->styledStrings().front().style, QFLabelStyle::plainLight18());
}

TEST_F(LabelFixture, MaterialsThatNeedServicesStopWithoutThem) {
    // The block runs in a child process that is expected to die, with a loop of its own to carry
    // out the label's pending work. The text after it must match the error output, so stopping for
    // another reason fails the test.
    EXPECT_DEATH(
        {
            host::TestMainLoop inner;
            auto label = QFLabel::initWithStyledString(text("x"), QFLabelStyle::dissolveLight25());
            inner.runUntilIdle();
        },
        "Missing materialFactory in QFLabel");
    // This style depends on a different service, so it has to stop with a message of its own.
    EXPECT_DEATH(
        {
            host::TestMainLoop inner;
            auto label = QFLabel::initWithStyledString(text("x"), QFLabelStyle::handwritten16());
            inner.runUntilIdle();
        },
        "UiAssetKlump is required");
}

} // namespace
} // namespace platform
