#include "host/session/NatsOutbox.hpp"

#include "host/session/NatsLink.hpp"
#include "host/session/SessionEnvelope.hpp"

#include <chrono>

namespace host {
namespace {

constexpr std::size_t maxBatchEntries = 1024;
constexpr auto retryLimit = std::chrono::seconds(60);

std::int64_t steadyNanoseconds() { return std::chrono::steady_clock::now().time_since_epoch().count(); }

} // namespace

NatsOutbox::NatsOutbox(NatsLink& link, SessionSeal seal, Sender sender, std::string subject, std::function<void(std::string)> failed)
    : link_(link), seal_(seal), sender_(std::move(sender)), subject_(std::move(subject)), idPrefix_(sender_.key.publicKey().substr(1, 20)),
      failed_(std::move(failed))
{
    thread_ = std::thread([this] { run(); });
}

NatsOutbox::~NatsOutbox()
{
    {
        std::lock_guard lock(mutex_);
        stopDeadline_ = steadyNanoseconds() + std::chrono::nanoseconds(std::chrono::seconds(2)).count();
        stopping_ = true;
    }
    ready_.notify_all();
    thread_.join();
}

bool NatsOutbox::push(NatsSessionRecord::Message message)
{
    {
        std::lock_guard lock(mutex_);
        if (entries_.size() >= capacity) return false;
        entries_.push_back(Entry{NatsSessionRecord::Kind::batch, std::move(message)});
    }
    ready_.notify_one();
    return true;
}

void NatsOutbox::pushRecord(NatsSessionRecord::Kind kind)
{
    {
        std::lock_guard lock(mutex_);
        entries_.push_back(Entry{kind, {}});
    }
    ready_.notify_one();
}

bool NatsOutbox::pastDeadline() const { return stopping_ && steadyNanoseconds() > stopDeadline_; }

// The next record: one arrival or end record, or as many messages as fit one batch. An empty
// batch when the outbox is stopping with nothing (more) to send.
std::optional<NatsSessionRecord> NatsOutbox::nextRecord()
{
    NatsSessionRecord record;
    std::unique_lock lock(mutex_);
    if (!ready_.wait_for(lock, std::chrono::duration<double>(sender_.streamCheckSeconds), [&] { return stopping_ || !entries_.empty(); }))
        return std::nullopt;
    if (entries_.empty() || pastDeadline()) return record;
    if (entries_.front().kind != NatsSessionRecord::Kind::batch) {
        record.kind = entries_.front().kind;
        entries_.pop_front();
        return record;
    }
    std::size_t bytes = 0;
    while (!entries_.empty() && entries_.front().kind == NatsSessionRecord::Kind::batch && record.messages.size() < maxBatchEntries &&
           (record.messages.empty() || bytes + natsRecordEntrySize(entries_.front().message) <= maxNatsBatchBytes)) {
        bytes += natsRecordEntrySize(entries_.front().message);
        record.messages.push_back(std::move(entries_.front().message));
        entries_.pop_front();
    }
    return record;
}

// The stream deleted on the server takes every stored message with it: whoever joins or comes
// back would find another story than the players had. Better end the session plainly.
bool NatsOutbox::streamIsGone()
{
    if (link_.streamExists() != false) return false;
    failed_(std::string(streamLostReason));
    return true;
}

void NatsOutbox::run()
{
    std::uint64_t sequence = sender_.firstSequence;
    while (true) {
        const auto next = nextRecord();
        if (!next) {
            if (streamIsGone()) return;
            continue;
        }
        const NatsSessionRecord& record = *next;
        if (record.kind == NatsSessionRecord::Kind::batch && record.messages.empty()) return;
        const SessionEnvelope envelope{SessionEnvelope::Channel::stream, sequence, encodeNatsRecord(record)};
        const auto sealed = seal_.seal(envelope.sign(sender_.key, sender_.session), subject_);
        // The same number on a repeat lets the stream drop it, also after this device restarted.
        const std::string id = idPrefix_ + "-" + std::to_string(sequence++);
        const auto giveUp = std::chrono::steady_clock::now() + retryLimit;
        std::string error;
        while (!link_.publishStored(subject_, sealed, id, error)) {
            if (std::chrono::steady_clock::now() > giveUp || pastDeadline()) return failed_("messages could not be stored: " + error);
            if (streamIsGone()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
}

} // namespace host
