#include "games/wordgame/visuals/WordGamePaper.hpp"

#include <glm/gtc/quaternion.hpp>

namespace wordgame {

namespace {

// The sheet stands in the platen leaning back; these are its own coordinates (metres from
// its bottom edge), where the typewriter's body does not hide it.
constexpr float headerY = 0.186f, levelY = 0.172f, listTopY = 0.16f, typedY = 0.068f;
constexpr float onSheet = 0.0012f;
constexpr double caretPeriod = 0.5;

platform::QFLabel::Options within(float width, float height) {
    platform::QFLabel::Options options;
    options.maxWidth = width;
    options.maxHeight = height;
    return options;
}

std::shared_ptr<platform::QFLabel> label(const platform::QFString& text, const platform::QFLabelStyle& style,
                                         platform::QFLabel::Options options = {}) {
    return platform::QFLabel::initWithStyledString(text, style, std::move(options));
}

void place(const std::shared_ptr<platform::QFLabel>& l, const std::shared_ptr<host::Entity>& parent, float y) {
    l->entity()->setPosition({0, y, onSheet});
    parent->addChild(l->entity());
}

} // namespace

WordGamePaper::WordGamePaper(const WordGameAssetManifest& assets, const std::shared_ptr<host::Entity>& sceneRoot)
    : face_(host::Entity::make("WordGamePaperFace")) {
    sceneRoot->addChild(assets.paper->clone(true));
    face_->setPosition({0, 0.07f, -0.105f});
    face_->setOrientation(glm::angleAxis(glm::radians(-12.0f), host::Vec3{1, 0, 0}));
    sceneRoot->addChild(face_);

    header_ = label(platform::QFString::empty(), WordGameTexts::paperLine());
    level_ = label(platform::QFString::empty(), WordGameTexts::paperLine());
    platform::QFLabel::Options listOptions;
    listOptions.lineWrapWidth = 180.0f;
    list_ = label(platform::QFString::empty(), WordGameTexts::paperList(), listOptions);
    typedLabel_ = label(platform::QFString::empty(), WordGameTexts::typedWord(), within(0.19f, 0.03f));
    place(header_, face_, headerY);
    place(level_, face_, levelY);
    place(list_, face_, listTopY);
    place(typedLabel_, face_, typedY);

    sceneRoot->addChild(assets.meter->clone(true));
    marker_ = assets.levelCircle->clone(true);
    sceneRoot->addChild(marker_);
    levelPlaces_ = assets.meterLevelLocators;
    setLevel(0);

    panelRoot_ = host::Entity::make("WordGamePopup");
    panelRoot_->setTransform(assets.popupBoxLocator);
    panelRoot_->addChild(assets.popupBox->clone(true));
    panelLabel_ = label(platform::QFString::empty(), WordGameTexts::panel(), within(0.16f, 0.03f));
    panelLabel_->entity()->setPosition({0, 0, 0.0025f});
    panelRoot_->addChild(panelLabel_->entity());
    panelRoot_->setEnabled(false);
    sceneRoot->addChild(panelRoot_);
}

void WordGamePaper::show(const std::string& typed, const std::vector<std::string>& found, std::int64_t total,
                         wordgamecore::LevelType level, std::int64_t points) {
    const auto count = static_cast<std::int64_t>(found.size());
    headerText_ = count == 0 ? platform::QFString::localized("WordGame.GuessTheseWordsNumber", {std::to_string(total)})
                             : WordGameTexts::wordsFound(count, total);
    header_->setText(countdown_.empty() ? headerText_ : platform::QFString::verbatim(countdown_));
    level_->setText(WordGameTexts::levelAndPoints(level, points));
    std::string list;
    for (const auto& word : found)
        list += (list.empty() ? "" : "   ") + word;
    list_->setText(platform::QFString::verbatim(list));
    placeList();
    if (typed != typed_) {
        typed_ = typed;
        caretOn_ = true;
        caretClock_ = 0;
        updateTypedLine();
    }
}

void WordGamePaper::placeList() {
    list_->entity()->setPosition({0, listTopY - list_->size().y / 2, onSheet});
}

void WordGamePaper::updateTypedLine() {
    typedLabel_->setText(platform::QFString::verbatim(typed_ + (caretOn_ ? "_" : " ")));
}

void WordGamePaper::setLevel(int level) {
    if (levelPlaces_.empty())
        return;
    const auto index = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(levelPlaces_.size()) - 1));
    marker_->setTransform(levelPlaces_[index]);
}

void WordGamePaper::showPanel(const platform::QFString& text, std::optional<double> seconds) {
    panelLabel_->setText(text);
    panelRoot_->setEnabled(true);
    panelLeft_ = seconds;
}

void WordGamePaper::hidePanel() {
    panelRoot_->setEnabled(false);
    panelLeft_.reset();
}

void WordGamePaper::setCountdown(std::optional<int> secondsLeft) {
    countdown_ = secondsLeft ? "0:" + std::string(*secondsLeft < 10 ? "0" : "") + std::to_string(*secondsLeft) : "";
    header_->setText(countdown_.empty() ? headerText_ : platform::QFString::verbatim(countdown_));
}

void WordGamePaper::tick(double deltaTime) {
    caretClock_ += deltaTime;
    if (caretClock_ >= caretPeriod) {
        caretClock_ = 0;
        caretOn_ = !caretOn_;
        updateTypedLine();
    }
    if (panelLeft_) {
        *panelLeft_ -= deltaTime;
        if (*panelLeft_ <= 0)
            hidePanel();
    }
}

} // namespace wordgame
