#include "host/session/NatsOutbox.hpp"

#include "host/session/NatsLink.hpp"
#include "host/session/SessionEnvelope.hpp"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

namespace host {
namespace {

constexpr std::size_t maxBatchEntries = 1024;
constexpr auto retryLimit = std::chrono::seconds(60);
// How long a look at the stream waits for the server, and the least any wait of a store is.
constexpr int streamLookMilliseconds = 1000;
constexpr int minimumWaitMilliseconds = 20;
// The server's answers when a record finds no room: the stream, which refuses new records
// rather than dropping old ones, is full; or the server itself is out of room (for the players'
// account, or on its disk). The session cannot go on either way, and nothing was lost.
constexpr const char* noRoomErrors[] = {"(JetStream error 10077)", "(JetStream error 10002)",
                                        "(JetStream error 10047)"};

bool findsNoRoom(const std::string& error) {
    return std::any_of(std::begin(noRoomErrors), std::end(noRoomErrors),
                       [&](const char* code) { return error.find(code) != std::string::npos; });
}

std::int64_t steadyNanoseconds() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

std::uint64_t readNatsNumberFile(const std::string& path) {
    if (path.empty())
        return 0;
    std::ifstream file(path);
    std::uint64_t number = 0;
    if (!(file >> number))
        return 0;
    return number;
}

void writeNatsNumberFile(const std::string& path, std::uint64_t number) {
    if (path.empty())
        return;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    const std::string temporary = path + ".new";
    {
        std::ofstream file(temporary, std::ios::trunc);
        file << number << "\n";
        if (!file.flush())
            return;
    }
    std::filesystem::rename(temporary, path, ignored);
}

NatsOutbox::NatsOutbox(NatsLink& link, SessionSeal seal, Sender sender, std::string subject, Events events)
    : link_(link), seal_(seal), sender_(std::move(sender)), subject_(std::move(subject)),
      idPrefix_(sender_.key.publicKey().substr(1, 20)), events_(std::move(events)) {
    thread_ = std::thread([this] { run(); });
}

NatsOutbox::~NatsOutbox() {
    {
        std::lock_guard lock(mutex_);
        stopDeadline_ = steadyNanoseconds() + std::chrono::nanoseconds(std::chrono::seconds(2)).count();
        stopping_ = true;
    }
    ready_.notify_all();
    thread_.join();
}

void NatsOutbox::start(std::uint64_t firstSequence) {
    {
        std::lock_guard lock(mutex_);
        if (firstSequence_ == 0)
            firstSequence_ = std::max<std::uint64_t>(firstSequence, 1);
    }
    ready_.notify_all();
}

bool NatsOutbox::push(NatsSessionRecord::Message message) {
    {
        std::lock_guard lock(mutex_);
        if (entries_.size() >= capacity)
            return false;
        entries_.push_back(Entry{NatsSessionRecord::Kind::batch, std::move(message)});
    }
    ready_.notify_one();
    return true;
}

void NatsOutbox::pushRecord(NatsSessionRecord::Kind kind) {
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(Entry{kind, {}});
    }
    ready_.notify_one();
}

void NatsOutbox::pushEndAndDeleteStream(double graceSeconds) {
    {
        std::lock_guard lock(mutex_);
        deleteGrace_ = graceSeconds;
        deleteWhenDone_ = true;
        entries_.push_back(Entry{NatsSessionRecord::Kind::end, {}});
    }
    ready_.notify_one();
}

bool NatsOutbox::pastDeadline() const {
    return stopping_ && steadyNanoseconds() > stopDeadline_;
}

// The next record: one arrival or end record, or as many messages as fit one batch. An empty
// batch when the outbox is stopping with nothing (more) it can send.
std::optional<NatsSessionRecord> NatsOutbox::nextRecord() {
    NatsSessionRecord record;
    std::unique_lock lock(mutex_);
    // While a record of this device's own has not come back, it is looked for often.
    const double wait =
        echo_.awaiting() ? std::min(sender_.streamCheckSeconds, 0.25) : sender_.streamCheckSeconds;
    if (!ready_.wait_for(lock, std::chrono::duration<double>(wait),
                         [&] { return stopping_ || (firstSequence_ != 0 && !entries_.empty()); }))
        return std::nullopt;
    if (entries_.empty() || firstSequence_ == 0 || pastDeadline())
        return record;
    if (entries_.front().kind != NatsSessionRecord::Kind::batch) {
        record.kind = entries_.front().kind;
        entries_.pop_front();
        return record;
    }
    std::size_t bytes = 0;
    while (!entries_.empty() && entries_.front().kind == NatsSessionRecord::Kind::batch &&
           record.messages.size() < maxBatchEntries &&
           (record.messages.empty() ||
            bytes + natsRecordEntrySize(entries_.front().message) <= maxNatsBatchBytes)) {
        bytes += natsRecordEntrySize(entries_.front().message);
        record.messages.push_back(std::move(entries_.front().message));
        entries_.pop_front();
    }
    return record;
}

// The stream deleted, replaced or cut short on the server no longer holds the session's story:
// whoever joins or comes back would find another story than the players had. Better end the
// session plainly. Nothing is judged when the server does not answer.
bool NatsOutbox::streamIsBroken(int waitMilliseconds) {
    const auto state = link_.streamState(waitMilliseconds);
    if (!state)
        return false;
    if (!state->exists || state->created != sender_.streamCreated) {
        events_.failed(SessionLoss::recordLost, std::string(streamLostReason));
        return true;
    }
    // Full is told as full on every device, not only on the one whose record was refused; and
    // what a server numbered while refusing records is no damage.
    if (state->full(largestSealedRecord)) {
        events_.failed(SessionLoss::recordFull, std::string(streamFullReason));
        return true;
    }
    if (!state->complete()) {
        events_.failed(SessionLoss::recordDamaged, std::string(streamAlteredReason));
        return true;
    }
    watchArrivals(state->lastSequence);
    return false;
}

// A consumer the client library could not make again (refused, or lost for good) delivers
// nothing more, and nothing else would ever say so: the device would wait on an old position
// while the others play on. Records still arriving, however slowly, are no such case. The
// stream itself is sound: this device still stores, so that the others learn the session ended.
void NatsOutbox::watchArrivals(std::uint64_t lastInStream) {
    if (!sender_.lastTaken || !events_.stoppedArriving || arrivalsStopped_)
        return;
    const std::uint64_t taken = sender_.lastTaken();
    if (lastInStream <= taken) {
        behindSince_.reset();
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!behindSince_ || taken != behindAt_) {
        behindSince_ = now;
        behindAt_ = taken;
        return;
    }
    if (now - *behindSince_ < std::chrono::duration<double>(sender_.arrivalSeconds))
        return;
    arrivalsStopped_ = true;
    events_.stoppedArriving("records " + std::to_string(taken + 1) + " to " + std::to_string(lastInStream) +
                            " of the session stream did not arrive in " +
                            std::to_string(static_cast<int>(sender_.arrivalSeconds)) + " s");
}

// Stores one record, retrying while the server does not acknowledge it; false when the
// session cannot go on (`failed` was called).
bool NatsOutbox::store(const std::vector<std::uint8_t>& sealed, const std::string& id) {
    const auto firstTry = std::chrono::steady_clock::now();
    bool stalled = false;
    std::string error;
    // Each attempt waits no longer than a store may stall unannounced: a cluster electing a new
    // stream leader answers nothing for seconds, and the player is told after `stallSeconds`,
    // not after the client library's own wait. A repeat carries the same id, so the stream
    // keeps one copy.
    // Until then, no attempt (nor look at the stream between two) outlasts the time left before
    // the player is told.
    const int attemptMilliseconds = static_cast<int>(stallSeconds * 1000);
    const auto stallAt = firstTry + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(stallSeconds));
    auto waitFor = [&](int most) {
        if (stalled)
            return most;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(stallAt - std::chrono::steady_clock::now());
        return std::clamp(static_cast<int>(left.count()), minimumWaitMilliseconds, most);
    };
    auto tellIfStalled = [&] {
        if (!stalled && std::chrono::steady_clock::now() >= stallAt) {
            stalled = storeStalled_ = true;
            tellStalled();
        }
    };
    std::uint64_t stored = 0;
    while (!link_.publishStored(subject_, sealed, id, error, waitFor(attemptMilliseconds), &stored)) {
        const auto now = std::chrono::steady_clock::now();
        if (findsNoRoom(error)) {
            events_.failed(SessionLoss::recordFull, std::string(streamFullReason));
            return false;
        }
        if (now > firstTry + retryLimit || pastDeadline()) {
            events_.failed(SessionLoss::connection, "messages could not be stored: " + error);
            return false;
        }
        tellIfStalled();
        if (streamIsBroken(waitFor(streamLookMilliseconds)))
            return false;
        tellIfStalled();
        std::this_thread::sleep_for(std::chrono::milliseconds(waitFor(100)));
    }
    if (stored > 0)
        echo_.stored(stored, steadySeconds(), stalled);
    storeStalled_ = false;
    watchEcho();
    tellStalled();
    return true;
}

