#pragma once

#include "platform/widgets3d/BasicUiAssets.hpp"
#include "platform/widgets3d/QFImage.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include "host/scene/FrameDue.hpp"
#include "host/scene/Transform.hpp"

#include <map>
#include <memory>
#include <optional>

namespace platform {

enum class HintBoxIcon { none, arrowUp, arrowLeft, arrowRight };

// Set on a hint box's entity whose message must read larger than the table's least text: the box
// grows, in a narrow window, until its header's row shows this many points (never fewer than the
// least the table keeps for every box).
struct HintBoxLeastHeaderPoints {
    float points = 0;
};

// Set on a hint box's entity (by `setWrapsLongMessages`) whose message wraps into more lines on
// a taller plate rather than shrinking to one line across the plate. The table's legibility pass
// narrows the plate to `widthFraction` of its own width where the grown box would pass the
// window's edge; the box follows on its next layout.
struct HintBoxMessageWrap {
    float widthFraction = 1.0f;
};

// A message plate lying on the table as its owners use it. The owner calls updateLayout every
// frame (after the scene's update, so that the grow and shrink animation has moved).
class AnyHintBox {
public:
    virtual ~AnyHintBox() = default;
    virtual std::shared_ptr<host::Entity> entity() const = 0;
    // Shows the box, growing; while a new message is still being drawn it appears once ready.
    virtual void show() = 0;
    // Shrinks the box away (or hides it at once); a pending show is always dropped.
    virtual void hide(bool immediately = false) = 0;
    virtual void showHeader() = 0;
    virtual void hideHeader() = 0;
    virtual void setHeaderText(const QFString& text, const QFLabelStyle& style) = 0;
    // Shows the header (its plate and its text) this many times its own size; 1 by default.
    virtual void setHeaderGrowth(float) {}
    virtual void setMessage(const QFString& text) = 0;
    virtual void setStyledMessage(const QFString& text, const QFLabelStyle& style) = 0;
    virtual void setMessageWithIcon(const QFString& text, HintBoxIcon icon) = 0;
    // A long message wraps into more lines on a taller plate (and a narrower one in a narrow
    // window) instead of shrinking to fit one line; off by default.
    virtual void setWrapsLongMessages(bool) {}
    virtual void cleanUp() = 0;
    virtual void updateLayout(double deltaTime) = 0;
    // When updateLayout is next needed (see host::FrameDue); unknown unless the box says.
    virtual host::FrameDue secondsUntilDue() const { return std::nullopt; }
    virtual bool isVisible() const = 0;
};

// The hint box: a header plate with a short title and a stretchable message plate with the
// message and an optional arrow. Two fixed layouts (with and without an arrow) move the plate's
// four corner joints; appearing and disappearing scale the root over 0.2 s. Main loop only.
class QFHintBox final : public AnyHintBox, public std::enable_shared_from_this<QFHintBox> {
public:
    enum class Joints { root, topLeft, topRight, bottomLeft, bottomRight };
    // The size of a shown box: larger than its model, so that its message reads at a glance
    // from the player's seat.
    static constexpr float fullScale = 1.3f;
    // The growth of a header whose capitals must read over a seat's box: at its own size the
    // capitals of "YOUR TURN" stood about 7.6 points tall there in a 1280 x 800 window.
    static constexpr float readableHeaderGrowth = 1.8f;
    // The message's widest line and the plate's margin round it, in metres at the box's own size.
    static constexpr float messageWidth = 0.165f;
    static constexpr float plateMargin = 0.01f;
    // The narrowest a wrapping plate is made, as a share of its own width.
    static constexpr float narrowestWrapFraction = 0.4f;
    static const char* rawValue(Joints joint);
    static std::optional<Joints> jointFromRawValue(const std::string& name);

    static std::shared_ptr<QFHintBox> make(std::shared_ptr<const BasicUiAssets> uiAssets,
                                           const QFString& header, const QFString& message,
                                           HintBoxIcon icon = HintBoxIcon::none);

    std::shared_ptr<host::Entity> entity() const override { return rootEntity_; }
    void show() override;
    void hide(bool immediately = false) override;
    void showHeader() override { setHeaderVisible(true); }
    void hideHeader() override { setHeaderVisible(false); }
    void setHeaderText(const QFString& text, const QFLabelStyle& style) override {
        headerLabel_->setStyledText(text, style);
    }
    void setHeaderGrowth(float growth) override;
    void setMessage(const QFString& text) override;
    void setStyledMessage(const QFString& text, const QFLabelStyle& style) override;
    void setMessageWithIcon(const QFString& text, HintBoxIcon icon) override;
    void setWrapsLongMessages(bool wraps) override;
    void cleanUp() override {}
    void updateLayout(double deltaTime) override;
    // Due until its first layout has been made and while a shrunk box is still to be hidden.
    host::FrameDue secondsUntilDue() const override;
    bool isVisible() const override { return rootEntity_->isEnabled(); }

    const std::shared_ptr<QFLabel>& messageLabel() const { return messageLabel_; }
    const std::shared_ptr<QFLabel>& headerLabel() const { return headerLabel_; }
    bool hasIcon() const { return iconImage_.has_value(); }
    bool hasUpdatedInitialLayout() const { return hasUpdatedInitialLayout_; }
    bool isWaitingForMessageBeforeShowing() const { return isWaitingForMessageBeforeShowing_; }
    const std::shared_ptr<host::Entity>& messageBox() const { return messageBox_; }
    const std::shared_ptr<host::Entity>& headerBox() const { return headerBox_; }
    // The message plate's width in metres at the box's own size: narrower than its model's while
    // a wrapping box is narrowed.
    float plateWidth() const {
        return messageWidth * (wrapFraction_ > 0 ? wrapFraction_ : 1.0f) + plateMargin;
    }

    // Replaces the named joints of every model in the subtree by the transforms, given in the
    // reference entity's space. False when a model lacks one of the five joints.
    static bool applyJointTransforms(host::Entity& entity, const std::map<Joints, host::Transform>& table,
                                     bool recursive, const host::Entity& reference);

private:
    explicit QFHintBox(std::shared_ptr<const BasicUiAssets> uiAssets) : uiAssets_(std::move(uiAssets)) {}
    void setHeaderVisible(bool visible);
    void beginMessageChange();
    void setIcon(HintBoxIcon icon);
    void messageDidFinishUpdating();
    bool relayoutAtUnitScale();
    bool layoutParts();
    void setBig(bool big);
    // Follows the wrap width the table asked for; true when the message's limits changed.
    bool followMessageWrap();
    void applyMessageLimits();

    std::shared_ptr<const BasicUiAssets> uiAssets_;
    std::shared_ptr<host::Entity> rootEntity_;
    std::shared_ptr<host::Entity> messageBox_;
    std::shared_ptr<host::Entity> headerBox_;
    std::shared_ptr<QFLabel> messageLabel_;
    std::shared_ptr<QFLabel> headerLabel_;
    std::optional<QFImage> iconImage_;
    bool hasUpdatedInitialLayout_ = false;
    float headerGrowth_ = 1.0f;
    // The share of the plate's width the message wraps at; 0 while it does not wrap.
    float wrapFraction_ = 0.0f;
    bool hasFinishedUpdatingMessage_ = true;
    bool isWaitingForMessageBeforeShowing_ = false;
};

} // namespace platform
