/*
 * Fixes the reading direction once, at construction, and lets either configuration switch its
 * pick-up mode, telling the weakly held delegate only when the value really changes.
 */
#include "games/yacht/visuals/YachtScoresheetConfiguration.hpp"

#include "platform/foundation/QFLocale.hpp"

namespace yacht {

YachtScoresheetConfiguration::YachtScoresheetConfiguration(std::optional<bool> rightToLeft)
    : rightToLeft_(rightToLeft.value_or(platform::QFLocale::writingDirection() ==
                                        platform::QFLocale::ReadingDirection::rightToLeft)) {}

void YachtScoresheetConfigurationHandheld::setPickupMode(ScoresheetPickUpMode mode) {
    if (mode_ == mode)
        return;
    // Stored before the delegate is told, so a listener that reads pickupMode() inside the
    // callback gets the new mode.
    mode_ = mode;
    if (auto listener = delegate())
        listener->scoresheetConfigurationChanged();
}

void YachtScoresheetConfigurationDesktop::setPickupMode(ScoresheetPickUpMode mode) {
    if (values_.pickupMode == mode)
        return;
    values_.pickupMode = mode;
    if (auto listener = delegate())
        listener->scoresheetConfigurationChanged();
}

} // namespace yacht
