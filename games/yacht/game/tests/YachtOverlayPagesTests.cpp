/*
 * Checks which rolls `YachtOverlayPages` announces in the result box and that the announcement can
 * be taken away. A recording box stands in for both hint boxes; the test calls the pages and reads
 * back what the result box kept.
 */
#include "games/yacht/game/YachtOverlayPages.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

// A box that remembers what it was told.
class RecordingBox final : public platform::AnyHintBox {
public:
    std::shared_ptr<host::Entity> entity() const override { return entity_; }
    void show() override { visible = true; }
    void hide(bool) override { visible = false; }
    void showHeader() override {}
    void hideHeader() override {}
    void setHeaderText(const platform::QFString&, const platform::QFLabelStyle&) override {}
    // Keeps the key alone, so the test does not depend on any translation. The styled and icon
    // variants end here too, so it does not matter which one the pages call.
    void setMessage(const platform::QFString& text) override { message = text.key; }
    void setStyledMessage(const platform::QFString& text, const platform::QFLabelStyle&) override {
        setMessage(text);
    }
    void setMessageWithIcon(const platform::QFString& text, platform::HintBoxIcon) override {
        setMessage(text);
    }
    void cleanUp() override {}
    void updateLayout(double) override {}
    bool isVisible() const override { return visible; }

    bool visible = false;
    std::string message;

private:
    std::shared_ptr<host::Entity> entity_ = host::Entity::make("box");
};

// The combinations name themselves in the result box until the next throw or turn; a plain
// count shows nothing.
TEST(YachtOverlayPages, ANotableRollNamesItsCombinationInTheResultBox) {
    struct Case {
        YachtCategory category;
        const char* message; // empty: the box stays hidden
    };
    const Case cases[] = {
        {YachtCategory::fullHouse, "Scores.FullHouseText"},
        {YachtCategory::fourOfAKind, "Scores.FourOfAKindText"},
        {YachtCategory::fourInARow, "Scores.SmallStraightText"},
        {YachtCategory::fiveInARow, "Scores.BigStraightText"},
        {YachtCategory::yacht, "Scores.YachtText"},
        {YachtCategory::choice, ""},
        {YachtCategory::sixes, ""},
    };
    for (const auto& c : cases) {
        // New boxes for each case: hiding leaves `message` as it was, so a shared box would still
        // hold "Scores.YachtText" when choice expects an empty one.
        auto result = std::make_shared<RecordingBox>();
        YachtOverlayPages pages(nullptr, std::make_shared<RecordingBox>(), result);
        pages.showNotableRoll(c.category);
        // An empty string starts with its terminator, so "" expects a hidden box and
        // "Scores.YachtText" a visible one.
        EXPECT_EQ(result->visible, *c.message != '\0') << rawValue(c.category);
        EXPECT_EQ(result->message, c.message) << rawValue(c.category);
        // For choice and sixes this hides a box that was not showing, which must stay hidden.
        pages.hideNotableRoll();
        EXPECT_FALSE(result->visible);
    }
}

} // namespace
} // namespace yacht
