#pragma once

namespace host {

// What happened to a player node, as the engine tells its output (a recording output logs them).
struct AudioNodeEvent {
    enum class Kind {
        scheduled, // a buffer was queued; value: its duration in seconds at rate 1
        played,    // play()
        stopped,   // stop(): queued buffers dropped and completed
        volume,    // value: the new linear volume
        rate,      // value: the new rate
        finished,  // a buffer played to its end; its completion is posted
        detached,  // removed from the engine; queued buffers completed
    };
    int node = 0;
    Kind kind = Kind::played;
    float value = 0.0f;
};

} // namespace host
