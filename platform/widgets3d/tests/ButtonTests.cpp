/*
 * Drives plain, icon and caller-modelled buttons with simulated input and checks their state, the
 * look they show and how often their action runs. Input arrives either through the recording
 * coordinator, which is handed a button's entity, or by calling the button's handlers directly,
 * which exercises the button's own checks. The last test builds widgets through the in-game
 * factory, once with the fixture's assets and once with an empty set.
 */
#include "platform/widgets3d/QFButton.hpp"
#include "platform/widgets3d/QFGenericButton.hpp"
#include "platform/widgets3d/QFIconButton.hpp"

#include "WidgetTestSupport.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::RecordingInputCoordinator;

// Googletest builds a fresh fixture for each test. Members are destroyed in reverse order, so the
// main loop outlives the scene, the coordinator and the assets.
struct ButtonFixture : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<BasicUiAssets> assets = testing::standInUiAssets();
    std::shared_ptr<RecordingInputCoordinator> coordinator = std::make_shared<RecordingInputCoordinator>();
    host::Scene scene;
};

TEST_F(ButtonFixture, ARayPressOnTheButtonRunsItsActionOnce) {
    int clicks = 0;
    auto button = QFButton::make(QFString::verbatim("Done"), {}, coordinator, assets, [&] { ++clicks; });
    auto anchor = host::Entity::make("anchor");
    anchor->addChild(button->entity());
    anchor->setPosition({0.3f, 0.0f, 0.0f});
    scene.addAnchor(anchor);

    EXPECT_EQ(button->entity()->name(), "QFButton 'Done'");
    EXPECT_FLOAT_EQ(button->buttonSize.x, 0.12f);
    // The anchor puts the button's centre at x = 0.3, so at 0.12 wide it spans 0.24 to 0.36. This
    // ray runs down -z inside that span; the one at x = 0 below passes it by.
    auto hit = testing::hitBy(scene, {0.3f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f});
    ASSERT_EQ(hit, button->entity());
    EXPECT_FALSE(testing::hitBy(scene, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, -1.0f}));
    EXPECT_TRUE(coordinator->click(hit));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentState(), QFButtonState::normal);
}

TEST_F(ButtonFixture, LooksFollowInputAndOnlyOneIsShown) {
    auto button = QFButton::make(QFString::verbatim("Go"), {}, coordinator, assets, [] {});
    auto entity = button->entity();
    auto shown = [&] {
        int enabled = 0;
        for (const auto& child : entity->children())
            enabled += child->isEnabled() ? 1 : 0;
        return enabled;
    };
    struct Step {
        std::function<void()> act;
        QFButtonState expected;
    };
    // The steps share one button and run in order, so each starts from the state the one before it
    // left. The last step shows that `showPressed` replaces even the disabled look.
    const Step steps[] = {
        {[&] { button->hoverStarted(nullptr); }, QFButtonState::hovered},
        {[&] { button->pressedDownPressable({entity}); }, QFButtonState::pressed},
        {[&] { button->pressCancelled(nullptr); }, QFButtonState::normal},
        {[&] { button->setEnabled(false); }, QFButtonState::disabled},
        {[&] { button->hoverEnded(nullptr); }, QFButtonState::normal}, // a late hover end re-enables the look
        {[&] {
             button->setEnabled(false);
             button->showPressed();
         },
         QFButtonState::pressed},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(button->currentState(), step.expected);
        EXPECT_EQ(shown(), 1);
        // A count of one would also pass with the wrong look enabled; this ties the visible child
        // to the current state.
        EXPECT_TRUE(button->currentButtonModelEntity()->isEnabled());
    }
}

TEST_F(ButtonFixture, DisabledButtonsDeclineInputAndAnActionThatDisablesItsButtonKeepsItDisabled) {
    int clicks = 0;
    // Declared before `make` because the action captures the variable by reference; it is assigned
    // by the time a click can run the action.
    std::shared_ptr<QFButton> button;
    button = QFButton::make(QFString::verbatim("Once"), {}, coordinator, assets, [&] {
        ++clicks;
        button->setEnabled(false);
    });
    EXPECT_TRUE(coordinator->click(button->entity()));
    // The end of a click must not put the look back to normal after the action has chosen
    // disabled.
    EXPECT_EQ(button->currentState(), QFButtonState::disabled);
    EXPECT_FALSE(coordinator->click(button->entity()));
    EXPECT_EQ(button->hoverResult(button->entity()).kind, InputHoverResult::Kind::pass);
    EXPECT_EQ(clicks, 1);

    button->remove();
    EXPECT_FALSE(coordinator->click(button->entity()));
    button.reset();
}

