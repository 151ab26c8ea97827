/*
 * Holds one process-wide record of store notices behind a single mutex. A notice goes from noted
 * to told when it is taken, and noting one that stands in either set does nothing, so it comes out
 * once until both sets are cleared.
 */
#include "platform/contract/StoreNotices.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/CaseTable.hpp"

#include <mutex>
#include <set>

namespace platform {
namespace {

struct Notices {
    std::mutex mutex;
    std::set<StoreNotice> noted;
    std::set<StoreNotice> told;
    std::function<void()> listener;
};

Notices& notices() {
    static Notices all;
    return all;
}

} // namespace

void noteStoreNotice(StoreNotice notice) {
    std::function<void()> listener;
    {
        auto& all = notices();
        const std::lock_guard lock(all.mutex);
        if (all.told.contains(notice) || !all.noted.insert(notice).second)
            return;
        // Copied under the lock but called after it is released: a listener that takes the notices
        // straight away would otherwise lock the same non-recursive mutex twice.
        listener = all.listener;
    }
    if (listener)
        listener();
}

std::vector<StoreNotice> takeStoreNotices() {
    auto& all = notices();
    const std::lock_guard lock(all.mutex);
    // The set is sorted by enumerator value, which gives the declared order.
    std::vector<StoreNotice> untold(all.noted.begin(), all.noted.end());
    all.told.insert(all.noted.begin(), all.noted.end());
    all.noted.clear();
    return untold;
}

void onStoreNotice(std::function<void()> listener) {
    auto& all = notices();
    const std::lock_guard lock(all.mutex);
    all.listener = std::move(listener);
}

void forgetStoreNotices() {
    auto& all = notices();
    const std::lock_guard lock(all.mutex);
    all.noted.clear();
    all.told.clear();
}

QFString storeNoticeText(StoreNotice notice) {
    namespace Text = loc::QFString::Menu::StoreNotice;
    constexpr CaseTable<StoreNotice, QFString (*)(), 5> texts{
        {&Text::StatisticsSetAside, &Text::GameServiceSetAside, &Text::ConfigurationSetAside,
         &Text::StartWriteFailed, &Text::SavedPuzzleRebuilt},
        3};
    return texts[notice]();
}

} // namespace platform
