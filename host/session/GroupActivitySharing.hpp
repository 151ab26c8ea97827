#pragma once

#include "host/async/CheckedContinuation.hpp"
#include "host/async/Task.hpp"
#include "host/json/CodingValue.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// How the system shows a group activity in its interface.
enum class GroupActivityType { generic };

struct GroupActivityMetadata {
    std::optional<std::string> title;
    GroupActivityType type = GroupActivityType::generic;
    friend bool operator==(const GroupActivityMetadata&, const GroupActivityMetadata&) = default;
};

// An activity offered to the other people of a call: which kind it is, its coded form (what
// the joining devices decode) and how it is shown.
struct GroupActivityOffer {
    std::string activityIdentifier;
    CodingValue activity;
    GroupActivityMetadata metadata;
};

// How a sharing sheet ended. `failed` stands for every outcome that is neither.
enum class GroupActivitySharingResult { success, cancelled, failed };

// The modal presentation styles a sheet may take (their numbers are the system's).
enum class ModalPresentationStyle : int { fullScreen = 0, pageSheet = 1, formSheet = 2, currentContext = 3 };

// The system's sheet that offers a group activity; it asks for the activity through the
// preparation handler once the person chooses to share.
class GroupActivitySharingController {
public:
    virtual ~GroupActivitySharingController() = default;
    virtual void setModalPresentationStyle(ModalPresentationStyle style) = 0;
    // Ends once the person has shared, cancelled, or the sheet failed. Main loop only.
    virtual Task<GroupActivitySharingResult> result() = 0;
};

// Makes sharing sheets. Main loop only.
class GroupActivitySharingService {
public:
    using PreparationHandler = std::function<Task<GroupActivityOffer>()>;
    virtual ~GroupActivitySharingService() = default;
    virtual std::shared_ptr<GroupActivitySharingController>
    makeController(PreparationHandler preparationHandler) = 0;
};

// A scriptable sharing service for tests: every controller it made is kept, and a test plays
// the person: prepare() runs the handler as sharing would, finish() ends the sheet.
class FakeGroupActivitySharing final : public GroupActivitySharingService {
public:
    class Controller final : public GroupActivitySharingController {
    public:
        explicit Controller(PreparationHandler handler) : handler_(std::move(handler)) {}

        void setModalPresentationStyle(ModalPresentationStyle style) override { style_ = style; }
        ModalPresentationStyle modalPresentationStyle() const { return style_; }

        Task<GroupActivitySharingResult> result() override {
            if (!finished_) {
                co_await withCheckedContinuation<void>(
                    "GroupActivitySharingController.result()",
                    [&](CheckedContinuation<void> c) { waiters_.push_back(c); });
            }
            co_return *finished_;
        }

        // Runs the preparation handler, as the sheet does when the person shares.
        Task<GroupActivityOffer> prepare() { co_return co_await handler_(); }

        void finish(GroupActivitySharingResult result) {
            if (finished_)
                return;
            finished_ = result;
            auto waiters = std::move(waiters_);
            for (const auto& waiter : waiters)
                waiter.resume();
        }

    private:
        PreparationHandler handler_;
        ModalPresentationStyle style_ = ModalPresentationStyle::pageSheet;
        std::optional<GroupActivitySharingResult> finished_;
        std::vector<CheckedContinuation<void>> waiters_;
    };

    std::shared_ptr<GroupActivitySharingController>
    makeController(PreparationHandler preparationHandler) override {
        auto controller = std::make_shared<Controller>(std::move(preparationHandler));
        controllers.push_back(controller);
        return controller;
    }

    std::vector<std::shared_ptr<Controller>> controllers;
};

} // namespace host
