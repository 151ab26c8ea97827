/*
 * Carries a group session over one TCP connection to the relay, using two threads. The
 * connection's thread runs the asio context, does the socket reads and writes after connecting,
 * and posts what it hears to the main loop. The main loop owns the published members, the state
 * and the message stream. A session goes from waiting through joined to invalidated, and nothing
 * leads back from there. Frames travel as a 4-byte length followed by a body.
 */
#include "host/session/TcpGroupSession.hpp"

#include "host/async/MainLoop.hpp"
#include "host/reactive/CurrentValueSubject.hpp"
#include "host/session/RelayProtocol.hpp"

#include <asio.hpp>

#include <atomic>
#include <optional>
#include <thread>

namespace host {

// What the main loop owns: the published state and the incoming stream.
struct TcpSessionState {
    CurrentValueSubject<std::vector<SessionParticipant>> members{{}};
    CurrentValueSubject<GroupSessionState> state{GroupSessionState::waiting};
    // Filled while connecting and emptied by the first call of messages().
    std::optional<AsyncStream<SessionMessage>> stream;
    AsyncStream<SessionMessage>::Continuation continuation;

    // Ends the session for its observers. It may be reached more than once, say by leave() and
    // then by the closed socket, and only the first call publishes anything. The member list is
    // emptied first, so whoever reacts to the state change already sees nobody present.
    void invalidate()
    {
        if (state.value() == GroupSessionState::invalidated) return;
        members.send(std::vector<SessionParticipant>{});
        state.send(GroupSessionState::invalidated);
        continuation.finish();
    }
};

struct TcpGroupSession::Impl {
    asio::io_context io;
    asio::ip::tcp::socket socket{io};
    // Keeps io.run() from returning while no read or write is pending; the destructor lets go of
    // it.
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work;
    std::thread thread;
    MainLoop* loop = nullptr;
    // Tasks posted to the main loop hold this weakly, so one that runs after the session is
    // destroyed finds nothing and does nothing.
    std::shared_ptr<TcpSessionState> shared = std::make_shared<TcpSessionState>();
    SessionParticipant self{UUID::random()};
    std::string sessionName;
    std::array<std::uint8_t, 4> header{};
    std::vector<std::uint8_t> body;
    // Atomic because the connection's thread clears it while send() reads it on the caller's.
    std::atomic<bool> open{true};

    // Runs on the connection's thread.
    void write(std::vector<std::uint8_t> bytes)
    {
        // Each frame is written whole before the handler returns, so two frames cannot mix on the
        // wire. The write blocks this thread, and reading waits meanwhile.
        asio::post(io, [this, bytes = std::move(bytes)] {
            std::error_code error;
            asio::write(socket, asio::buffer(bytes), error);
            if (error) closed();
        });
    }

    // Reads one frame, then calls itself for the next. With one read pending at a time, header and
    // body can be reused for each frame.
    void readHeader()
    {
        asio::async_read(socket, asio::buffer(header), [this](std::error_code error, std::size_t) {
            if (error) return closed();
            // Big-endian: the bytes 0, 0, 1, 2 give 258.
            const std::size_t n = (std::size_t{header[0]} << 24) | (std::size_t{header[1]} << 16) | (std::size_t{header[2]} << 8) | header[3];
            // Checked before the resize, since four bytes could otherwise ask for almost 4 GiB.
            if (n == 0 || n > maxRelayFrameSize) return closed();
            body.resize(n);
            asio::async_read(socket, asio::buffer(body), [this](std::error_code error, std::size_t) {
                if (error) return closed();
                // The whole body has been consumed by now, so a frame that does not decode is
                // skipped and the next header still starts in the right place.
                if (auto frame = decodeRelayFrame(body)) deliver(std::move(*frame));
                readHeader();
            });
        });
    }

    void deliver(RelayFrame frame)
    {
        std::weak_ptr<TcpSessionState> weak = shared;
        loop->post([weak, frame = std::move(frame)]() mutable {
            auto state = weak.lock();
            // Frames that were on their way when the session ended are dropped here, so no member
            // list appears after the empty one.
            if (!state || state->state.value() == GroupSessionState::invalidated) return;
            if (frame.kind == RelayFrame::Kind::members) {
                std::vector<SessionParticipant> members;
                for (const auto& id : frame.participants) members.push_back(SessionParticipant{id});
                state->members.send(members);
            } else if (frame.kind == RelayFrame::Kind::message) {
                state->continuation.yield(SessionMessage{std::move(frame.payload), SessionParticipant{frame.participant}});
            } else if (frame.kind == RelayFrame::Kind::ended) {
                state->invalidate();
            }
        });
    }

