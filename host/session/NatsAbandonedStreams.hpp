#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host {

// Which session streams nobody follows any more, judged from the guard's successive looks at
// the server's streams. A device follows its session's stream with a consumer of its own for as
// long as it is connected (the server drops a consumer a few seconds after its device is gone),
// so a stream with no consumer and no new record for `boundSeconds` is one whose devices all
// left, crashed or lost the network: longer than a device keeps trying to reconnect, so no
// running session is ever touched.
class NatsAbandonedStreams {
public:
    struct Seen {
        std::string name;
        std::int64_t created = 0; // another stream of the same name is another story
        std::uint64_t consumers = 0;
        std::uint64_t lastSequence = 0;
    };

    explicit NatsAbandonedStreams(double boundSeconds) : boundSeconds_(boundSeconds) {}

    // One look at every session stream at `now` (seconds on a steady clock): the names of the
    // streams that have been abandoned for the bound.
    std::vector<std::string> look(const std::vector<Seen>& streams, double now);

private:
    struct Quiet {
        std::int64_t created = 0;
        std::uint64_t lastSequence = 0;
        double since = 0;
    };
    double boundSeconds_;
    std::map<std::string, Quiet> quiet_; // streams seen with no consumer, and since when
};

} // namespace host
