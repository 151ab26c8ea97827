// The score pad's half that answers the pointer and runs its markers: which cells are open,
// hover, selection and confirmation, and the fades and glides of the markers and the confirm
// button.
#include "games/yacht/visuals/YachtScorePad.hpp"

#include "games/yacht/visuals/YachtScorePadLooks.hpp"

#include "host/async/MainLoop.hpp"
#include "platform/input/PressableInputSessions.hpp"

#include <algorithm>
#include <cmath>

namespace yacht {

namespace {

using Looks = YachtScorePadLooks;

double now() {
    return host::MainLoop::current().now();
}

} // namespace

// The cell that carries the pressed entity's seat and category (buttons_ runs seat by seat, each
// seat's categories in their order).
const YachtScorePad::ScoreButton* YachtScorePad::buttonOf(const platform::EntityPtr& entity) const {
    const auto* cell = entity ? entity->get<YachtScoresheetButtonComponent>() : nullptr;
    if (!cell || cell->player < 0)
        return nullptr;
    const std::size_t index = static_cast<std::size_t>(cell->player) * allYachtCategories.size() +
                              static_cast<std::size_t>(cell->category);
    return index < buttons_.size() && buttons_[index].entity == entity ? &buttons_[index] : nullptr;
}

// Open: the seat on turn may still mark this category with the dice shown, and the player
// here is the one to choose.
bool YachtScorePad::isOpen(const ScoreButton& button) const {
    return data_.activeSeat == button.seat && open_.contains(button.category);
}

void YachtScorePad::refreshButtons() {
    for (const auto& button : buttons_)
        button.entity->setEnabled(isOpen(button));
}

void YachtScorePad::setHovered(std::optional<YachtCategory> category) {
    hovered_ = category;
    markers_.hoveredRow->setEnabled(category.has_value());
    if (category) {
        markers_.hoveredRow->setPosition({0.0f, pageHeight + Looks::hoverLift, cellCentre(0, *category).z});
    }
    inkName(hoveredInk_, category);
}

void YachtScorePad::inkName(std::shared_ptr<host::Entity>& ink, std::optional<YachtCategory> category) {
    if (ink)
        entity_->removeChild(*ink);
    ink = category ? Looks::nameInk(texture_->bitmap(), *category, options_.configuration->isRightToLeft())
                   : nullptr;
    if (ink) {
        layOn(*ink, Looks::Layer::nameInk);
        entity_->addChild(ink);
    }
}

void YachtScorePad::inkColumn() {
    if (columnInk_)
        entity_->removeChild(*columnInk_);
    columnInk_.reset();
    if (!data_.pressable || !data_.activeSeat || *data_.activeSeat < 0 || *data_.activeSeat >= options_.seats)
        return;
    columnInk_ = Looks::columnInk(texture_->bitmap(), static_cast<std::size_t>(options_.seats),
                                  static_cast<std::size_t>(*data_.activeSeat),
                                  options_.configuration->isRightToLeft());
    if (columnInk_) {
        layOn(*columnInk_, Looks::Layer::columnInk);
        entity_->addChild(columnInk_);
    }
}

void YachtScorePad::layOn(host::Entity& entity, YachtScorePadLooks::Layer layer) const {
    entity.set(host::ModelSortGroupComponent{sortGroup_, static_cast<int>(layer)});
}

void YachtScorePad::select(std::optional<YachtCategory> category) {
    selected_ = category;
    selectedAt_ = now();
    selectionOpacity_ = 0.0f;
    Looks::setHighlightOpacity(*markers_.selectedRow, 0.0f, options_.markerModels);
    markers_.selectedRow->setEnabled(category.has_value());
    markers_.selectedCell->setEnabled(category.has_value());
    inkName(selectedInk_, category);
    if (!category) {
        setConfirmShowing(false);
        return;
    }
    const host::Vec3 cell = cellCentre(data_.activeSeat.value_or(0), *category);
    markers_.selectedRow->setPosition({0.0f, pageHeight + Looks::selectionLift, cell.z});
    markers_.selectedCell->setPosition(cell + host::Vec3(0.0f, Looks::frameLift, 0.0f));
    setConfirmShowing(true);
}

// The confirm button grows where the hint box lies, and the hint box gives way meanwhile.
void YachtScorePad::setConfirmShowing(bool showing) {
    if (confirmShowing_ == showing)
        return;
    confirmShowing_ = showing;
    confirmChangedAt_ = now();
    if (showing)
        confirmHolder_->setEnabled(true);
    if (auto carried = carried_.lock())
        carried->setEnabled(!showing);
}

// Sends the selection once the page shows the latest data; the selection and the button stay
// until the view model answers (a mark makes the pad unpressable, which clears both).
void YachtScorePad::confirmSelection() {
    if (!selected_ || !data_.activeSeat || !pageIsCurrent_)
        return;
    confirmedCategory.send(YachtSelectedCategoryMessage{*data_.activeSeat, *selected_});
    if (auto carried = carried_.lock())
        carried->setEnabled(false);
}

void YachtScorePad::animate() {
    const double t = now();
    const auto fade = [&](double since) {
        return static_cast<float>(std::clamp((t - since) / highlightFade, 0.0, 1.0));
    };
    if (markers_.activeColumn->isEnabled() && columnOpacity_ < columnOpacity) {
        columnOpacity_ = columnOpacity * fade(columnLitAt_);
        Looks::setHighlightOpacity(*markers_.activeColumn, columnOpacity_, options_.markerModels);
    }
    if (selected_ && selectionOpacity_ < selectionOpacity) {
        selectionOpacity_ = selectionOpacity * fade(selectedAt_);
        Looks::setHighlightOpacity(*markers_.selectedRow, selectionOpacity_, options_.markerModels);
    }
    animateButton(*confirmHolder_, confirmShowing_, confirmChangedAt_, 1.0f, confirmGrow, confirmShrink);
    animateButton(*closeHolder_, pickedUp_, closeChangedAt_, closeButtonScale, closeGrow, closeShrink);
    if (possibleScoresEntity_->isEnabled())
        animatePossibleScoreLabels(t - possibleScoresShownAt_);
    keepCarriedOffThePage();
    // Runs until it arrives, however far apart the frames come.
    if (markers_.activePlayer->position() != pointerTo_) {
        const double u = std::clamp((t - pointerMovedAt_) / pointerGlide, 0.0, 1.0);
        const float eased = static_cast<float>(u * u * (3.0 - 2.0 * u));
        markers_.activePlayer->setPosition(u >= 1.0 ? pointerTo_
                                                    : pointerFrom_ + (pointerTo_ - pointerFrom_) * eased);
    }
}

void YachtScorePad::keepCarriedOffThePage() {
    auto carried = carried_.lock();
    if (!carried || !carried->isEnabled())
        return;
    const host::BoundingBox bounds = carried->visualBounds(true, entity_.get(), true);
    if (bounds.isEmpty())
        return;
    // From the widget's place to its edge towards the page, as it is drawn now.
    const float reach = carried->position().z - bounds.min.z;
    const float z = std::max(carriedWidgetZ, pageDepth / 2 + carriedWidgetGap + reach);
    if (z != carried->position().z)
        carried->setPosition({0.0f, pageHeight, z});
}

host::FrameDue YachtScorePad::secondsUntilDue() const {
    const double t = now();
    // A shown button is still while grown; a hidden one moves until it is gone.
    const auto buttonMoves = [t](const host::Entity& holder, bool showing, double changedAt, double grow) {
        return holder.isEnabled() && (!showing || t - changedAt < grow);
    };
    const bool moving = (markers_.activeColumn->isEnabled() && columnOpacity_ < columnOpacity) ||
                        (selected_ && selectionOpacity_ < selectionOpacity) ||
                        buttonMoves(*confirmHolder_, confirmShowing_, confirmChangedAt_, confirmGrow) ||
                        buttonMoves(*closeHolder_, pickedUp_, closeChangedAt_, closeGrow) ||
                        markers_.activePlayer->position() != pointerTo_;
    if (!moving && possibleScoresEntity_->isEnabled())
        return secondsUntilPulseStep();
    return host::dueWhile(moving);
}

double YachtScorePad::secondsUntilPulseStep() const {
    const double x = std::fmod(std::max(now() - possibleScoresShownAt_, 0.0), labelPulseCycle);
    if (x < labelPulseStart)
        return labelPulseStart - x;
    if (x <= swellsEnd(data_.possibleScores.size()))
        return 0.0;
    return labelPulseCycle - x + labelPulseStart;
}

// A button holder grows to its full scale while showing and shrinks away, then goes, while not.
void YachtScorePad::animateButton(host::Entity& holder, bool showing, double changedAt, float fullScale,
                                  double grow, double shrink) {
    if (!holder.isEnabled())
        return;
    const double f = std::clamp((now() - changedAt) / (showing ? grow : shrink), 0.0, 1.0);
    const double factor = showing ? f : 1.0 - f;
    holder.setScale(host::Vec3(static_cast<float>(std::max(fullScale * factor, 0.001))));
    if (!showing && f >= 1.0)
        holder.setEnabled(false);
}

platform::InputHoverResult YachtScorePad::hoverResult(const platform::EntityPtr& entity) {
    if (const auto* button = buttonOf(entity)) {
        return isOpen(*button) ? platform::InputHoverResult::hover({entity})
                               : platform::InputHoverResult::pass();
    }
    return entity && entity == pickUpRegion_ && onPickUpOrPutDown
               ? platform::InputHoverResult::hover({entity})
               : platform::InputHoverResult::pass();
}

platform::InputPressUpResult YachtScorePad::pressUpResult(const platform::EntityPtr& entity) {
    const bool mine =
        buttonOf(entity) != nullptr || (entity && (entity == pickUpRegion_ || entity == putDownRegion_));
    return mine ? platform::InputPressUpResult::press({entity}) : platform::InputPressUpResult::pass();
}

void YachtScorePad::hoverChanged(const platform::EntityList& entities, bool hovered) {
    // The first cell under the pointer decides; a closed one leaves the light as it is.
    for (const auto& entity : entities) {
        if (const auto* button = hovered ? buttonOf(entity) : nullptr) {
            if (isOpen(*button))
                setHovered(button->category);
            return;
        }
    }
    setHovered(std::nullopt);
}

// A cell of the seat on turn selects its category (or clears the selection when it cannot be
// marked); a cell of another seat changes nothing; the page around picks the pad up or puts it
// down, and so does (picked up) a click beside the pad.
void YachtScorePad::pressedUpPressable(const platform::EntityList& entities) {
    if (pickedUp_ && putDownRegion_ &&
        std::find(entities.begin(), entities.end(), putDownRegion_) != entities.end()) {
        if (onPickUpOrPutDown)
            onPickUpOrPutDown();
        return;
    }
    for (const auto& entity : entities) {
        if (const auto* button = buttonOf(entity)) {
            if (!data_.pressable || button->seat != data_.activeSeat)
                return;
            select(open_.contains(button->category) ? std::optional(button->category) : std::nullopt);
            return;
        }
    }
    for (const auto& entity : entities) {
        if (entity && pickUpRegion_ && entity == pickUpRegion_ && onPickUpOrPutDown) {
            onPickUpOrPutDown();
            return;
        }
    }
}

} // namespace yacht
