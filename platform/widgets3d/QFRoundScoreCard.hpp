#pragma once

#include "platform/widgets3d/QFLabel.hpp"
#include "platform/widgets3d/QFNameTagIcon.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

enum class ScoreCardEntryTint { standard, negative };

struct ScoreCardEntry {
    PlayerSlotOccupant occupant = PlayerSlotOccupant::none();
    std::int64_t score = 0;
    ScoreCardEntryTint tint = ScoreCardEntryTint::standard;
    bool isActive = false;
    static ScoreCardEntry empty() { return {}; }
    bool operator==(const ScoreCardEntry&) const = default;
};

// The four seats' entries in seat order.
struct ScoreCardData {
    ScoreCardEntry first, second, third, fourth;
    // The first four entries; missing ones are empty seats.
    static ScoreCardData fromList(const std::vector<ScoreCardEntry>& entries);
    ScoreCardEntry& operator[](int i);
    const ScoreCardEntry& operator[](int i) const;
    bool operator==(const ScoreCardData&) const = default;
};

class AnyScoreCard {
public:
    virtual ~AnyScoreCard() = default;
    virtual std::shared_ptr<host::Entity> entity() const = 0;
    virtual void update(const ScoreCardData& data) = 0;
    // Flag k sets entry k's activity; flags beyond the fourth are ignored.
    virtual void setActiveFlags(const std::vector<bool>& flags) = 0;
    // Rotates which wedge shows which entry (entry i on wedge (i - offset) mod 4).
    virtual void setSlotOffset(std::int64_t offset) = 0;
};

// Four wedges turned 90 degrees apart, one per seat, each with the seat's name tag and score,
// coloured by the seat and dimmed to a quarter when inactive.
class QFRoundScoreCard final : public AnyScoreCard {
public:
    using IconMaker = std::function<std::shared_ptr<AnyNameTagIcon>(const PlayerSlotOccupant&)>;
    QFRoundScoreCard(const ScoreCardData& data, const IconMaker& makeIcon, const BasicUiAssets& uiAssets);

    std::shared_ptr<host::Entity> entity() const override { return entity_; }
    void update(const ScoreCardData& data) override;
    void setActiveFlags(const std::vector<bool>& flags) override;
    void setSlotOffset(std::int64_t offset) override;

    static QFLabelStyle scoreStyle(ScoreCardEntryTint tint);
    // The digits' look on an occupant's wedge: the tint's style, larger, in an ink that stands
    // out from the wedge by at least 4.5:1 wherever one does, with no shadow.
    static QFLabelStyle scoreStyle(ScoreCardEntryTint tint, const PlayerSlotOccupant& occupant);
    // The wedge an entry shows on, for any offset (no overflow).
    static int wedgeIndex(int entry, std::int64_t slotOffset);
    // The light and dark wedge colours of an occupant.
    static std::pair<host::Rgba, host::Rgba> colors(const PlayerSlotOccupant& occupant);

    const ScoreCardData& lastScoreData() const { return lastScoreData_; }
    const std::array<std::shared_ptr<host::ModelEntity>, 4>& wedges() const { return wedges_; }
    const std::array<std::shared_ptr<AnyNameTagIcon>, 4>& icons() const { return icons_; }
    const std::array<std::shared_ptr<QFLabel>, 4>& labels() const { return labels_; }

private:
    void render();

    std::shared_ptr<host::Entity> entity_;
    std::array<std::shared_ptr<host::ModelEntity>, 4> wedges_;
    std::array<std::shared_ptr<AnyNameTagIcon>, 4> icons_;
    std::array<std::shared_ptr<QFLabel>, 4> labels_;
    ScoreCardData lastScoreData_;
    std::int64_t slotOffset_ = 0;
};

} // namespace platform
