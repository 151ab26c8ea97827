// The score pad's possible scores: a handwritten number over each open cell of the seat on
// turn, telling what its category would score with the dice, and their pulse.
#include "games/yacht/visuals/YachtScorePad.hpp"

#include "games/yacht/visuals/YachtScorePadLooks.hpp"

#include "host/async/MainLoop.hpp"
#include "platform/foundation/FatalError.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace yacht {

namespace {

using Looks = YachtScorePadLooks;

platform::QFString number(std::int64_t points) {
    return platform::QFString::initNumber(points, platform::QFNumberStyle::none, 2);
}

// What a cell would score, pencilled: a dash for nothing, as the sheet writes a scored 0 (the
// handwriting's 0 closes into a loop with a tail and reads as a 6).
platform::QFString pencilled(std::int64_t points) {
    return points == 0 ? platform::QFString::verbatim("\u2013") : number(points);
}

} // namespace

// Pencilled numbers, heavy and large enough to read on the pad lying on the table (their line
// two thirds as tall again as a row, so that their strokes stay dark in a 640-point window), in the rounded
// face rather than the handwriting: read at a glance from the seat, the handwriting's 1 passes for a 7 and
// its 0 for a C. A light steel blue before they show a score, a deep blue while they do: lit on the table and
// over the column's highlight it must still stand out as text must, and stay blue beside the sheet's
// near-black ink.
platform::QFLabelStyle YachtScorePad::possibleScorePlaceholderStyle() {
    return platform::QFLabelStyle::make(
        {host::Rgba::hex(0x8CA6BF)}, platform::QFLabelCasing::notAltered,
        platform::QFFontType(platform::QFFontType::Role::sfProRounded_Heavy_NormalSize), 33, 0.3636f,
        std::nullopt, std::nullopt, std::nullopt, platform::QFLabelStyle::paperMaterial());
}

platform::QFLabelStyle YachtScorePad::possibleScoreStyle() {
    auto style = possibleScorePlaceholderStyle();
    style.colors = {host::Rgba::hex(0x0F2154)};
    return style;
}

// Without the session's label maker the paper's roughness is not at hand: plain labels.
platform::QFLabelStyle YachtScorePad::labelStyle(platform::QFLabelStyle style) const {
    if (!options_.possibleScoreLabel)
        style.material = platform::QFLabelStyle::plainMaterial();
    return style;
}

// One label per category, lying flat over its row; their holder moves to the active column.
void YachtScorePad::buildPossibleScoreLabels() {
    possibleScoresEntity_ = host::Entity::make("Possible Scores");
    possibleScoresEntity_->setEnabled(false);
    layOn(*possibleScoresEntity_, Looks::Layer::possibleScores);
    entity_->addChild(possibleScoresEntity_);
    const auto flat = glm::angleAxis(-std::numbers::pi_v<float> / 2, host::Vec3(1.0f, 0.0f, 0.0f));
    for (YachtCategory category : allYachtCategories) {
        const auto placeholder = labelStyle(possibleScorePlaceholderStyle());
        std::shared_ptr<platform::AnyLabel> label =
            options_.possibleScoreLabel ? options_.possibleScoreLabel(number(0), placeholder)
                                        : platform::QFLabel::initWithStyledString(number(0), placeholder);
        if (!label || !label->entity()) {
            platform::fatalError("No scoresheet possible score label exists for category " +
                                 std::string(rawValue(category)));
        }
        const auto& entity = label->entity();
        entity->setPosition({0.0f, Looks::possibleScoreLift, cellCentre(0, category).z});
        entity->setOrientation(flat);
        entity->setEnabled(false);
        possibleScoresEntity_->addChild(entity);
        possibleScoreLabels_.emplace(category, std::move(label));
    }
}

const std::shared_ptr<platform::AnyLabel>& YachtScorePad::possibleScoreLabel(YachtCategory category) const {
    auto found = possibleScoreLabels_.find(category);
    if (found == possibleScoreLabels_.end()) {
        platform::fatalError("No scoresheet possible score label exists for category " +
                             std::string(rawValue(category)));
    }
    return found->second;
}

// Shows the scores of the active seat's open categories over their cells; a category it has
// marked shows none. Without scores (before a throw, after the mark, another seat's turn) the
// labels go. The pulse starts over when the labels come up or the dice change.
void YachtScorePad::refreshPossibleScores(const std::map<YachtCategory, std::int64_t>& previous) {
    if (!data_.activeSeat || data_.possibleScores.empty()) {
        possibleScoresEntity_->setEnabled(false);
        return;
    }
    const auto sheet = data_.scores.find(*data_.activeSeat);
    for (YachtCategory category : allYachtCategories) {
        const auto& label = possibleScoreLabel(category);
        const bool marked = sheet != data_.scores.end() && sheet->second.contains(category);
        const auto points = data_.possibleScores.find(category);
        const bool shown = !marked && points != data_.possibleScores.end();
        label->entity()->setEnabled(shown);
        if (!shown)
            continue;
        auto labelled = labelledScores_.find(category);
        if (labelled == labelledScores_.end() || labelled->second != points->second) {
            label->setStyledText(pencilled(points->second), labelStyle(possibleScoreStyle()));
            labelledScores_[category] = points->second;
        }
    }
    const host::Vec3 column = cellCentre(*data_.activeSeat, YachtCategory::ones);
    possibleScoresEntity_->setPosition({column.x, pageHeight, 0.0f});
    if (!possibleScoresEntity_->isEnabled() || previous != data_.possibleScores) {
        possibleScoresShownAt_ = host::MainLoop::current().now();
        possibleScoresEntity_->setEnabled(true);
        animatePossibleScoreLabels(0.0);
    }
}

double YachtScorePad::swellsEnd(std::size_t count) {
    const double last = static_cast<double>(std::max<std::size_t>(count, 1) - 1);
    return labelPulseStart + last * labelStagger + labelSwellTime;
}

// In row order, each label swells and settles a little after the one before, once per cycle.
void YachtScorePad::animatePossibleScoreLabels(double elapsed) {
    std::vector<YachtCategory> categories;
    for (const auto& [category, points] : data_.possibleScores)
        categories.push_back(category);
    std::ranges::sort(categories, {}, [](YachtCategory category) { return row(category); });
    const double x = std::fmod(std::max(elapsed, 0.0), labelPulseCycle);
    for (std::size_t j = 0; j < categories.size(); ++j) {
        const double start = labelPulseStart + static_cast<double>(j) * labelStagger;
        const double phase = x >= start && x <= start + labelSwellTime ? (x - start) / labelSwellTime : 0.0;
        const double swell = (1.0 - std::cos(2.0 * std::numbers::pi * phase)) / 2.0;
        const float scale = 1.0f + (labelSwell - 1.0f) * static_cast<float>(swell);
        possibleScoreLabel(categories[j])->entity()->setScale(host::Vec3(scale));
    }
}

} // namespace yacht
