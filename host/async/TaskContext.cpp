#include "host/async/TaskContext.hpp"

#include "host/async/MainLoop.hpp"
#include "host/async/WorkerPool.hpp"

#include <stdexcept>
#include <string>

namespace host::detail {

namespace {
thread_local TaskContext* currentTask = nullptr;

// Sets the running task for the duration of one resumption.
class CurrentTaskScope {
public:
    explicit CurrentTaskScope(TaskContext* task) : previous_(currentTask) { currentTask = task; }
    ~CurrentTaskScope() { currentTask = previous_; }
    CurrentTaskScope(const CurrentTaskScope&) = delete;
    CurrentTaskScope& operator=(const CurrentTaskScope&) = delete;

private:
    TaskContext* previous_;
};
} // namespace

TaskContext::TaskContext(RunOn where, MainLoop& home) : where_(where), home_(&home) {}

TaskContext::~TaskContext() = default;

TaskContext* TaskContext::current() {
    return currentTask;
}

TaskContext& requireCurrentTask(const char* operation) {
    if (auto* task = TaskContext::current()) {
        return *task;
    }
    throw std::logic_error(std::string(operation) + " can only be awaited inside a task");
}

MainLoop* TaskContext::home() const {
    std::lock_guard lock(mutex_);
    return home_;
}

void TaskContext::cancel() {
    std::vector<std::pair<std::uint64_t, std::function<void()>>> handlers;
    std::vector<std::weak_ptr<TaskContext>> children;
    {
        std::lock_guard lock(mutex_);
        if (cancelled_.exchange(true, std::memory_order_acq_rel)) {
            return;
        }
        handlers.swap(handlers_);
        children.swap(children_);
    }
    for (auto& [id, handler] : handlers) {
        handler();
    }
    for (auto& weakChild : children) {
        if (auto child = weakChild.lock()) {
            child->cancel();
        }
    }
}

std::uint64_t TaskContext::addCancelHandler(std::function<void()> handler) {
    {
        std::lock_guard lock(mutex_);
        if (!isCancelled()) {
            const auto id = nextHandlerId_++;
            handlers_.emplace_back(id, std::move(handler));
            return id;
        }
    }
    handler();
    return 0;
}

void TaskContext::removeCancelHandler(std::uint64_t id) {
    if (id == 0) {
        return;
    }
    std::function<void()> removed; // destroyed outside the lock
    std::lock_guard lock(mutex_);
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
        if (it->first == id) {
            removed = std::move(it->second);
            handlers_.erase(it);
            break;
        }
    }
}

void TaskContext::addChild(const std::shared_ptr<TaskContext>& child) {
    {
        std::lock_guard lock(mutex_);
        if (!isCancelled()) {
            std::erase_if(children_, [](const auto& weak) { return weak.expired(); });
            children_.push_back(child);
            return;
        }
    }
    child->cancel();
}

void TaskContext::resume(std::coroutine_handle<> handle) {
    std::lock_guard lock(mutex_);
    if (tornDown_ || home_ == nullptr) {
        return;
    }
    auto self = shared_from_this();
    if (where_ == RunOn::mainLoop) {
        home_->post([self, handle] { self->run(handle); });
        return;
    }
    // A worker task counts as outside work of its loop while one of its steps is queued or
    // running, so that a test loop waits for it instead of moving time on.
    auto work = std::make_shared<ExternalWork>(home_->beginExternalWork());
    WorkerPool::shared().execute([self, handle, work] {
        self->run(handle);
        work->release();
    });
}

void TaskContext::run(std::coroutine_handle<> handle) {
    {
        std::lock_guard lock(mutex_);
        if (tornDown_) {
            return;
        }
        running_ = true;
    }
    {
        CurrentTaskScope scope(this);
        handle.resume();
    }
    std::lock_guard lock(mutex_);
    running_ = false;
}

void TaskContext::start(std::coroutine_handle<> rootFrame) {
    MainLoop* home = nullptr;
    {
        std::lock_guard lock(mutex_);
        rootFrame_ = rootFrame;
        home = home_;
    }
    home->adoptTask(shared_from_this());
    resume(rootFrame);
}

void TaskContext::rootFinished() {
    // The task's lock is held while the loop lets go of it: a loop shutting down tears every
    // task down under that lock first, so it cannot be destroyed while a worker that finished a
    // task is still inside it.
    std::lock_guard lock(mutex_);
    rootFrame_ = {};
    if (home_ != nullptr) {
        home_->releaseTask(this);
    }
}

void TaskContext::tearDown() {
    std::coroutine_handle<> frame;
    bool running = false;
    {
        std::lock_guard lock(mutex_);
        tornDown_ = true;
        home_ = nullptr;
        frame = rootFrame_;
        rootFrame_ = {};
        running = running_;
    }
    // A worker task in the middle of a step cannot be destroyed from here; it stops at
    // its next suspension, because nothing resumes a torn-down task.
    if (frame && !running) {
        frame.destroy();
    }
}

CancelRegistration::CancelRegistration(const std::shared_ptr<TaskContext>& task,
                                       std::function<void()> handler)
    : task_(task) {
    id_ = task->addCancelHandler(std::move(handler));
}

CancelRegistration& CancelRegistration::operator=(CancelRegistration&& other) noexcept {
    if (this != &other) {
        reset();
        task_ = std::move(other.task_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void CancelRegistration::reset() {
    if (id_ != 0) {
        if (auto task = task_.lock()) {
            task->removeCancelHandler(id_);
        }
        id_ = 0;
    }
    task_.reset();
}

} // namespace host::detail
