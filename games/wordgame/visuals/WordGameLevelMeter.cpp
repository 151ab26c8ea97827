/*
 * Turns points and level into a fill from 0 to 1 and slides a model's joint to match, with two
 * labels beside it. `setState` updates the labels and puts a new target in `animation_`; `update`
 * then advances that state and writes the joint through `showFill`. The position for a full bar
 * comes from the model's own pose, which `readFullLength` takes once the joints are ready. Until
 * then `showFill` writes nothing, so it cannot overwrite that pose first.
 */
#include "games/wordgame/visuals/WordGameLevelMeter.hpp"

#include "games/wordgame/visuals/WordGameEase.hpp"
#include "games/wordgame/visuals/WordGameTexts.hpp"

#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace wordgame {

namespace {

// The labels' outer edges, each side of the text place.
constexpr float textEdge = 0.1f;

// Starts from 0, so an empty list gives 0, which the constructor checks for before dividing.
std::int64_t topScore(const std::vector<wordgamecore::Level>& levels) {
    std::int64_t top = 0;
    for (const auto& level : levels)
        top = std::max(top, level.minimumScore);
    return top;
}

} // namespace

std::optional<int> WordGameProgress::levelIndex() const {
    const auto at = std::find(levels.begin(), levels.end(), highestLevel);
    if (at == levels.end())
        return std::nullopt;
    return static_cast<int>(at - levels.begin());
}

std::optional<float> WordGameProgress::fill() const {
    const auto index = levelIndex();
    // The level count minus one is a divisor below, so a single level has no fill.
    if (!index || levels.size() < 2)
        return std::nullopt;
    if (points == levels.back().minimumScore)
        return 1.0f;
    const std::int64_t base = highestLevel.minimumScore;
    std::int64_t next = topScore(levels);
    // Strictly greater, so levels sharing the base minimum are skipped and the segment has a
    // length to divide by.
    for (const auto& level : levels) {
        if (level.minimumScore > base) {
            next = level.minimumScore;
            break;
        }
    }
    const auto steps = static_cast<float>(levels.size() - 1);
    // At the top level (or past the top score) the last segment stays full.
    const float within =
        next > base ? static_cast<float>(points - base) / static_cast<float>(next - base) : 0.0f;
    // With minimums 0, 10 and 30, 20 points at the second level give 1 / 2 for the index plus half
    // of a 1 / 2 segment: 0.75.
    return std::clamp(static_cast<float>(*index) / steps + within / steps, 0.0f, 1.0f);
}

WordGameLevelMeter::WordGameLevelMeter(const WordGameProgress& progress,
                                       const std::shared_ptr<host::Entity>& meter,
                                       const host::Transform& textPlace)
    : entity_(meter->clone(true)) {
    // Null when the clone has no such entity and also when that entity is not a ModelEntity.
    jointEntity_ = std::dynamic_pointer_cast<host::ModelEntity>(entity_->findEntity("MeterJointRoot"));
    if (!jointEntity_)
        platform::logGameMessage("[WORDGAME] - Did not find meter joined end in meter asset.",
                                 platform::SessionType::wordGame);
    levelNameLabel_ = platform::QFLabel::initWithStyledString(
        WordGameTexts::levelName(progress.highestLevel.type), WordGameTexts::meterText(),
        WordGameTexts::within(0.15f, 0.024f));
    // First the points with the locale's digit grouping; `setState` below writes them as plain digits.
    pointLabel_ = platform::QFLabel::initWithStyledString(
        platform::QFString::initNumber(progress.points, platform::QFNumberStyle::decimal, 0),
        WordGameTexts::meterText(), WordGameTexts::within(0.05f, 0.024f));
    auto textRoot = host::Entity::make("WordGameMeterText");
    textRoot->setTransform(textPlace);
    textRoot->addChild(levelNameLabel_->entity());
    textRoot->addChild(pointLabel_->entity());
    entity_->addChild(textRoot);

    // A resumed puzzle starts near its fill and eases to it exactly.
    const std::int64_t top = topScore(progress.levels);
    const float share = top > 0 ? static_cast<float>(progress.points) / static_cast<float>(top) : 0.0f;
    // For 100 points of a top 400, `share` is 0.25 and the bar starts at 1 - 0.75 * 0.75 = 0.4375.
    animation_ = Idle{std::clamp(1 - (1 - share) * (1 - share), 0.0f, 1.0f)};
    // Read at once where the joints are ready, so the first frame does not show a full bar.
    readFullLength();
    // Comes last: it needs both labels and takes its start from the Idle set above, and
    // `readFullLength` poses the bar only while that Idle still holds.
    setState(progress);
}

