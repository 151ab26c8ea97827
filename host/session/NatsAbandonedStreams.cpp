/*
 * Carries the time each stream fell quiet from one look to the next, and reports the stream once
 * the bound is reached.
 */
#include "host/session/NatsAbandonedStreams.hpp"

namespace host {

std::vector<std::string> NatsAbandonedStreams::look(const std::vector<Seen>& streams, double now) {
    std::map<std::string, Quiet> stillQuiet;
    std::vector<std::string> abandoned;
    for (const auto& stream : streams) {
        if (stream.consumers > 0)
            continue;
        Quiet quiet{stream.created, stream.lastSequence, now};
        // A recreated stream or a new record restarts the wait at `now`.
        if (const auto found = quiet_.find(stream.name); found != quiet_.end() &&
                                                         found->second.created == stream.created &&
                                                         found->second.lastSequence == stream.lastSequence)
            quiet.since = found->second.since;
        // With a bound of 60 and quiet since 100, a look at 159 keeps the stream and one at 160
        // reports and forgets it.
        if (now - quiet.since >= boundSeconds_)
            abandoned.push_back(stream.name);
        else
            stillQuiet.emplace(stream.name, quiet);
    }
    quiet_ = std::move(stillQuiet);
    return abandoned;
}

} // namespace host