    void closed()
    {
        // A failed write and the pending read can both report the same broken connection; the
        // exchange lets only the first through.
        if (!open.exchange(false)) return;
        std::error_code ignored;
        socket.close(ignored);
        std::weak_ptr<TcpSessionState> weak = shared;
        loop->post([weak] {
            if (auto state = weak.lock()) state->invalidate();
        });
    }
};

// Blocks the caller until the connection stands or fails. The thread starts last, because its
// handlers use the loop, the stream and the continuation set up before it.
std::shared_ptr<TcpGroupSession> TcpGroupSession::connect(const std::string& address, std::uint16_t port, std::string sessionName)
{
    auto impl = std::make_unique<Impl>();
    impl->loop = &MainLoop::current();
    impl->sessionName = std::move(sessionName);
    std::error_code error;
    impl->socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address(address, error), port), error);
    if (error) throw SessionSendError("cannot reach the relay: " + error.message());
    impl->socket.set_option(asio::ip::tcp::no_delay(true));
    auto [stream, continuation] = AsyncStream<SessionMessage>::makeStream();
    impl->shared->stream.emplace(std::move(stream));
    impl->shared->continuation = continuation;
    impl->work.emplace(asio::make_work_guard(impl->io));
    // Only queues the first read; its handler cannot run until the thread does.
    impl->readHeader();
    Impl* raw = impl.get();
    impl->thread = std::thread([raw] { raw->io.run(); });
    return std::shared_ptr<TcpGroupSession>(new TcpGroupSession(std::move(impl)));
}

TcpGroupSession::TcpGroupSession(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Closing happens on the connection's thread, which is the one using the socket. Clearing open
// first turns the aborted read's call of closed() into nothing, and dropping the work guard lets
// run() return so that the join ends.
TcpGroupSession::~TcpGroupSession()
{
    asio::post(impl_->io, [impl = impl_.get()] {
        std::error_code ignored;
        impl->open = false;
        impl->socket.close(ignored);
        impl->work.reset();
    });
    impl_->thread.join();
}

SessionParticipant TcpGroupSession::localParticipant() const { return impl_->self; }
std::vector<SessionParticipant> TcpGroupSession::activeParticipants() const { return impl_->shared->members.value(); }
AnyPublisher<std::vector<SessionParticipant>> TcpGroupSession::activeParticipantsPublisher() const
{
    return impl_->shared->members.eraseToAnyPublisher();
}
AnyPublisher<GroupSessionState> TcpGroupSession::statePublisher() const { return impl_->shared->state.eraseToAnyPublisher(); }

void TcpGroupSession::join()
{
    // A second join, or one after the end, sends no second hello.
    if (impl_->shared->state.value() != GroupSessionState::waiting) return;
    RelayFrame hello;
    hello.kind = RelayFrame::Kind::hello;
    hello.participant = impl_->self.id;
    hello.sessionName = impl_->sessionName;
    impl_->write(encodeRelayFrame(hello));
    // Published after the hello is queued, so a message sent in reaction to this change goes out
    // behind it.
    impl_->shared->state.send(GroupSessionState::joined);
}

void TcpGroupSession::leave()
{
    RelayFrame frame;
    frame.kind = RelayFrame::Kind::leave;
    impl_->write(encodeRelayFrame(frame));
    // Takes effect here at once, without waiting for the relay to answer.
    impl_->shared->invalidate();
}

void TcpGroupSession::end()
{
    if (impl_->shared->state.value() == GroupSessionState::invalidated) return;
    RelayFrame frame;
    frame.kind = RelayFrame::Kind::end;
    impl_->write(encodeRelayFrame(frame));
    impl_->shared->invalidate();
}

Task<void> TcpGroupSession::send(std::vector<std::uint8_t> payload, std::vector<SessionParticipant> recipients)
{
    if (!impl_->open || impl_->shared->state.value() != GroupSessionState::joined) throw SessionSendError("the session is closed");
    // Allows 16 bytes for each recipient's identifier and 64 for the rest of the frame: with 3
    // recipients the payload may be at most maxRelayFrameSize - 112 bytes.
    if (payload.size() + 64 + recipients.size() * 16 > maxRelayFrameSize) throw SessionSendError("the message is too large");
    RelayFrame frame;
    frame.kind = RelayFrame::Kind::send;
    for (const auto& r : recipients) frame.participants.push_back(r.id);
    frame.payload = std::move(payload);
    impl_->write(encodeRelayFrame(frame));
    co_return;
}

// The stream has one consumer: the first call moves it out, and later calls get a stream that has
// already finished.
AsyncStream<SessionMessage> TcpGroupSession::messages()
{
    auto& slot = impl_->shared->stream;
    if (slot) {
        AsyncStream<SessionMessage> stream = std::move(*slot);
        slot.reset();
        return stream;
    }
    return AsyncStream<SessionMessage>([](AsyncStream<SessionMessage>::Continuation c) { c.finish(); });
}

} // namespace host
