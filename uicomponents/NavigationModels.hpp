#pragma once

#include "host/ui/Animation.hpp"
#include "host/ui/Binding.hpp"
#include "host/ui/Component.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace ui {

// The one animation of menu moves: a critically damped spring.
inline host::ui::Animation navigationSpring() {
    return host::ui::Animation::spring(0.5, 1.0, 0);
}

// At most one open page of a tree of pages; none open is the root. Every assignment notifies
// observers, also one that stores an equal value.
template <class T> class TreeNavigation : public host::ui::ObservableObject {
public:
    const std::optional<T>& current() const { return current_; }
    void setCurrent(std::optional<T> value) {
        objectWillChange();
        current_ = std::move(value);
    }

    void navigate(T node) {
        host::ui::withAnimation(navigationSpring(), [&] { setCurrent(std::move(node)); });
    }
    // Back to the root; `completion` runs once the spring has settled.
    void reset(std::function<void()> completion = nullptr) {
        host::ui::withAnimation(
            navigationSpring(), [&] { setCurrent(std::nullopt); }, std::move(completion));
    }
    void resetAlias(std::function<void()> completion = nullptr) { reset(std::move(completion)); }

private:
    std::optional<T> current_;
};

// A stack of pages above a root, the last one shown. Duplicates are allowed.
template <class T> class StackNavigation : public host::ui::ObservableObject {
public:
    const std::vector<T>& stack() const { return stack_; }
    void setStack(std::vector<T> pages) {
        objectWillChange();
        stack_ = std::move(pages);
    }
    std::optional<T> current() const {
        return stack_.empty() ? std::nullopt : std::optional<T>(stack_.back());
    }

    void push(T page) {
        host::ui::withAnimation(navigationSpring(), [&] {
            objectWillChange();
            stack_.push_back(std::move(page));
        });
    }
    void pop() {
        host::ui::withAnimation(navigationSpring(), [&] { removeTop(); });
    }
    void popWithoutAnimation() { removeTop(); }
    // Removes the top page; an empty stack is left alone and nobody is notified.
    void removeTop() {
        if (stack_.empty()) {
            return;
        }
        objectWillChange();
        stack_.pop_back();
    }

    // The stack as a binding (a card navigation's path); writes are plain assignments.
    // Hold the model in a shared_ptr: the binding keeps it alive.
    static host::ui::Binding<std::vector<T>> binding(const std::shared_ptr<StackNavigation>& model) {
        return host::ui::Binding<std::vector<T>>::custom(
            [model] { return model->stack(); }, [model](const std::vector<T>& v) { model->setStack(v); });
    }

private:
    std::vector<T> stack_;
};

} // namespace ui
