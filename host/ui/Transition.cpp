/*
 * Computes how a view looks part-way through entering or leaving. The factories build a small tree
 * of transitions, and effect() walks it recursively for a progress value, returning opacity,
 * offset and scale. Combined and asymmetric nodes need both children, which their factories set.
 */
#include "host/ui/Transition.hpp"

namespace host::ui {

Transition Transition::opacity() {
    Transition t;
    t.kind = Kind::opacity;
    return t;
}

Transition Transition::move(Edge edge) {
    Transition t;
    t.kind = Kind::move;
    t.edge = edge;
    return t;
}

Transition Transition::scaled(double from) {
    Transition t;
    t.kind = Kind::scale;
    t.scale = from;
    return t;
}

Transition Transition::asymmetric(const Transition& insertion, const Transition& removal) {
    Transition t;
    t.kind = Kind::asymmetric;
    t.first = std::make_shared<Transition>(insertion);
    t.second = std::make_shared<Transition>(removal);
    return t;
}

// This transition's animation takes precedence over the other's. The children keep their own, but
// effect() does not read them.
Transition Transition::combined(const Transition& other) const {
    Transition t;
    t.kind = Kind::combined;
    t.first = std::make_shared<Transition>(*this);
    t.second = std::make_shared<Transition>(other);
    t.animation = animation ? animation : other.animation;
    return t;
}

Transition Transition::withAnimation(const Animation& a) const {
    Transition t = *this;
    t.animation = a;
    return t;
}

// The result depends only on the arguments and the tree, and p = 1 gives a move no offset.
Transition::Effect Transition::effect(double p, bool inserting, const Rect& frame,
                                      const Rect& container) const {
    Effect e;
    switch (kind) {
    case Kind::identity:
        break;
    case Kind::opacity:
        e.opacity = p;
        break;
    case Kind::scale:
        e.scale = mix(scale, 1.0, p);
        break;
    case Kind::move: {
        // Moves just past the container's edge.
        double q = 1 - p;
        switch (edge) {
        case Edge::top:
            // A frame ending at y = 50 in a container starting at 0 moves by -25 at p = 0.5 and by
            // -50 at p = 0, just out of sight.
            e.dy = -(frame.maxY() - container.y) * q;
            break;
        case Edge::bottom:
            e.dy = (container.maxY() - frame.y) * q;
            break;
        case Edge::leading:
            e.dx = -(frame.maxX() - container.x) * q;
            break;
        case Edge::trailing:
            e.dx = (container.maxX() - frame.x) * q;
            break;
        }
        break;
    }
    case Kind::combined: {
        Effect a = first->effect(p, inserting, frame, container);
        Effect b = second->effect(p, inserting, frame, container);
        // Offsets add while opacity and scale multiply, so an identity child changes nothing.
        e = {a.opacity * b.opacity, a.dx + b.dx, a.dy + b.dy, a.scale * b.scale};
        break;
    }
    case Kind::asymmetric:
        e = (inserting ? first : second)->effect(p, inserting, frame, container);
        break;
    }
    return e;
}

} // namespace host::ui
