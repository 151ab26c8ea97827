#pragma once

#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/visuals/WordGamePaperPage.hpp"
#include "games/wordgame/visuals/WordGameTexts.hpp"

#include "host/scene/FrameDue.hpp"
#include "host/scene/TextureResource.hpp"
#include "platform/widgets3d/QFLabel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wordgame {

// The sheet in the typewriter and what sits around it. The sheet's face is a page drawn at run
// time (`WordGamePaperPage`): the puzzle's whole word list, found words in full and the others
// as hint patterns, the word count, the level and points, and the word being typed. The caret
// after it is a thin plane just in front of the page: its blink shows and hides the plane and
// leaves the page as it is, so a still table redraws only the caret's few pixels. A window that
// shows the sheet smaller gets the list's words larger, over more sheets. Main loop only.
class WordGamePaper {
public:
    // The caret changes phase on the first frame after this many seconds.
    static constexpr double caretPeriod = 0.8;

    // `words` are every word of the puzzle, in the page's order (shorter first, then by text).
    WordGamePaper(const WordGameAssetManifest& assets, const std::shared_ptr<host::Entity>& sceneRoot,
                  std::vector<std::string> words, Language language);

    // The typed word, the found words in the order found, the must-use letters run together and
    // how many leading letters the hints reveal.
    void show(const std::string& typed, const std::vector<std::string>& found, const std::string& required,
              std::int64_t revealed);
    void tick(double deltaTime);
    // Due when the caret next blinks.
    host::FrameDue secondsUntilDue() const;
    // How many sheets the list runs over (1 when it fits the page).
    std::size_t sheetCount() const { return sheetStarts_.size(); }
    // The player turns the list on by that many sheets (after the last, the first), back for a
    // negative count. A list of one sheet stays as it is. The sheet stays until turned again or
    // a word is found.
    void turnSheet(int sheets = 1);
    // The page's plane: a press on it turns the sheet.
    const std::shared_ptr<host::Entity>& pagePlane() const { return pagePlane_; }

    const std::string& typed() const { return page_.activeLine; }
    const WordGamePaperPage& page() const { return page_; }
    bool showingCaret() const { return caret_->isEnabled(); }
    // The caret's plane, on the sheet's face like the page.
    const std::shared_ptr<host::Entity>& caret() const { return caret_; }
    const std::shared_ptr<host::TextureResource>& pageTexture() const { return texture_; }

private:
    void redraw();
    // The list's words as large as the view needs them to read (from the scale it writes on the
    // page's plane), as far as the page holds them.
    void fitWordsToTheView();
    void placeCaret();
    void showSheetOfNewestWord();
    std::string headerText() const;

    std::shared_ptr<host::Entity> face_; // the sheet's plane: the page lies on it
    std::shared_ptr<host::TextureResource> texture_;
    std::shared_ptr<host::Entity> caret_;
    std::shared_ptr<host::Entity> pagePlane_;
    WordGamePaperPage page_;
    std::optional<WordGamePaperPage> drawn_;
    double sinceCaretChange_ = 0;
    std::vector<std::size_t> sheetStarts_{0}; // of the page as it is now
    double wantedWordPoints_ = 0;             // what the view last asked for
};

} // namespace wordgame
