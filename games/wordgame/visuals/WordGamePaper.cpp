#include "games/wordgame/visuals/WordGamePaper.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ShapeResource.hpp"
#include "platform/entities/ShownScale.hpp"
#include "platform/foundation/Logging.hpp"
#include "localizations/QFStringKeys.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace wordgame {

namespace {

// The sheet stands in the platen leaning back; the page covers it (metres from its bottom edge)
// from just above the platen to its top edge.
constexpr float sheetWidth = 0.21f, pageBottom = 0.055f, pageTop = 0.2f;
constexpr float onSheet = 0.0012f, caretOnSheet = 0.0015f;

// A plane on the sheet, lit as paper; `picture` covers it.
std::shared_ptr<host::Entity> paperPlane(const char* name,
                                         const std::shared_ptr<host::TextureResource>& picture, float width,
                                         float height) {
    host::PhysicallyBasedMaterial paper;
    paper.baseColor.texture = host::MaterialTexture{picture};
    paper.roughness.scale = 1.0f;
    paper.specular.scale = 0.1f;
    host::ModelComponent model;
    model.mesh = host::MeshResource::generateVerticalPlane(width, height);
    model.materials.push_back(paper);
    return host::ModelEntity::make(name, std::move(model));
}

// Page points in metres on the sheet: across from its left edge, down from the page's top.
constexpr float metresAcross = sheetWidth / static_cast<float>(WordGamePaperPage::width);
constexpr float metresDown = (pageTop - pageBottom) / static_cast<float>(WordGamePaperPage::height);

// How many view points a page point spans at the page's centre where a 1280 x 800 window shows the
// sheet: there the list's words at `leastWordPoints` read 11 view points a capital on its lowest
// line, where the sheet leans furthest from the seat.
constexpr double referenceViewPointsPerPagePoint = 1.26;
// The words' size changes in steps this large, so that a camera easing into place redraws the
// page a few times, not every frame.
constexpr double wordPointsStep = 1;

// The size the list's words need to read as they do in a 1280 x 800 window.
double wordPointsFor(double viewPointsPerPagePoint) {
    if (viewPointsPerPagePoint <= 0)
        return WordGamePaperPage::leastWordPoints;
    const double wanted =
        WordGamePaperPage::leastWordPoints * referenceViewPointsPerPagePoint / viewPointsPerPagePoint;
    return std::max(WordGamePaperPage::leastWordPoints, std::ceil(wanted / wordPointsStep) * wordPointsStep);
}

} // namespace

WordGamePaper::WordGamePaper(const WordGameAssetManifest& assets,
                             const std::shared_ptr<host::Entity>& sceneRoot, std::vector<std::string> words,
                             Language language)
    : face_(host::Entity::make("WordGamePaperFace")) {
    sceneRoot->addChild(assets.paper->clone(true));
    face_->setPosition({0, 0.07f, -0.145f});
    face_->setOrientation(glm::angleAxis(glm::radians(-12.0f), host::Vec3{1, 0, 0}));
    sceneRoot->addChild(face_);
    texture_ = host::TextureResource::make(host::RgbaBitmap{4, 4, std::vector<std::uint8_t>(64, 255)});
    pagePlane_ = paperPlane("WordGamePaperPage", texture_, sheetWidth, pageTop - pageBottom);
    pagePlane_->setPosition({0, (pageBottom + pageTop) / 2, onSheet});
    pagePlane_->set(host::CollisionComponent{
        {host::ShapeResource::generateBox({sheetWidth, pageTop - pageBottom, 0.002f})}, {}, false});
    pagePlane_->set(platform::ShownPointsPerMetre{});
    face_->addChild(pagePlane_);
    const host::Rect caret = caretOnPage(page_);
    caret_ = paperPlane("WordGamePaperCaret", host::TextureResource::make(caretInk()),
                        static_cast<float>(caret.width) * metresAcross,
                        static_cast<float>(caret.height) * metresDown);
    caret_->setEnabled(false);
    face_->addChild(caret_);
    page_.words = std::move(words);
    page_.language = language;
    page_.showLanguage = language != preferredLanguageOfDevice();
    placeCaret();
}