TEST_F(ButtonFixture, IconButtonsIgnoreInputWhileDisabledAndCarryTheirShadow) {
    int clicks = 0;
    auto button =
        QFIconButton::make(QFIconButtonStyle::close, {}, true, coordinator, assets, [&] { ++clicks; });
    EXPECT_EQ(button->entity()->name(), "QFIconButton (close)");
    EXPECT_EQ(button->entity()->children().size(), 2u); // shadow, then the looks
    EXPECT_TRUE(coordinator->click(button->buttonEntity()));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentState(), QFButtonState::normal);
    button->setEnabled(false);
    // These calls go past the coordinator, so the button itself has to ignore them: the state
    // stays disabled and the count stays at 1.
    button->hoverStarted(nullptr);
    button->pressedUpPressable({button->buttonEntity()});
    EXPECT_EQ(button->currentState(), QFButtonState::disabled);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(ButtonFixture, GenericButtonsUseTheCallersModelsAndLabelOptions) {
    auto normal = testing::boxModel("done", {0.1f, 0.04f, 0.02f});
    auto pressed = testing::boxModel("donePressed", {0.1f, 0.04f, 0.02f});
    int clicks = 0;
    auto button = QFGenericButton::make(QFString::verbatim("Done"), normal,
                                        {QFLabelStyle::plainLight18(), 0.5f, std::nullopt}, pressed,
                                        {QFLabelStyle::plainLight18(), 0.85f, host::Vec3(0.01f, 0.0f, 0.0f)},
                                        nullptr, {}, coordinator, [&] { ++clicks; });
    // The caller's model is used as it is, not cloned: its entity now hangs under the button, and
    // the label is its first child.
    EXPECT_EQ(normal.entity->parent(), button->entity().get());
    auto normalLabel = normal.entity->children().front();
    auto pressedLabel = pressed.entity->children().front();
    // Without an offset the label sits on the model's front face, half of the 0.02 depth, so z =
    // 0.01. The pressed label takes its given offset instead, so x = 0.01.
    EXPECT_FLOAT_EQ(normalLabel->position().z, 0.01f);
    EXPECT_FLOAT_EQ(pressedLabel->position().x, 0.01f);
    button->hoverStarted(nullptr);
    EXPECT_EQ(button->currentState(), QFGenericButtonState::normal);
    EXPECT_TRUE(coordinator->click(button->entity()));
    EXPECT_EQ(clicks, 1);
    // The death test runs this call in a child process, so the button in this process is not
    // affected.
    EXPECT_DEATH(button->setEnabled(false), "Can't goto disabled state for GenericButton");
}

} // namespace
} // namespace platform

#include "platform/widgets3d/InGameWidgets.hpp"

namespace platform {
namespace {

struct WidgetGame {
    using InGameUIType = int;
};

TEST_F(ButtonFixture, TheInGameFactoryBuildsWithTheMatchAssetsOrEmptyStandIns) {
    auto ui =
        InGameUI<WidgetGame>::create(assets, std::make_shared<PlayerIconManager>(), nullptr, coordinator);
    auto widgets = InGameWidgets::of(*ui);
    EXPECT_EQ(widgets.uiAssets.get(), assets.get());
    auto button = widgets.makeButton(QFString::verbatim("Roll"), 0.004f, std::nullopt, [] {});
    // A fatal check, because the `at` below needs the entity to be registered.
    ASSERT_TRUE(coordinator->listens(button->entity().get()));
    EXPECT_TRUE(std::holds_alternative<InputHandlerType::Pressable>(
        coordinator->listening.at(button->entity().get()).value));

    // An empty asset set and null managers must still yield usable assets, enough to build a whole
    // hint box.
    auto bare =
        InGameUI<WidgetGame>::create(std::make_shared<InGameUIAssetSet>(), nullptr, nullptr, coordinator);
    auto fallback = InGameWidgets::of(*bare);
    ASSERT_TRUE(fallback.uiAssets);
    auto box = fallback.makeHintBox(QFString::verbatim("H"), QFString::verbatim("M"));
    EXPECT_EQ(box->entity()->name(), "QFHintBox");
}

} // namespace
} // namespace platform
