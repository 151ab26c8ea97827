#pragma once

#include "host/scene/Entity.hpp"
#include "platform/entities/QFAudioGroup.hpp"
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"

#include <memory>

namespace chess {

// The fight of a capture between two pieces whose models carry its parts (the jade and brass
// set): both turn to face each other and close in; the capturing piece shows its attacking look
// and its effects and strikes, the captured piece shows its breaking look and breaks apart as
// the hit lands, with its capture sound, and its soft shadow goes. The capturing piece holds its
// attack and then stands at rest again; the captured piece keeps its broken look, and stays
// without its shadow, until it is filed away.
//
// Time is handed in from outside (`advanceTo`), so that a queue of animations or a test drives it.
class ChessCaptureFight {
public:
    struct Sounds {
        // Played at the capturing piece as the fight begins, and at the captured piece at the hit.
        std::shared_ptr<platform::QFAudioGroup> attack;
        std::shared_ptr<platform::QFAudioGroup> capture;
    };

    // Both turn and close in during the approach; the hit lands a further forty frames (at 30
    // per second) later, and the capturing piece holds its attack for three seconds after the
    // approach.
    static constexpr double approachSeconds = 0.5;
    static constexpr double hitSeconds = approachSeconds + 40.0 / 30.0;
    static constexpr double durationSeconds = approachSeconds + 3.0;
    // Pieces closer than this step apart to it about their midpoint.
    static constexpr float minimumDistance = 0.04f;
    // The capturing piece stops this far short of the square's centre before the fight.
    static constexpr float stopShortDistance = 0.025f;

    // Whether the capturing piece has an attacking look and the captured one a breaking look.
    static bool canFight(host::Entity& capturing, host::Entity& captured);
    // Shows a piece at rest: its resting look on, its attacking and breaking looks and its
    // effects off. Pieces without the parts are left as they are.
    static void showResting(host::Entity& piece);

    // Both pieces are children of `space`; `restHeight` is the height of the board's surface in it.
    // `shadows` casts the pieces' soft shadows, when the table has them.
    ChessCaptureFight(std::shared_ptr<host::Entity> capturing, std::shared_ptr<host::Entity> captured,
                      const host::Entity* space, float restHeight, Sounds sounds,
                      std::shared_ptr<runner::SimpleAmbientOcclusionHandler> shadows = nullptr);

    // Plays the fight up to `elapsed` seconds after its start; each step runs once, in order.
    void advanceTo(double elapsed);
    bool hasHit() const { return hit_; }
    bool isDone() const { return finished_; }
    // Gives the captured piece its resting look and its shadow back, when it is filed away.
    void restoreCaptured();

private:
    void begin();
    void approach(float fraction);
    void strike();
    void finish();

    std::shared_ptr<host::Entity> capturing_, captured_;
    const host::Entity* space_;
    float restHeight_;
    Sounds sounds_;
    std::shared_ptr<runner::SimpleAmbientOcclusionHandler> shadows_;
    host::Vec3 capturingStart_{}, capturedStart_{}, capturingTarget_{}, capturedTarget_{};
    // World orientations before the fight and facing each other.
    host::Quat capturingFrom_{1, 0, 0, 0}, capturedFrom_{1, 0, 0, 0}, capturingFacing_{1, 0, 0, 0},
        capturedFacing_{1, 0, 0, 0};
    bool turnCapturing_ = false, turnCaptured_ = false;
    bool begun_ = false, approached_ = false, hit_ = false, finished_ = false;
};

} // namespace chess
