/*
 * Lays out and animates a hint box whose header plate, message plate, texts and optional arrow
 * hang under one root entity. Showing and hiding only set the target of the root's
 * ScalerComponent; updateLayout later disables the root once it has shrunk. A show that comes
 * while a message is still being prepared is remembered and carried out by the label's completion
 * callback. Layout works by rewriting joints of the message plate, and it is retried on each
 * updateLayout until it first succeeds. After that, changes to the text, arrow, header growth or
 * wrap width lay the box out again.
 */
#include "platform/widgets3d/QFHintBox.hpp"

#include <algorithm>
#include <cmath>

#include "platform/widgets3d/WidgetParts.hpp"

#include "platform/entities/ScalerComponent.hpp"
#include "platform/foundation/CaseTexts.hpp"
#include "platform/foundation/FatalError.hpp"

#include "host/scene/ModelEntity.hpp"

#include <glm/gtc/matrix_inverse.hpp>

namespace platform {
namespace {

// A turn of -90 degrees about x: a label's front (+z) then faces up (+y), and its upper edge (+y)
// points to -z, the side where the header lies.
const host::Quat layFlat = host::quatXYZW(-0.7071068f, 0.0f, 0.0f, 0.7071068f);

// Null means no arrow, both for `none` and for an asset that is not set; callers then create no
// image, and the layout without an arrow is used.
std::shared_ptr<host::TextureResource> textureFor(const BasicUiAssets& assets, HintBoxIcon icon) {
    switch (icon) {
    case HintBoxIcon::arrowUp:
        return assets.hintBoxIconArrowUp;
    case HintBoxIcon::arrowLeft:
        return assets.hintBoxIconArrowLeft;
    case HintBoxIcon::arrowRight:
        return assets.hintBoxIconArrowRight;
    case HintBoxIcon::none:
        break;
    }
    return nullptr;
}

// The message is a few pixels high on screen: lit, the table's light and sheen wash its thin
// dark strokes out to grey on the cream plate. Unlit it keeps its colour.
QFLabelStyle unlitMessage(QFLabelStyle style) {
    style.material = QFLabelMaterial{QFLabelMaterial::unlit{}};
    return style;
}

// The message's own look: dark brown in the heavy face. The semibold face's strokes, a pixel or
// less wide at the table's distance, blurred into the plate to about 4.4 : 1 on screen.
QFLabelStyle defaultMessage() {
    const QFLabelStyle semibold = QFLabelStyle::semiboldDarkBrown18();
    return unlitMessage(QFLabelStyle::make(semibold.colors, semibold.textCasing,
                                           QFFontType(QFFontType::Role::sfProRounded_Heavy_NormalSize),
                                           semibold.rowHeightInMm, semibold.kerningMm));
}

// The tallest a one-line message is drawn, and a wrapped one, in metres at the box's own size.
constexpr float oneLineMessageHeight = 0.02f;
constexpr float wrappedMessageHeight = 0.06f;
// The model's corners lie this far from its centre at a joint scale of 1.
constexpr float cornerJointScale = 0.2f;

// The wrap width, in the label's millimetres, whose lines come out `metres` wide: a line is
// laid a little taller than the font's size, and the label's row is its height.
float wrapMillimetres(float metres, const QFLabelStyle& style) {
    const auto line = TextRenderer::measure({{"M", style.rendererStyle()}}, std::nullopt);
    const double fontSize = static_cast<double>(style.pointsPerMm) * style.rowHeightInMm;
    // Without a usable measurement the ratio counts as 1, which also avoids a division by zero.
    if (line.lineCount == 0 || !(line.rect.height > 0) || !(fontSize > 0))
        return metres * 1000.0f;
    const double lineOverFont = line.rect.height / line.lineCount / fontSize;
    return static_cast<float>(metres * 1000.0 * lineOverFont);
}

host::Transform translation(float x, float y, float z) {
    host::Transform t;
    t.translation = {x, y, z};
    return t;
}

} // namespace

namespace {

// The names of the hint box model's joints.
constexpr auto jointNames =
    caseTexts<QFHintBox::Joints>({{QFHintBox::Joints::root, "Joint_Hintbox"},
                                  {QFHintBox::Joints::topLeft, "Joint_Hintbox/joint_up_left"},
                                  {QFHintBox::Joints::topRight, "Joint_Hintbox/joint_up_right"},
                                  {QFHintBox::Joints::bottomLeft, "Joint_Hintbox/joint_down_left"},
                                  {QFHintBox::Joints::bottomRight, "Joint_Hintbox/joint_down_right"}});

} // namespace

// The pointer refers to static text, so the caller has nothing to free. The text must match the
// model's joint name in full, including the parent's part before the slash.
const char* QFHintBox::rawValue(Joints joint) {
    return jointNames.textOf(joint).value_or("").data();
}

std::optional<QFHintBox::Joints> QFHintBox::jointFromRawValue(const std::string& name) {
    return jointNames.find(name);
}

std::shared_ptr<QFHintBox> QFHintBox::make(std::shared_ptr<const BasicUiAssets> uiAssets,
                                           const QFString& header, const QFString& message,
                                           HintBoxIcon icon) {
    if (!uiAssets)
        fatalError("Could not load UI assets");
    auto box = std::shared_ptr<QFHintBox>(new QFHintBox(std::move(uiAssets)));
    box->rootEntity_ = host::Entity::make("QFHintBox");
    // Layout writes joints, scales and collision boxes into these entities, so each box needs its
    // own copies and not the ones in the shared assets.
    box->messageBox_ = widgetparts::cloneModel(box->uiAssets_->hintBoxModel).entity;
    box->headerBox_ = widgetparts::cloneModel(box->uiAssets_->hintBoxHeaderModel).entity;
    QFLabel::Options headerOptions;
    headerOptions.maxWidth = 0.073f;
    headerOptions.maxHeight = 0.0155f;
    box->headerLabel_ =
        QFLabel::initWithStyledString(header, QFLabelStyle::plainLightMedium12(), headerOptions);
    QFLabel::Options messageOptions;
    messageOptions.maxWidth = messageWidth;
    messageOptions.maxHeight = oneLineMessageHeight;
    box->messageLabel_ = QFLabel::initWithStyledString(message, defaultMessage(), messageOptions);
    if (auto texture = textureFor(*box->uiAssets_, icon))
        box->iconImage_.emplace(QFImageStyle{QFImageStyle::texture{texture, true}}, 0.165f, 0.02f);

    auto& root = *box->rootEntity_;
    root.addChild(box->headerBox_);
    root.addChild(box->messageBox_);
    root.addChild(box->headerLabel_->entity());
    root.addChild(box->messageLabel_->entity());
    // Given in the header's own units. At its scale of 0.025 this is 0.075 x 0.0175 m, just larger
    // than the header label's limits; layoutParts uses half of that 0.0175 as the header's half
    // depth.
    widgetparts::setCollisionBox(*box->headerBox_, {3.0f, 0.7f, 0.08f});
    // The same sizes that layoutParts works out for a full-width plate with a one-line message, so
    // the box can be hit correctly before the first layout.
    widgetparts::setCollisionBox(*box->messageBox_, {0.185f, box->iconImage_ ? 0.067f : 0.04f, 0.015f});
    box->messageBox_->setOrientation(host::quatXYZW(0.7071068f, 0.0f, 0.0f, 0.7071068f));
    box->headerBox_->setOrientation(host::quatXYZW(-0.7071068f, 0.0f, 0.0f, 0.7071068f));
    box->headerBox_->setScale(host::Vec3(0.025f));
    ScalerComponent scaler(0.2, 0.0, fullScale);
    root.set(scaler);
    // The box starts at scale 0 and becomes visible only as the scaler grows it.
    root.setScale(host::Vec3(0.0f));
    if (box->iconImage_)
        root.addChild(box->iconImage_->entity());
    return box;
}

void QFHintBox::setBig(bool big) {
    if (auto scaler = rootEntity_->get<ScalerComponent>())
        scaler->big = big;
}

void QFHintBox::show() {
    // The root is left untouched here; messageDidFinishUpdating repeats the two steps below when
    // the text is ready.
    if (!hasFinishedUpdatingMessage_) {
        isWaitingForMessageBeforeShowing_ = true;
        return;
    }
    isWaitingForMessageBeforeShowing_ = false;
    rootEntity_->setEnabled(true);
    setBig(true);
}

void QFHintBox::hide(bool immediately) {
    // A hide always wins over a show still waiting for its message, also on a hidden box.
    isWaitingForMessageBeforeShowing_ = false;
    if (!rootEntity_->isEnabled())
        return;
    if (immediately) {
        rootEntity_->setEnabled(false);
    } else {
        // The root stays enabled while it shrinks, so isVisible remains true until updateLayout
        // disables it.
        setBig(false);
    }
}

void QFHintBox::setHeaderVisible(bool visible) {
    headerLabel_->entity()->setEnabled(visible);
    headerBox_->setEnabled(visible);
}

void QFHintBox::beginMessageChange() {
    hasFinishedUpdatingMessage_ = false;
}

void QFHintBox::setMessage(const QFString& text) {
    // Must come before the text is handed over: if the label called back at once, a later reset
    // would leave the message marked as unfinished and the next show waiting.
    beginMessageChange();
    // The callback may run after the box is gone, so it holds only a weak pointer. This needs the
    // box to be owned by a shared_ptr, which make ensures.
    std::weak_ptr<QFHintBox> weak = weak_from_this();
    messageLabel_->setTextThen(text, [weak] {
        if (auto self = weak.lock())
            self->messageDidFinishUpdating();
    });
    // A plain message drops any earlier arrow, and with it the deeper plate.
    setIcon(HintBoxIcon::none);
    // Before the first layout nothing needs redoing, as updateLayout will make it with the current
    // contents.
    if (hasUpdatedInitialLayout_)
        relayoutAtUnitScale();
}

void QFHintBox::setHeaderGrowth(float growth) {
    // NaN, infinity, zero and negative values are ignored and the old growth is kept. A zero scale
    // would make the header impossible to invert or see.
    if (!std::isfinite(growth) || growth <= 0.0f || growth == headerGrowth_)
        return;
    headerGrowth_ = growth;
    // Always computed from the base scale, so repeated calls do not add up: 1.8 gives 0.045
    // whatever the growth was before. The header label's scale follows in layoutParts.
    headerBox_->setScale(host::Vec3(0.025f * growth));
    if (hasUpdatedInitialLayout_)
        relayoutAtUnitScale();
}

void QFHintBox::setStyledMessage(const QFString& text, const QFLabelStyle& style) {
    beginMessageChange();
    std::weak_ptr<QFHintBox> weak = weak_from_this();
    messageLabel_->setStyledTextThen(text, unlitMessage(style), [weak] {
        if (auto self = weak.lock())
            self->messageDidFinishUpdating();
    });
    // The wrap width in millimetres depends on the style of the first run, so a new style needs
    // new limits, set after the label has been given the text.
    if (wrapFraction_ > 0)
        applyMessageLimits();
    setIcon(HintBoxIcon::none);
    if (hasUpdatedInitialLayout_)
        relayoutAtUnitScale();
}

void QFHintBox::setMessageWithIcon(const QFString& text, HintBoxIcon icon) {
    beginMessageChange();
    std::weak_ptr<QFHintBox> weak = weak_from_this();
    messageLabel_->setTextThen(text, [weak] {
        if (auto self = weak.lock())
            self->messageDidFinishUpdating();
    });
    setIcon(icon);
    if (hasUpdatedInitialLayout_)
        relayoutAtUnitScale();
}

void QFHintBox::setIcon(HintBoxIcon icon) {
    // The old image is taken out of the scene before it is destroyed. layoutParts tells the two
    // layouts apart by whether iconImage_ holds a value.
    if (iconImage_) {
        iconImage_->entity()->removeFromParent();
        iconImage_.reset();
    }
    if (auto texture = textureFor(*uiAssets_, icon)) {
        iconImage_.emplace(QFImageStyle{QFImageStyle::texture{texture, true}}, 0.165f, 0.02f);
        rootEntity_->addChild(iconImage_->entity());
    }
}

void QFHintBox::messageDidFinishUpdating() {
    hasFinishedUpdatingMessage_ = true;
    // False when hide was called in the meantime; the finished text then does not bring the box
    // back.
    if (isWaitingForMessageBeforeShowing_) {
        isWaitingForMessageBeforeShowing_ = false;
        rootEntity_->setEnabled(true);
        setBig(true);
    }
}

void QFHintBox::setWrapsLongMessages(bool wraps) {
    // An existing component is kept, since replacing it would reset a narrowed widthFraction to 1.
    if (wraps && !rootEntity_->has<HintBoxMessageWrap>())
        rootEntity_->set(HintBoxMessageWrap{});
    else if (!wraps)
        rootEntity_->remove<HintBoxMessageWrap>();
    if (followMessageWrap() && hasUpdatedInitialLayout_)
        relayoutAtUnitScale();
}

// Compares the component on the root with the fraction in use. No component gives 0, which means
// one line; with one, the value lies between 0.4 and 1, and a non-finite value counts as 1. A
// request of 0.2 thus becomes 0.4, a message 0.066 m wide on a plate of 0.076 m.
bool QFHintBox::followMessageWrap() {
    const auto* wrap = rootEntity_->get<HintBoxMessageWrap>();
    float wanted = 0.0f;
    if (wrap)
        wanted = std::isfinite(wrap->widthFraction)
                     ? std::clamp(wrap->widthFraction, narrowestWrapFraction, 1.0f)
                     : 1.0f;
    // Tiny differences are ignored, so the label's limits are not set anew on every frame. Turning
    // wrapping on or off is a step of at least 0.4 and is always noticed.
    if (std::abs(wanted - wrapFraction_) < 1e-4f)
        return false;
    wrapFraction_ = wanted;
    applyMessageLimits();
    return true;
}

void QFHintBox::applyMessageLimits() {
    if (wrapFraction_ <= 0) {
        messageLabel_->setLimits(std::nullopt, messageWidth, oneLineMessageHeight);
        return;
    }
    // Both limits shrink together: the text is wrapped at the narrower width and may not be drawn
    // wider than it. A label without runs has no style to measure, so plain millimetres are used.
    const float width = messageWidth * wrapFraction_;
    const auto& runs = messageLabel_->styledStrings();
    const float wrap = runs.empty() ? width * 1000.0f : wrapMillimetres(width, runs.front().style);
    messageLabel_->setLimits(wrap, width, wrappedMessageHeight);
}

void QFHintBox::updateLayout(double) {
    // Comes first, so that the layout below already uses the new fraction. If the first layout
    // succeeds in this call, the change is covered and no second one is made.
    const bool wrapChanged = followMessageWrap();
    if (!hasUpdatedInitialLayout_ && relayoutAtUnitScale())
        hasUpdatedInitialLayout_ = true;
    else if (wrapChanged && hasUpdatedInitialLayout_)
        relayoutAtUnitScale();
    if (auto scaler = rootEntity_->get<ScalerComponent>()) {
        // `t` alone is not enough: just after show it can still be 0, and only `big` tells a box
        // about to grow from one that has finished shrinking.
        if (rootEntity_->isEnabled() && !scaler->big && scaler->t <= 0)
            rootEntity_->setEnabled(false);
    }
}

host::FrameDue QFHintBox::secondsUntilDue() const {
    if (!hasUpdatedInitialLayout_)
        return 0.0;
    const auto* scaler = rootEntity_->get<ScalerComponent>();
    // The same condition under which updateLayout disables the root; the two must stay in step, or
    // a shrunk box could wait for a call that is not announced.
    return host::dueWhile(scaler && rootEntity_->isEnabled() && !scaler->big && scaler->t <= 0);
}

bool QFHintBox::relayoutAtUnitScale() {
    // Transforms between entities degenerate at the scale 0 of a hidden box.
    const auto scale = rootEntity_->scale();
    rootEntity_->setScale(host::Vec3(1.0f));
    const bool ok = layoutParts();
    // Put back even when the layout failed, so an animation in progress goes on from the scale it
    // had.
    rootEntity_->setScale(scale);
    return ok;
}

// Places all parts in the root's space, where x runs along the plate, y points up and -z leads to
// the header. Returns false, with the labels not yet placed, when a model lacks one of the joints.
bool QFHintBox::layoutParts() {
    const bool icon = iconImage_.has_value();
    // A wrapped message's extra lines make the plate deeper by as much; a narrowed one makes it
    // narrower.
    const float extraDepth = std::max(0.0f, messageLabel_->size().y - oneLineMessageHeight);
    // At full width this is 0.175 / 2 = 0.0875. A message 0.06 tall without an arrow has an extra
    // depth of 0.04, so the half depth goes from 0.015 to 0.035.
    const float halfWidth = plateWidth() / 2;
    const float halfDepth = (icon ? 0.0285f : 0.015f) + extraDepth / 2;
    // The header's lower edge stays on the message plate's upper edge as it grows.
    const float headerHalfDepth = 0.00875f * headerGrowth_;
    // With a half depth of 0.015 the header's centre is at z -0.02375 for growth 1 and at -0.03075
    // for growth 1.8; its lower edge is at -0.015 both times.
    headerBox_->setPosition({0.0f, 0.005f, -halfDepth - headerHalfDepth});
    host::Transform rootJoint;
    rootJoint.scale = {cornerJointScale, 1.0f, cornerJointScale};
    // This pass writes only the root joint and the next only the corners, as joints absent from
    // the table are skipped.
    if (!applyJointTransforms(*messageBox_, {{Joints::root, rootJoint}}, true, *rootEntity_))
        return false;
    // The corners hang under the root joint, whose scale shrinks their offsets, so they are
    // divided by it first: 0.0875 / 0.2 = 0.4375, which the joint brings back to 0.0875.
    const float x = halfWidth / cornerJointScale;
    const float y = halfDepth / cornerJointScale;
    const std::map<Joints, host::Transform> corners{
        {Joints::topLeft, translation(-x, y, 0.003f)},
        {Joints::topRight, translation(x, y, 0.003f)},
        {Joints::bottomLeft, translation(-x, -y, 0.0f)},
        {Joints::bottomRight, translation(x, -y, 0.003f)},
    };
    if (!applyJointTransforms(*messageBox_, corners, true, *rootEntity_))
        return false;
    widgetparts::setCollisionBox(*messageBox_, {2 * halfWidth + 0.01f, 2 * halfDepth + 0.01f, 0.015f});
    const host::Vec3 message = messageBox_->position();
    const float iconShift = 0.009875f + extraDepth / 2;
    messageLabel_->entity()->setOrientation(layFlat);
    // The text lies above the corner joints' height of 0.003. With an arrow, the message moves
    // towards +z and the arrow equally far towards -z.
    messageLabel_->entity()->setPosition(message + host::Vec3(0.0f, 0.006f, icon ? iconShift : 0.0f));
    headerLabel_->entity()->setOrientation(layFlat);
    headerLabel_->entity()->setScale(host::Vec3(headerGrowth_));
    headerLabel_->entity()->setPosition(headerBox_->position() + host::Vec3(0.0f, 0.002f, 0.0f));
    if (icon) {
        iconImage_->entity()->setOrientation(layFlat);
        iconImage_->entity()->setPosition(message + host::Vec3(0.0f, 0.006f, -iconShift));
    }
    return true;
}

// Walks the entity and, if asked, its children. Entities without a model are passed over, so a
// subtree with no model at all also returns true.
bool QFHintBox::applyJointTransforms(host::Entity& entity, const std::map<Joints, host::Transform>& table,
                                     bool recursive, const host::Entity& reference) {
    if (entity.isModelEntity() && entity.has<host::ModelComponent>()) {
        auto& model = static_cast<host::ModelEntity&>(entity);
        const auto& names = model.jointNames();
        // All five joints are checked before any is written, even those absent from the table, so
        // this model is never left half changed. Models visited earlier keep their new transforms.
        for (auto joint :
             {Joints::root, Joints::topLeft, Joints::topRight, Joints::bottomLeft, Joints::bottomRight}) {
            auto index = model.jointIndex(rawValue(joint));
            if (!index || *index >= model.jointTransforms().size())
                return false;
        }
        // Turns a transform given in the reference's space into this entity's own space. The
        // inverse exists only while no scale on the way is 0, which is why the layout runs at unit
        // scale.
        const host::Mat4 fromReference = glm::inverse(entity.transformMatrix(&reference));
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Other joints of the model are left as they are.
            auto joint = jointFromRawValue(names[i]);
            if (!joint)
                continue;
            auto found = table.find(*joint);
            if (found == table.end())
                continue;
            model.jointTransforms()[i] = host::Transform::fromMatrix(fromReference * found->second.matrix());
        }
    }
    if (recursive) {
        for (const auto& child : entity.children())
            if (!applyJointTransforms(*child, table, recursive, reference))
                return false;
    }
    return true;
}

} // namespace platform
