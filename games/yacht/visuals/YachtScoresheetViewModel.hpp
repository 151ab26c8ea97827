#pragma once

#include "games/yacht/rules/YachtEngine.hpp"
#include "games/yacht/visuals/YachtScorePad.hpp"

#include "host/reactive/Cancellable.hpp"
#include "host/reactive/Publisher.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace yacht {

// Between the engine and the score pad: builds what the pad shows from the engine's displayed
// state, says whether the player here may choose a category now, and turns a category confirmed
// on the pad into a mark on the engine. A new turn takes the choice away until the table gives
// it back after a throw. Main loop only.
class YachtScoresheetViewModel final : public std::enable_shared_from_this<YachtScoresheetViewModel> {
public:
    // `turnChanges` names the seat on turn each time another seat's turn begins.
    static std::shared_ptr<YachtScoresheetViewModel>
    make(std::shared_ptr<YachtScorePad> scoresheet, std::shared_ptr<YachtEngine> yachtEngine,
         const host::AnyPublisher<std::int64_t>& turnChanges);

    // Shows the displayed state on the pad; with `showPossibleScores`, what the dice would score
    // in each open category of the seat on turn (once it has thrown).
    void redrawScoresheet(bool showPossibleScores);
    // Whether a confirmed category may be marked now: the pad's open cells take clicks only then.
    void setPressable(bool pressable);
    bool isPressable() const { return pressable_; }

    // A mark ended the match: the pad is to be put down (by whoever moves it).
    std::function<void()> matchEndedByMark;

private:
    YachtScoresheetViewModel(std::shared_ptr<YachtScorePad> scoresheet,
                             std::shared_ptr<YachtEngine> yachtEngine);
    void subscribe(const host::AnyPublisher<std::int64_t>& turnChanges);
    void categoryConfirmed(YachtCategory category);

    std::shared_ptr<YachtScorePad> scoresheet_;
    std::shared_ptr<YachtEngine> yachtEngine_;
    std::vector<host::AnyCancellable> subscribers_;
    bool pressable_ = false;
    bool showingPossibleScores_ = false;
};

} // namespace yacht
