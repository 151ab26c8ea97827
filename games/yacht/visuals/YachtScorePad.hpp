#pragma once

#include "games/yacht/visuals/YachtScoreSheetData.hpp"

#include "host/scene/Entity.hpp"
#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputListeners.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace yacht {

// The score pad on the table: a card with a paper page whose picture is drawn at run time from
// the sheet data, and one invisible row per category that the pointer hovers and clicks. It
// lies still at its place on the pivot; the camera comes to it when it is picked up (a click on
// a row that cannot be chosen, or by itself when a category must be chosen).
// A page that cannot be drawn keeps its previous picture and is tried again a few times with a
// growing pause, never in a loop. Main loop only.
class YachtScorePad final : public platform::PressableInputListener,
                            public std::enable_shared_from_this<YachtScorePad> {
public:
    using Drawer = std::function<host::RgbaBitmap(const YachtScoreSheetData&)>;

    // The page's size on the table, metres (the model's page).
    static constexpr float pageWidth = 0.24f;
    static constexpr float pageDepth = 0.35f;
    static constexpr float pageHeight = 0.0065f;
    // Where a widget the pad carries (the hint box) lies: just beyond its near edge, between the
    // pad and the dice.
    static constexpr float carriedWidgetZ = pageDepth / 2 + 0.042f;
    // Redraws tried after a failed one, and the first pause (doubled each time).
    static constexpr int maximumRetries = 4;
    static constexpr double firstRetryDelay = 0.3;

    // `padModel` is cloned; its "YachtScorePadPage" part shows the drawn page.
    static std::shared_ptr<YachtScorePad> make(const std::shared_ptr<host::Entity>& padModel,
                                               std::shared_ptr<platform::AnyInputCoordinator> input,
                                               Drawer drawer = drawScoreSheet);

    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    const std::shared_ptr<host::TextureResource>& pageTexture() const { return texture_; }
    const YachtScoreSheetData& data() const { return data_; }

    // Shows the data from the next update on (the hovered row is kept).
    void show(YachtScoreSheetData data);
    // Draws the page when it changed or a retry is due.
    void update();
    void tearDown();
    // Lays the entity (the hint box) beyond the pad's near edge; it moves and turns with the pad.
    void carry(const std::shared_ptr<host::Entity>& widget);

    // A click on an open row while the pad is pressable.
    std::function<void(YachtCategory)> onChoose;
    // A click on any other row: the pad is picked up, or put down again.
    std::function<void()> onPickUpOrPutDown;

    // The row entity of a category (for tests and the camera).
    const std::shared_ptr<host::Entity>& rowEntity(YachtCategory category) const;
    std::optional<YachtCategory> categoryOf(const host::Entity& entity) const;
    int failedDraws() const { return failures_; }

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void pressedUpPressable(const platform::EntityList& entities) override;

private:
    YachtScorePad(std::shared_ptr<host::Entity> entity, std::shared_ptr<platform::AnyInputCoordinator> input,
                  Drawer drawer);
    void buildRows();
    bool choosable(YachtCategory category) const;
    void setHovered(std::optional<YachtCategory> category);

    std::shared_ptr<host::Entity> entity_;
    std::weak_ptr<platform::AnyInputCoordinator> input_;
    Drawer drawer_;
    std::shared_ptr<host::TextureResource> texture_;
    std::vector<std::pair<YachtCategory, std::shared_ptr<host::Entity>>> rows_;
    YachtScoreSheetData data_;
    bool dirty_ = true;
    int failures_ = 0;
    double nextAttempt_ = 0;
};

} // namespace yacht
