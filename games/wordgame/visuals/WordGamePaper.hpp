#pragma once

#include "games/wordgame/assets/WordGameAssetManifest.hpp"
#include "games/wordgame/visuals/WordGameTexts.hpp"

#include "platform/widgets3d/QFLabel.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wordgame {

// The sheet in the typewriter and what sits around it: the words found and their count, the
// level and points, the word being typed with its caret, the level meter's marker, and the
// pop-up plate for rejections, found words and panels. Main loop only.
class WordGamePaper {
public:
    WordGamePaper(const WordGameAssetManifest& assets, const std::shared_ptr<host::Entity>& sceneRoot);

    void show(const std::string& typed, const std::vector<std::string>& found, std::int64_t total,
              wordgamecore::LevelType level, std::int64_t points);
    // The marker rests on the level's place on the meter (0 = the first).
    void setLevel(int level);
    // A message on the pop-up plate; without `seconds` it stays until hidden.
    void showPanel(const platform::QFString& text, std::optional<double> seconds);
    void hidePanel();
    void setCountdown(std::optional<int> secondsLeft);
    void tick(double deltaTime);

    const std::string& typed() const { return typed_; }
    bool isPanelShowing() const { return panelRoot_->isEnabled(); }
    const std::shared_ptr<host::Entity>& levelMarker() const { return marker_; }

private:
    void updateTypedLine();
    void placeList();

    std::shared_ptr<host::Entity> face_; // the sheet's plane: labels lie on it
    std::shared_ptr<platform::QFLabel> header_, level_, list_, typedLabel_, panelLabel_;
    std::shared_ptr<host::Entity> panelRoot_, marker_;
    std::vector<host::Transform> levelPlaces_;
    std::string typed_;
    std::string countdown_;
    platform::QFString headerText_ = platform::QFString::empty();
    double caretClock_ = 0;
    bool caretOn_ = true;
    std::optional<double> panelLeft_;
};

} // namespace wordgame