void WordGamePaper::show(const std::string& typed, const std::vector<std::string>& found,
                         const std::string& required, std::int64_t revealed) {
    if (typed != page_.activeLine) {
        // A typed or erased letter shows the caret at once, for a whole phase.
        caret_->setEnabled(true);
        sinceCaretChange_ = 0;
    }
    const bool newWord = found.size() > page_.foundWords.size();
    page_.activeLine = typed;
    page_.foundWords = found;
    page_.requiredLetters = required;
    page_.revealedLetters = revealed;
    page_.header = headerText();
    sheetStarts_ = paperSheetStarts(page_);
    if (newWord)
        showSheetOfNewestWord();
    redraw();
    placeCaret();
}

// A word just found is shown where it stands in the list, for a whole period.
void WordGamePaper::showSheetOfNewestWord() {
    const auto newest = std::find(page_.words.begin(), page_.words.end(), page_.foundWords.back());
    const auto index = static_cast<std::size_t>(newest - page_.words.begin());
    const auto after = std::upper_bound(sheetStarts_.begin(), sheetStarts_.end(), index);
    page_.sheet = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - sheetStarts_.begin() - 1));
}

void WordGamePaper::turnSheet(int sheets) {
    const auto count = static_cast<std::int64_t>(sheetStarts_.size());
    if (count < 2 || sheets == 0)
        return;
    const auto shown = static_cast<std::int64_t>(page_.sheet) % count;
    page_.sheet = static_cast<std::size_t>(((shown + sheets) % count + count) % count);
    redraw();
}

host::FrameDue WordGamePaper::secondsUntilDue() const {
    return std::max(caretPeriod - sinceCaretChange_, 0.0);
}

void WordGamePaper::placeCaret() {
    const host::Rect caret = caretOnPage(page_);
    caret_->setPosition({-sheetWidth / 2 + static_cast<float>(caret.midX()) * metresAcross,
                         pageTop - static_cast<float>(caret.midY()) * metresDown, caretOnSheet});
}

std::string WordGamePaper::headerText() const {
    const auto total = static_cast<std::int64_t>(page_.words.size());
    return loc::QFString::WordGame::GuessTheseWordsNumber(
               platform::QFString::initNumber(total, platform::QFNumberStyle::decimal, 0).description())
        .description();
}

void WordGamePaper::redraw() {
    if (drawn_ == page_)
        return;
    host::RgbaBitmap bitmap = drawPaperPage(page_);
    // A page that cannot be drawn leaves the previous one on the sheet.
    if (!bitmap.isValid() || !texture_->replace(std::move(bitmap)))
        return;
    drawn_ = page_;
}

void WordGamePaper::fitWordsToTheView() {
    const auto* shown = pagePlane_->get<platform::ShownPointsPerMetre>();
    if (!shown || shown->points <= 0)
        return;
    const double wanted = wordPointsFor(shown->points * metresDown);
    if (wanted == wantedWordPoints_)
        return;
    wantedWordPoints_ = wanted;
    // The count and the level line grow as the words would, whether or not the words can.
    page_.headerScale = wanted / WordGamePaperPage::leastWordPoints;
    const double size = std::min(wanted, largestWordPoints(page_));
    // The sheet that holds the entry the shown one began with stays in view.
    const std::size_t firstShown = sheetStarts_[page_.sheet % sheetStarts_.size()];
    page_.wordPoints = size;
    sheetStarts_ = paperSheetStarts(page_);
    platform::logGameMessage("the sheet's words at " + std::to_string(static_cast<int>(size)) +
                                 " points over " + std::to_string(sheetStarts_.size()) +
                                 " sheets, the view showing " + std::to_string(shown->points * metresDown) +
                                 " points a page point",
                             platform::SessionType::wordGame);
    const auto after = std::upper_bound(sheetStarts_.begin(), sheetStarts_.end(), firstShown);
    page_.sheet = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - sheetStarts_.begin() - 1));
    redraw();
}

void WordGamePaper::tick(double deltaTime) {
    fitWordsToTheView();
    sinceCaretChange_ += deltaTime;
    if (sinceCaretChange_ > caretPeriod) {
        sinceCaretChange_ = 0;
        caret_->setEnabled(!caret_->isEnabled());
    }
}

} // namespace wordgame
