/*
 * Runs a scene's frame and answers ray casts over its entity tree. System factories sit in one
 * process-wide, append-only registry; a scene makes its own systems from it during update, after
 * the subscribers have run and before the systems do. Subscribers, systems and playbacks may
 * change the scene while it is being updated, so the loops that call subscribers and playbacks
 * work from copies. Ray casts are done in world space and converted back at the end when a
 * reference entity is given.
 */
#include "host/scene/Scene.hpp"

#include "host/scene/AnimationPlaybackController.hpp"

#include <algorithm>
#include <mutex>

namespace host {

namespace {

// Entries are only ever appended, so an entry's index here is also the index of its system in a
// scene's systems_. Removing or reordering entries would break that match.
struct SystemRegistry {
    std::mutex mutex;
    std::vector<std::pair<std::type_index, std::function<std::unique_ptr<System>(Scene&)>>> factories;
};

// A function-local static is built on first use, so registering from another file's static
// initialiser works whatever the initialisation order.
SystemRegistry& registry() {
    static SystemRegistry instance;
    return instance;
}

} // namespace

void registerSystemFactory(std::type_index type, std::function<std::unique_ptr<System>(Scene&)> factory) {
    auto& r = registry();
    std::lock_guard lock(r.mutex);
    // The first factory registered for a type wins; a later one for the same type is dropped.
    for (const auto& entry : r.factories) {
        if (entry.first == type)
            return;
    }
    r.factories.emplace_back(type, std::move(factory));
}

SceneSubscription& SceneSubscription::operator=(SceneSubscription&& other) noexcept {
    if (this != &other) {
        cancel();
        cancel_ = std::move(other.cancel_);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly;
        // otherwise the source's destructor might cancel the subscription just taken over.
        other.cancel_ = nullptr;
    }
    return *this;
}

void SceneSubscription::cancel() {
    if (cancel_) {
        // The callback is taken out before it runs, so a second or nested cancel finds nothing to
        // do.
        auto cancel = std::move(cancel_);
        cancel_ = nullptr;
        cancel();
    }
}

Scene::Scene() : subscribers_(std::make_shared<std::vector<Subscriber>>()) {}

Scene::~Scene() {
    // Entities are shared and may outlive the scene, so their back pointers are cleared.
    for (auto& anchor : anchors_)
        anchor->scene_ = nullptr;
}

void Scene::addAnchor(const std::shared_ptr<Entity>& entity) {
    if (!entity || entity->scene_ == this)
        return;
    // The entity leaves its parent and then its former scene before it is recorded here, so that
    // it is not held as a root in two places.
    if (entity->parent() != nullptr)
        entity->removeFromParent();
    if (entity->scene_ != nullptr)
        entity->scene_->removeAnchor(*entity);
    entity->scene_ = this;
    anchors_.push_back(entity);
}

void Scene::removeAnchor(const Entity& entity) {
    auto it =
        std::find_if(anchors_.begin(), anchors_.end(), [&](const auto& a) { return a.get() == &entity; });
    if (it == anchors_.end())
        return;
    (*it)->scene_ = nullptr;
    // This may release the last reference to the entity, so neither it nor the parameter is
    // touched afterwards.
    anchors_.erase(it);
}

std::shared_ptr<Entity> Scene::findEntity(const std::string& name) const {
    for (const auto& anchor : anchors_) {
        if (auto found = anchor->findEntity(name))
            return found;
    }
    return nullptr;
}

SceneSubscription Scene::subscribeToUpdate(std::function<void(double)> handler) {
    const std::uint64_t token = nextToken_++;
    subscribers_->push_back(Subscriber{token, std::move(handler)});
    // The subscription holds the list weakly, so cancelling after the scene is gone does nothing.
    // It finds its entry by token because positions shift as others are erased.
    std::weak_ptr<std::vector<Subscriber>> weak = subscribers_;
    return SceneSubscription([weak, token] {
        if (auto list = weak.lock()) {
            std::erase_if(*list, [token](const Subscriber& s) { return s.token == token; });
        }
    });
}

void Scene::instantiateSystems() {
    auto& r = registry();
    std::vector<std::pair<std::type_index, std::function<std::unique_ptr<System>(Scene&)>>> factories;
    {
        std::lock_guard lock(r.mutex);
        if (r.factories.size() == systems_.size())
            return;
        // Factories run on a copy with the lock released, since one that registers another system
        // would otherwise lock the same mutex twice. A system registered that way is made on the
        // next update.
        factories = r.factories;
    }
    // systems_ mirrors the start of the registry: with 2 systems made and 3 factories registered,
    // only index 2 is built.
    for (std::size_t i = systems_.size(); i < factories.size(); ++i)
        systems_.emplace_back(factories[i].first, factories[i].second(*this));
}

void Scene::update(double deltaTime) {
    ++updateCount_;
    // A handler may subscribe or cancel; iterate over the tokens present at the start.
    std::vector<std::uint64_t> tokens;
    tokens.reserve(subscribers_->size());
    for (const auto& s : *subscribers_)
        tokens.push_back(s.token);
    for (std::uint64_t token : tokens) {
        // Looked up again for each token, because an earlier handler may have cancelled this one
        // or made the vector reallocate.
        auto it = std::find_if(subscribers_->begin(), subscribers_->end(),
                               [token](const Subscriber& s) { return s.token == token; });
        if (it == subscribers_->end())
            continue;
        auto handler = it->handler; // the handler may cancel itself while running
        handler(deltaTime);
    }
    instantiateSystems();
    SceneUpdateContext context{*this, deltaTime};
    for (auto& [type, system] : systems_)
        system->update(context);

    // Advancing may start or stop playbacks and so alter playbacks_. One added meanwhile first
    // advances on the next update.
    auto playing = playbacks_;
    for (auto& controller : playing)
        controller->advance(deltaTime);
    std::erase_if(playbacks_,
                  [](const auto& c) { return c->isStopped() || c->isComplete() || !c->entity(); });
}

FrameDue Scene::secondsUntilDue() const {
    {
        auto& r = registry();
        std::lock_guard lock(r.mutex);
        // Equal sizes mean that every registered system has been made, because systems_ follows
        // the registry entry by entry.
        if (updateCount_ == 0 || r.factories.size() != systems_.size())
            return std::nullopt;
    }
    FrameDue due = dueWhile(!playbacks_.empty());
    for (const auto& [type, system] : systems_) {
        due = earliestDue(due, system->secondsUntilDue(*this));
        if (!due)
            break;
    }
    return due;
}

void Scene::visit(const std::function<void(const std::shared_ptr<Entity>&)>& visitor) const {
    struct Walk {
        const std::function<void(const std::shared_ptr<Entity>&)>& visitor;
        void operator()(const std::shared_ptr<Entity>& e) const {
            visitor(e);
            for (const auto& child : e->children())
                (*this)(child);
        }
    };
    // The copy lets the visitor add or remove anchors during the walk. Disabled entities are
    // visited too, unlike in a ray cast.
    auto anchors = anchors_;
    for (const auto& anchor : anchors)
        Walk{visitor}(anchor);
}

void Scene::addPlayback(const std::shared_ptr<AnimationPlaybackController>& controller) {
    playbacks_.push_back(controller);
}

void Scene::stopPlaybacks(const Entity& entity) {
    for (auto& c : playbacks_) {
        if (c->entity().get() == &entity)
            c->stop();
    }
    // Takes out every stopped controller, including any of another entity that was already
    // stopped.
    std::erase_if(playbacks_, [](const auto& c) { return c->isStopped(); });
}

std::vector<CollisionCastHit> Scene::raycast(const Vec3& origin, const Vec3& direction, float length,
                                             CollisionCastQueryType query, CollisionGroup mask,
                                             const Entity* relativeTo) const {
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN is rejected as well. A length of zero is accepted
    // and casts a single point.
    if (!(len > 0.0f) || !(length >= 0.0f))
        return {};
    return raycast(origin, origin + direction / len * length, query, mask, relativeTo);
}

std::vector<CollisionCastHit> Scene::raycast(const Vec3& from, const Vec3& to, CollisionCastQueryType query,
                                             CollisionGroup mask, const Entity* relativeTo) const {
    const Mat4 toWorld = relativeTo != nullptr ? relativeTo->worldMatrix() : Mat4(1.0f);
    const Mat4 fromWorld = relativeTo != nullptr ? glm::inverse(toWorld) : Mat4(1.0f);
    const Vec3 origin = Vec3(toWorld * Vec4(from, 1.0f));
    const Vec3 segment = Vec3(toWorld * Vec4(to, 1.0f)) - origin;
    const float segmentLength = glm::length(segment);

    std::vector<CollisionCastHit> hits;
    struct Walk {
        const Vec3& origin;
        const Vec3& segment;
        float segmentLength;
        CollisionGroup mask;
        std::vector<CollisionCastHit>& hits;
        // A cheap test against a sphere around the shape, before the exact one.
        bool mayHit(const ShapeResource& shape, const Mat4& shapeWorld) const {
            const BoundingBox own = shape.localBounds();
            const Vec3 center = Vec3(shapeWorld * Vec4(own.center(), 1.0f));
            const float scale = std::max({glm::length(Vec3(shapeWorld[0])), glm::length(Vec3(shapeWorld[1])),
                                          glm::length(Vec3(shapeWorld[2]))});
            // Half the box's diagonal, scaled by the longest axis of the matrix. Extents (2, 2, 1)
            // have a diagonal of 3, so the radius is 1.5, or 3 at scale 2.
            const float radius = glm::length(own.extents()) * 0.5f * scale;
            const float lengthSquared = glm::dot(segment, segment);
            // The place on the segment nearest the sphere's centre, as a fraction clamped to its
            // ends; a segment without length is tested at its origin.
            float t = lengthSquared > 0.0f ? glm::dot(center - origin, segment) / lengthSquared : 0.0f;
            t = std::clamp(t, 0.0f, 1.0f);
            const Vec3 gap = center - (origin + segment * t);
            return glm::dot(gap, gap) <= radius * radius * 1.0001f + 1e-6f;
        }
        void operator()(const std::shared_ptr<Entity>& e, const Mat4& parentWorld) const {
            if (!e->isEnabled())
                return; // a disabled entity hides its whole subtree
            const Mat4 world = parentWorld * e->transform().matrix();
            // The mask filters this entity's own shapes only; its children are still walked when
            // it does not match.
            if (const auto* collision = e->get<CollisionComponent>();
                collision != nullptr && collision->filter.group.intersects(mask)) {
                for (const auto& shape : collision->shapes) {
                    if (!shape)
                        continue;
                    Mat4 offset = glm::mat4_cast(shape->offsetRotation());
                    offset[3] = Vec4(shape->offsetTranslation(), 1.0f);
                    const Mat4 shapeWorld = world * offset;
                    if (!mayHit(*shape, shapeWorld))
                        continue;
                    const Mat4 inv = glm::inverse(shapeWorld);
                    const Vec3 o = Vec3(inv * Vec4(origin, 1.0f));
                    // The direction is left unnormalised, so hit->t is the same fraction of the
                    // segment in shape space and in world space. With a 10 unit segment, t 0.25
                    // gives distance 2.5.
                    const Vec3 d = Vec3(inv * Vec4(segment, 0.0f));
                    auto hit = shape->intersect(o, d);
                    if (!hit)
                        continue;
                    // Normals need the inverse transpose to stay perpendicular to the surface
                    // under uneven scale.
                    Vec3 normal = glm::transpose(glm::mat3(inv)) * hit->normal;
                    if (glm::length(normal) > 0.0f)
                        normal = glm::normalize(normal);
                    hits.push_back(
                        CollisionCastHit{e, origin + segment * hit->t, normal, hit->t * segmentLength});
                }
            }
            for (const auto& child : e->children())
                (*this)(child, world);
        }
    };
    Walk walk{origin, segment, segmentLength, mask, hits};
    for (const auto& anchor : anchors_)
        walk(anchor, Mat4(1.0f));

    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return a.distance < b.distance; });
    // An entity with several shapes is reported once, at its nearest hit.
    std::vector<CollisionCastHit> unique;
    // The hits are sorted by now, so the first one met for an entity is its nearest.
    for (auto& hit : hits) {
        if (std::none_of(unique.begin(), unique.end(), [&](const auto& u) { return u.entity == hit.entity; }))
            unique.push_back(std::move(hit));
    }
    if (query != CollisionCastQueryType::all && unique.size() > 1)
        unique.resize(1);
    if (relativeTo != nullptr) {
        for (auto& hit : unique) {
            hit.position = Vec3(fromWorld * Vec4(hit.position, 1.0f));
            Vec3 n = Vec3(fromWorld * Vec4(hit.normal, 0.0f));
            hit.normal = glm::length(n) > 0.0f ? glm::normalize(n) : n;
        }
    }
    return unique;
}

} // namespace host
