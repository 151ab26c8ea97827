#include "games/wordgame/visuals/WordGamePaper.hpp"

#include "host/scene/ModelEntity.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace wordgame {

namespace {

// The sheet stands in the platen leaning back; the page covers it (metres from its bottom edge)
// from just above the platen to its top edge.
constexpr float sheetWidth = 0.21f, pageBottom = 0.055f, pageTop = 0.2f;
constexpr float onSheet = 0.0012f;

std::shared_ptr<host::Entity> pagePlane(const std::shared_ptr<host::TextureResource>& texture) {
    host::PhysicallyBasedMaterial paper;
    paper.baseColor.texture = host::MaterialTexture{texture};
    paper.roughness.scale = 1.0f;
    paper.specular.scale = 0.1f;
    host::ModelComponent model;
    model.mesh = host::MeshResource::generateVerticalPlane(sheetWidth, pageTop - pageBottom);
    model.materials.push_back(paper);
    auto plane = host::ModelEntity::make("WordGamePaperPage", std::move(model));
    plane->setPosition({0, (pageBottom + pageTop) / 2, onSheet});
    return plane;
}

} // namespace

WordGamePaper::WordGamePaper(const WordGameAssetManifest& assets, const std::shared_ptr<host::Entity>& sceneRoot,
                             std::vector<std::string> words, Language language)
    : face_(host::Entity::make("WordGamePaperFace")) {
    sceneRoot->addChild(assets.paper->clone(true));
    face_->setPosition({0, 0.07f, -0.105f});
    face_->setOrientation(glm::angleAxis(glm::radians(-12.0f), host::Vec3{1, 0, 0}));
    sceneRoot->addChild(face_);
    texture_ = host::TextureResource::make(host::RgbaBitmap{4, 4, std::vector<std::uint8_t>(64, 255)});
    face_->addChild(pagePlane(texture_));
    page_.words = std::move(words);
    page_.language = language;
    page_.showLanguage = language != preferredLanguageOfDevice();
}

void WordGamePaper::show(const std::string& typed, const std::vector<std::string>& found, const std::string& required,
                         std::int64_t revealed, wordgamecore::LevelType level, std::int64_t points) {
    if (typed != page_.activeLine) {
        // A typed or erased letter shows the caret at once, for a whole phase.
        page_.showingCaret = true;
        sinceCaretChange_ = 0;
    }
    page_.activeLine = typed;
    page_.foundWords = found;
    page_.requiredLetters = required;
    page_.revealedLetters = revealed;
    page_.levelLine = WordGameTexts::levelAndPoints(level, points).description();
    page_.header = headerText();
    redraw();
}

std::string WordGamePaper::headerText() const {
    if (!countdown_.empty())
        return countdown_;
    const auto count = static_cast<std::int64_t>(page_.foundWords.size());
    const auto total = static_cast<std::int64_t>(page_.words.size());
    return (count == 0 ? platform::QFString::localized("WordGame.GuessTheseWordsNumber", {std::to_string(total)})
                       : WordGameTexts::wordsFound(count, total))
        .description();
}

void WordGamePaper::redraw() {
    if (drawn_ == page_)
        return;
    host::RgbaBitmap bitmap =
        shownBefore_ && shownBefore_->first == page_ ? shownBefore_->second : drawPaperPage(page_);
    // A page that cannot be drawn leaves the previous one on the sheet.
    if (!bitmap.isValid())
        return;
    host::RgbaBitmap picture = bitmap;
    if (!texture_->replace(std::move(bitmap)))
        return;
    if (drawn_)
        shownBefore_.emplace(std::move(*drawn_), std::move(drawnPicture_));
    drawn_ = page_;
    drawnPicture_ = std::move(picture);
}

void WordGamePaper::setCountdown(std::optional<int> secondsLeft) {
    countdown_ = secondsLeft ? "0:" + std::string(*secondsLeft < 10 ? "0" : "") + std::to_string(*secondsLeft) : "";
    page_.header = headerText();
    redraw();
}

void WordGamePaper::tick(double deltaTime) {
    sinceCaretChange_ += deltaTime;
    if (sinceCaretChange_ > caretPeriod) {
        sinceCaretChange_ = 0;
        page_.showingCaret = !page_.showingCaret;
        redraw();
    }
}

} // namespace wordgame