void WordGameLevelMeter::setState(const WordGameProgress& progress) {
    // Without a fill both the labels and the bar keep what they show.
    const auto fill = progress.fill();
    if (!fill)
        return;
    // Weak, so that a callback held by a label does not keep that same label alive.
    std::weak_ptr<platform::QFLabel> name = levelNameLabel_, points = pointLabel_;
    levelNameLabel_->setTextThen(
        progress.points < 1 ? platform::QFString::empty()
                            : WordGameTexts::levelName(progress.highestLevel.type),
        [name] {
            // Its left edge on the bar's start side.
            if (auto label = name.lock())
                label->entity()->setPosition({0.5f * label->size().x - textEdge, 0, 0});
        });
    // The right edge sits at `textEdge`: a label 0.04 wide is centred at 0.08.
    pointLabel_->setTextThen(platform::QFString::verbatim(std::to_string(progress.points)), [points] {
        if (auto label = points.lock())
            label->entity()->setPosition({textEdge - 0.5f * label->size().x, 0, 0});
    });
    // A call during an ease restarts the full `fillSeconds`, even for the same target. The new
    // start is the straight mix by time: 0.2 s into 0.2 to 0.6 gives 0.3.
    if (auto* running = std::get_if<Animating>(&animation_)) {
        const float t = running->elapsed / fillSeconds;
        animation_ = Animating{(1 - t) * running->from + t * running->to, *fill, 0};
    } else if (std::get<Idle>(animation_).current != *fill) {
        animation_ = Animating{std::get<Idle>(animation_).current, *fill, 0};
    }
}

std::optional<std::size_t> WordGameLevelMeter::endJointIndex() const {
    if (!jointEntity_)
        return std::nullopt;
    return jointEntity_->jointIndex(endJoint);
}

void WordGameLevelMeter::setEndJointTranslation(host::Vec3 translation) {
    const auto index = endJointIndex();
    if (!index)
        return;
    jointEntity_->jointTransforms()[*index].translation = translation;
}

void WordGameLevelMeter::showFill(float fill) {
    if (jointMaxPosition_)
        setEndJointTranslation(jointMinPosition_ * (1 - fill) + *jointMaxPosition_ * fill);
}

// Called on each update, but does its work once. The joint's index comes from the names, so the
// transforms must match them in number before it can index them.
void WordGameLevelMeter::readFullLength() {
    if (jointMaxPosition_ || !jointEntity_ || reportedMissingJoint_ ||
        jointEntity_->jointTransforms().size() != jointEntity_->jointNames().size())
        return;
    const auto index = endJointIndex();
    if (!index) {
        // Stops the search as well as the log message on later frames.
        reportedMissingJoint_ = true;
        platform::logGameMessage("[WORDGAME] - Could not find end joint for meter.",
                                 platform::SessionType::wordGame);
        return;
    }
    jointMaxPosition_ = jointEntity_->jointTransforms()[*index].translation;
    // A running ease needs no pose here, since `update` calls `showFill` right after this.
    if (const auto* idle = std::get_if<Idle>(&animation_))
        showFill(idle->current);
}

void WordGameLevelMeter::update(double deltaTime) {
    readFullLength();
    auto* running = std::get_if<Animating>(&animation_);
    if (!running)
        return;
    const float t = running->elapsed + static_cast<float>(deltaTime);
    if (t < fillSeconds) {
        const float w = smoothEase(t / fillSeconds);
        running->elapsed = t;
        showFill(w * running->to + (1 - w) * running->from);
    } else {
        // Copied out first, because assigning Idle destroys the Animating that `running` points
        // to.
        const float to = running->to;
        animation_ = Idle{to};
        showFill(to);
    }
}

} // namespace wordgame
