#pragma once

#include "host/reactive/Reactive.hpp"
#include "host/ui/Binding.hpp"
#include "host/ui/Environment.hpp"
#include "host/ui/View.hpp"

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace host::ui {

class Element;

namespace detail {
// Rebuilds the component that owns a piece of state; harmless once the component is gone.
struct ComponentLink {
    Element* element = nullptr;
    void invalidate(const Transaction& transaction) const;
};
} // namespace detail

// A value owned by a component, kept for as long as the component keeps its identity.
// Setting it rebuilds the component (animated when set inside withAnimation).
template <class T> class State {
public:
    State() = default;
    const T& get() const { return cell_->value; }
    const T& operator*() const { return cell_->value; }
    const T* operator->() const { return &cell_->value; }
    void set(T value) const { write(std::move(value), Transaction::current()); }
    Binding<T> binding() const {
        std::weak_ptr<Cell> weak = cell_;
        return Binding<T>(
            [weak] {
                auto cell = weak.lock();
                return cell ? cell->value : T{};
            },
            [weak](const T& v, const Transaction& t) {
                if (auto cell = weak.lock()) {
                    State(cell).write(v, t);
                }
            });
    }

private:
    friend class Context;
    struct Cell {
        T value;
        std::weak_ptr<detail::ComponentLink> owner;
    };
    explicit State(std::shared_ptr<Cell> cell) : cell_(std::move(cell)) {}
    void write(T value, const Transaction& transaction) const {
        if constexpr (std::equality_comparable<T>) {
            if (cell_->value == value) {
                return;
            }
        }
        cell_->value = std::move(value);
        if (auto owner = cell_->owner.lock()) {
            owner->invalidate(transaction);
        }
    }
    std::shared_ptr<Cell> cell_;
};

// A model object views observe: call objectWillChange() before changing what views show.
class ObservableObject {
public:
    virtual ~ObservableObject() = default;
    const host::PassthroughSubject<host::Void>& willChange() const { return willChange_; }
    void objectWillChange() const { willChange_.send(host::Void{}); }

private:
    host::PassthroughSubject<host::Void> willChange_;
};

// What a component's body sees. State and subscriptions are kept in call order, like slots:
// call them unconditionally and in the same order on every build.
class Context {
public:
    Context(std::vector<std::any>& slots, std::shared_ptr<detail::ComponentLink> link,
            const EnvironmentValues& env)
        : slots_(slots), link_(std::move(link)), env_(env) {}

    template <class T> State<T> state(T initial) {
        using Cell = typename State<T>::Cell;
        auto& slot = nextSlot();
        if (!slot.has_value()) {
            auto cell = std::make_shared<Cell>(Cell{std::move(initial), link_});
            slot = cell;
        }
        return State<T>(std::any_cast<std::shared_ptr<Cell>>(slot));
    }
    // An object made once for this component's identity and kept while it lives.
    template <class T> std::shared_ptr<T> stateObject(const std::function<std::shared_ptr<T>()>& make) {
        auto& slot = nextSlot();
        if (!slot.has_value()) {
            slot = make();
        }
        return std::any_cast<std::shared_ptr<T>>(slot);
    }
    // Rebuilds the component whenever the object announces a change.
    void observe(const std::shared_ptr<ObservableObject>& object) {
        if (!object) {
            return;
        }
        subscribe<host::Void>(object.get(), object->willChange().eraseToAnyPublisher(),
                              [](const host::Void&) {});
    }
    // Calls `receive` with each value the publisher sends and rebuilds the component.
    template <class P, class F> void onReceive(const P& publisher, F receive) {
        using T = typename P::Output;
        subscribe<T>(nullptr, publisher.eraseToAnyPublisher(),
                     std::function<void(const T&)>(std::move(receive)));
    }
    template <class T> void observe(const host::Published<T>& published) {
        subscribe<T>(&published, published.publisher(), [](const T&) {});
    }

    const EnvironmentValues& environment() const { return env_; }
    // The object of that type put into the environment above; a missing one is a programming
    // error and stops the program.
    template <class T> std::shared_ptr<T> environmentObject() const {
        auto object = env_.object(typeid(T));
        if (!object) {
            missingEnvironmentObject(typeid(T).name());
        }
        return std::static_pointer_cast<T>(object);
    }

private:
    std::any& nextSlot();
    [[noreturn]] static void missingEnvironmentObject(const char* typeName);
    template <class T>
    void subscribe(const void* source, AnyPublisher<T> publisher, std::function<void(const T&)> receive) {
        auto& slot = nextSlot();
        struct Subscription {
            const void* source;
            std::shared_ptr<AnyCancellable> cancellable;
        };
        if (slot.has_value()) {
            const auto& existing = std::any_cast<const Subscription&>(slot);
            if (existing.source == source) {
                return;
            }
        }
        std::weak_ptr<detail::ComponentLink> link = link_;
        auto cancellable = std::make_shared<AnyCancellable>(publisher.sink([link, receive](const T& value) {
            receive(value);
            if (auto owner = link.lock()) {
                owner->invalidate(Transaction::current());
            }
        }));
        slot = Subscription{source, std::move(cancellable)};
    }

    std::vector<std::any>& slots_;
    std::size_t cursor_ = 0;
    std::shared_ptr<detail::ComponentLink> link_;
    const EnvironmentValues& env_;
};

// A view with its own state, built by `body` each time its state or its parent changes.
//     View Counter() {
//         return Component("Counter", [](Context& ctx) {
//             auto count = ctx.state(0);
//             return Button("Tapped " + std::to_string(*count), [count] { count.set(*count + 1); });
//         });
//     }
View Component(std::string name, std::function<View(Context&)> body);

// A view that reads the size and window position offered to it, laying its content out at the top-leading
// corner.
struct GeometryProxy {
    Size size;
    Rect frameInWindow;
};
View GeometryReader(std::function<View(const GeometryProxy&)> content);

} // namespace host::ui
