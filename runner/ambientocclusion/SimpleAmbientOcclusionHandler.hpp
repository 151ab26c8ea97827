#pragma once

#include "platform/foundation/UpdateTicker.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/TextureResource.hpp"

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace runner {

// Soft shadows under movable objects (pieces, dice): a flat decal per object, textured with a
// gradient of its footprint drawn at run time. Every tick the decal drops straight down from
// its object onto a surface (the table, or a rectangle on a plane), turns with the object's
// heading, hides when the object is off the surface or too high, and fades with the height.
// Main loop only; each decal's texture is drawn on a worker, and the decal is built when its
// texture arrives.
class SimpleAmbientOcclusionHandler final
    : public platform::Tickable,
      public std::enable_shared_from_this<SimpleAmbientOcclusionHandler> {
public:
    struct Shape {
        struct Circular {
            float radius;
        };
        struct RoundedRectangle {
            float width;
            float height;
            float cornerRadius;
        };
        std::variant<Circular, RoundedRectangle> value;
        static Shape circular(float radius) { return {Circular{radius}}; }
        static Shape roundedRectangle(float w, float h, float r) { return {RoundedRectangle{w, h, r}}; }
    };

    struct AffectedSurface {
        // A rectangle on the plane entity's x-z plane: its centre offset along local x and z,
        // its size along local x (width) and z (height).
        struct RectangularPlane {
            std::shared_ptr<host::Entity> planeEntity;
            host::Vec2 offset{0.0f};
            double width = 0;
            double height = 0;
        };
        // The table plane of the reference entity, within 0.33 of its origin.
        struct Table {};
        std::variant<RectangularPlane, Table> value;
        static AffectedSurface table() { return {Table{}}; }
        static AffectedSurface rectangularPlane(std::shared_ptr<host::Entity> plane, host::Vec2 offset,
                                                double width, double height) {
            return {RectangularPlane{std::move(plane), offset, width, height}};
        }
    };

    // What a decal was last placed for: where its object and its surface were in the world, and
    // whether it was to be shown. The same again places nothing.
    struct PlacedFor {
        host::Mat4 object{1.0f};
        host::Mat4 plane{1.0f};
        bool shown = true;
        friend bool operator==(const PlacedFor&, const PlacedFor&) = default;
    };

    struct AOEffect {
        std::shared_ptr<host::Entity> entity;
        AffectedSurface affectedSurface;
        std::shared_ptr<host::Entity> effectEntity;
        std::shared_ptr<host::TextureResource> texture;
        float previousDistance = 0;
        bool effectShouldBeEnabled = true;
        std::optional<PlacedFor> placedFor; // none until placed, and whenever it must be again
    };

    // Decals lie 0.0003 above their surface so they never fight with it for depth.
    static constexpr float decalLift = 0.0003f;

    static std::shared_ptr<SimpleAmbientOcclusionHandler>
    make(bool enabled, std::shared_ptr<host::Entity> reference, float maxDistance);

    // Starts building a decal for the object; it appears once its footprint's texture is ready
    // (at once when an object of the same shape already has it).
    void addEffect(const std::shared_ptr<host::Entity>& entity, Shape shape, AffectedSurface surface);
    // Stops updating the object's decals (they stay in the tree).
    void removeEffects(const std::shared_ptr<host::Entity>& entity);
    void setEffectEnabled(const std::shared_ptr<host::Entity>& entity, bool enabled);
    // Places the decals of objects that moved (or whose surface or table moved) since their last
    // placing; a still table costs one world transform per object.
    void tick(double deltaTime) override;
    // The decals only follow their objects: whatever moves those steps the table.
    host::FrameDue secondsUntilDue() const override { return host::notDue; }

    bool enabled() const { return enabled_; }
    // Shows or hides every decal at once.
    void setEnabled(bool enabled);
    float maxDistance() const { return maxDistance_; }
    const std::vector<AOEffect>& effects() const { return effects_; }
    // How many times a decal has been placed so far.
    std::size_t placements() const { return placements_; }

private:
    SimpleAmbientOcclusionHandler(bool enabled, std::shared_ptr<host::Entity> reference, float maxDistance)
        : enabled_(enabled), maxDistance_(maxDistance), referenceEntity_(std::move(reference)) {}
    // A decal waiting for its footprint's texture.
    struct PendingDecal {
        std::shared_ptr<host::Entity> entity;
        std::shared_ptr<host::Entity> decal;
        AffectedSurface surface;
    };
    // Each decal draws its own footprint's texture, and is built when that arrives.
    void footprintDrawn(const PendingDecal& pending, const Shape& shape, host::RgbaBitmap bitmap);
    void attachDecal(const PendingDecal& pending, const Shape& shape,
                     const std::shared_ptr<host::TextureResource>& texture);
    void update(AOEffect& effect);

    bool enabled_;
    std::vector<AOEffect> effects_;
    float maxDistance_;
    std::shared_ptr<host::Entity> referenceEntity_;
    host::Mat4 referenceSeen_{0.0f};
    std::size_t placements_ = 0;
};

} // namespace runner