void NatsOutbox::tellStalled() {
    const bool stalled = storeStalled_ || echoLate_;
    if (stalled == toldStalled_)
        return;
    toldStalled_ = stalled;
    if (events_.stalled)
        events_.stalled(stalled);
}

void NatsOutbox::watchEcho() {
    if (!sender_.lastTaken)
        return;
    echoLate_ = echo_.late(sender_.lastTaken(), steadySeconds());
    tellStalled();
}

void NatsEchoWatch::stored(std::uint64_t sequence, double now, bool stalled) {
    if (stored_.size() < maxAwaited)
        stored_.emplace_back(sequence, stalled ? now - lateSeconds_ : now);
}

bool NatsEchoWatch::late(std::uint64_t taken, double now) {
    while (!stored_.empty() && stored_.front().first <= taken)
        stored_.pop_front();
    return !stored_.empty() && now - stored_.front().second >= lateSeconds_;
}

void NatsOutbox::run() {
    std::uint64_t sequence = 0;
    while (true) {
        const auto next = nextRecord();
        watchEcho();
        if (!next) {
            if (streamIsBroken())
                return;
            continue;
        }
        const NatsSessionRecord& record = *next;
        if (record.kind == NatsSessionRecord::Kind::batch && record.messages.empty())
            return;
        if (sequence == 0) {
            std::lock_guard lock(mutex_);
            sequence = firstSequence_;
        }
        const SessionEnvelope envelope{SessionEnvelope::Channel::stream, sequence, encodeNatsRecord(record)};
        const auto sealed = seal_.seal(envelope.sign(sender_.key, sender_.session), subject_);
        // Kept before it leaves: a device that comes back never numbers below what it may
        // have stored, whatever the stream then shows of it.
        writeNatsNumberFile(sender_.numberFile, sequence);
        // The same number on a repeat lets the stream drop it, also after this device restarted.
        const std::string id = idPrefix_ + "-" + std::to_string(sequence++);
        if (!store(sealed, id))
            return;
        if (deleteWhenDone_) {
            std::unique_lock lock(mutex_);
            if (!entries_.empty())
                continue;
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::duration<double>(deleteGrace_.load()));
            link_.deleteStream();
            return;
        }
    }
}

} // namespace host
