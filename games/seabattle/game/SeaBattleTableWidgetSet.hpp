#pragma once

#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "host/graphics/Rgba.hpp"
#include "host/scene/Material.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

#include <functional>
#include <memory>

namespace seabattle {

// The table's widgets from the session's 3D widget kit: the hint box lying over the player's pool,
// the play (confirm) and shuffle (random placement) buttons standing before the docks, and a
// name tag (the seat's plate and name) for each side, both beside the radar's left edge: the
// player's by its foot, the other seat's higher up.
// The two buttons grow in when they are shown and shrink away when hidden, over 0.2 s.
class SeaBattleTableWidgetSet final : public SeaBattleTableWidgets {
public:
    static constexpr double buttonGrowSeconds = 0.2;
    // The least height of the hint's header row, in view points, that the box grows to in a
    // narrow window (see HintBoxLeastHeaderPoints), so that its header and message read at 11
    // points; a long message wraps into a taller plate that stays inside the window.
    static constexpr float hintLeastPoints = 14.0f;
    // How far short of the radar's foot, towards the player, the hint's header ends (metres).
    static constexpr float hintClearOfRadar = 0.008f;
    // The name tags' turn from upright, back towards the player's seat, and their names' colours:
    // off-white on a near-black plate.
    static constexpr float nameTagLeanDegrees = -45.0f;
    static constexpr host::Color namePlateTint{0.012f, 0.014f, 0.02f, 1.0f};
    static host::Rgba nameColour() { return host::Rgba::hex(0xFFFFF8); }

    SeaBattleTableWidgetSet(const platform::InGameWidgets& widgets,
                            const std::shared_ptr<host::Entity>& gameRoot, std::function<void()> confirm,
                            std::function<void()> shuffle);
    ~SeaBattleTableWidgetSet() override;

    void setPlacementControls(bool visible, bool canConfirm, bool canShuffle) override;
    void setOccupants(const platform::PlayerSlotOccupant& near,
                      const platform::PlayerSlotOccupant& far) override;
    void setHintMessage(const platform::QFString& message, bool withHeader) override;
    void showHint() override;
    void hideHint() override;
    void tick(double deltaTime) override;
    // Due while the placement buttons grow or shrink, and when the hint box is.
    host::FrameDue secondsUntilDue() const override;

    // The buttons' entities, for tests.
    std::shared_ptr<host::Entity> confirmEntity() const { return confirm_->entity(); }
    std::shared_ptr<host::Entity> hintEntity() const { return hint_->entity(); }
    const std::shared_ptr<platform::AnyHintBox>& hintBox() const { return hint_; }
    std::shared_ptr<host::Entity> shuffleEntity() const { return shuffle_->entity(); }
    // A seat's name and the plate behind it: the player's (near) or the other seat's.
    const std::shared_ptr<platform::QFLabel>& nameLabel(bool near) const {
        return (near ? nearTag_ : farTag_).name;
    }
    std::shared_ptr<host::Entity> namePlate(bool near) const { return (near ? nearTag_ : farTag_).namePlate; }

private:
    void placeHintHolder();
    struct NameTag {
        std::shared_ptr<host::Entity> root;
        std::shared_ptr<platform::AnyNameTagIcon> plate;
        std::shared_ptr<platform::QFLabel> name;
        std::shared_ptr<host::Entity> namePlate;
    };
    NameTag makeNameTag(const platform::InGameWidgets& widgets, const std::shared_ptr<host::Entity>& gameRoot,
                        const glm::vec3& position) const;
    // Stretches the dark plate to the name's plane.
    static void fitPlate(const NameTag& tag);

    std::shared_ptr<platform::AnyHintBox> hint_;
    std::shared_ptr<host::Entity> hintStand_;
    NameTag nearTag_, farTag_;
    std::shared_ptr<platform::AnyIconButton> confirm_;
    std::shared_ptr<platform::AnyIconButton> shuffle_;
    bool buttonsShown_ = false;
    double buttonsGrown_ = 0.0; // 0: gone, 1: at full size
};

} // namespace seabattle
