/*
 * Accepts TCP connections, groups them into named sessions and passes messages between the members
 * of a session. Each connection runs a loop of header, body, handle; the frame it sent either
 * changes its session or is queued on other members' outboxes. The session map and the connections
 * have no locks, so run() belongs on a single thread. A connection must say hello before anything
 * else, and a frame out of place or malformed gets it dropped.
 */
#include "host/session/RelayServer.hpp"

#include "host/log/Log.hpp"
#include "host/session/RelayProtocol.hpp"

#include <asio.hpp>

#include <deque>
#include <map>
#include <set>
#include <vector>

namespace host {

namespace {

const Logger relayLog("com.playden.relay", "relay");

struct Connection;
using Session = std::vector<std::shared_ptr<Connection>>;

// Kept alive by its session's list and by the handlers of pending reads and writes, which each
// hold a shared pointer. The buffers live here because asio needs them in place until an operation
// completes.
struct Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(asio::ip::tcp::socket s) : socket(std::move(s)) {}
    asio::ip::tcp::socket socket;
    std::array<std::uint8_t, 4> header{};
    std::vector<std::uint8_t> body;
    std::deque<std::vector<std::uint8_t>> outbox;
    std::string sessionName;
    UUID id;
    // True while the connection stands in the list of `sessionName`; `id` and `sessionName` mean
    // something only then.
    bool joined = false;
    bool closed = false;

    void write(std::vector<std::uint8_t> bytes)
    {
        if (closed) return;
        outbox.push_back(std::move(bytes));
        // One write runs at a time, or frames could interleave on the socket. The frame being
        // written stays at the front, so a size of 1 means none was running; with more, flush's
        // handler takes the next. Adding to the back of a deque leaves the front element where it
        // is.
        if (outbox.size() == 1) flush();
    }
    void flush()
    {
        auto self = shared_from_this();
        asio::async_write(socket, asio::buffer(outbox.front()), [self](std::error_code error, std::size_t) {
            if (error) return self->close();
            self->outbox.pop_front();
            if (!self->outbox.empty()) self->flush();
        });
    }
    // Does not touch the session. Closing the socket makes a pending read fail, and that read's
    // handler calls drop, which removes the member.
    void close()
    {
        if (closed) return;
        closed = true;
        std::error_code ignored;
        socket.close(ignored);
    }
};

} // namespace

struct RelayServer::Impl {
    // Declared before the acceptor, which is built on it.
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor;
    std::map<std::string, Session> sessions;

    // Binds and listens at once, and throws if either fails. The address must be numeric, as
    // make_address does not look up host names.
    Impl(const std::string& address, std::uint16_t port) : acceptor(io, asio::ip::tcp::endpoint(asio::ip::make_address(address), port)) {}

    void accept()
    {
        acceptor.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
            if (error) return;
            // Sends small frames at once instead of letting TCP hold them back to be combined.
            socket.set_option(asio::ip::tcp::no_delay(true));
            readHeader(std::make_shared<Connection>(std::move(socket)));
            accept();
        });
    }

    void readHeader(std::shared_ptr<Connection> c)
    {
        asio::async_read(c->socket, asio::buffer(c->header), [this, c](std::error_code error, std::size_t) {
            if (error) return drop(c);
            const std::size_t n = (std::size_t{c->header[0]} << 24) | (std::size_t{c->header[1]} << 16) |
                                  (std::size_t{c->header[2]} << 8) | c->header[3];
            // Checked before the resize below, so an announced length cannot make the relay
            // allocate more than maxRelayFrameSize.
            if (n == 0 || n > maxRelayFrameSize) {
                relayLog.error("closing a connection that sent a frame of " + std::to_string(n) + " bytes");
                return drop(c);
            }
            c->body.resize(n);
            asio::async_read(c->socket, asio::buffer(c->body), [this, c](std::error_code error, std::size_t) {
                if (error) return drop(c);
                auto frame = decodeRelayFrame(c->body);
                if (!frame) {
                    relayLog.error("closing a connection that sent a malformed frame");
                    return drop(c);
                }
                handle(c, *frame);
                // The next read starts only after the frame is handled, so a connection's frames
                // take effect in the order sent and `body` can be reused.
                if (!c->closed) readHeader(c);
            });
        });
    }

    void handle(const std::shared_ptr<Connection>& c, const RelayFrame& frame)
    {
        using Kind = RelayFrame::Kind;
        if (frame.kind == Kind::hello) {
            if (c->joined) return;
            // The first hello with a name creates its session.
            auto& members = sessions[frame.sessionName];
            for (const auto& m : members) {
                // The newcomer is dropped while still not joined, so the member already holding
                // the identifier stays and no list is published.
                if (m->id == frame.participant) return drop(c); // that identifier is taken
            }
            c->joined = true;
            c->id = frame.participant;
            c->sessionName = frame.sessionName;
            members.push_back(c);
            publishMembers(c->sessionName);
            return;
        }
        if (!c->joined) return drop(c);
        auto& members = sessions[c->sessionName];
        switch (frame.kind) {
        case Kind::send: {
            RelayFrame out;
            out.kind = Kind::message;
            // The sender comes from the connection, not from the frame. A message spends 17 bytes
            // besides its payload and a send to one recipient 19, so what is passed on fits the
            // size limit if the send did.
            out.participant = c->id;
            out.payload = frame.payload;
            const auto bytes = encodeRelayFrame(out);
            for (const auto& to : frame.participants) {
                for (const auto& m : members) {
                    // Identifiers that are not in the session are skipped silently, and a sender
                    // gets no copy of its own message.
                    if (m->id == to && m != c) m->write(bytes);
                }
            }
            break;
        }
        case Kind::leave: drop(c); break;
        case Kind::end: {
            RelayFrame ended;
            ended.kind = Kind::ended;
            const auto bytes = encodeRelayFrame(ended);
            for (const auto& m : Session(members)) {
                m->write(bytes);
                // Cleared so that a later drop does not look up the erased session and create it
                // again. The connections stay open and may say hello once more.
                m->joined = false;
            }
            sessions.erase(c->sessionName);
            break;
        }
        // Kinds that the relay itself sends, such as members, are not accepted from a device.
        default: drop(c); break;
        }
    }

    // Removes the member before publishing, so the others get a list without it. Clearing `joined`
    // first makes a second call, from a read that fails afterwards, leave the session alone.
    void drop(const std::shared_ptr<Connection>& c)
    {
        if (c->joined) {
            c->joined = false;
            auto& members = sessions[c->sessionName];
            std::erase(members, c);
            publishMembers(c->sessionName);
        }
        if (c->outbox.empty()) {
            c->close();
        } else {
            // Let queued frames (an "ended", say) go out first.
            auto self = c;
            asio::post(io, [self] { self->close(); });
        }
    }

    // Sends the whole current set, not the change, to each member; a newcomer finds itself in its
    // first list.
    void publishMembers(const std::string& name)
    {
        auto& members = sessions[name];
        RelayFrame frame;
        frame.kind = RelayFrame::Kind::members;
        for (const auto& m : members) frame.participants.push_back(m->id);
        const auto bytes = encodeRelayFrame(frame);
        for (const auto& m : members) m->write(bytes);
    }
};

RelayServer::RelayServer(const std::string& address, std::uint16_t port) : impl_(std::make_unique<Impl>(address, port))
{
    // Only queues the first accept; connections are served once run() is called.
    impl_->accept();
}

RelayServer::~RelayServer() = default;

// Asks the socket, so a server made with port 0 reports the port the system chose.
std::uint16_t RelayServer::port() const { return impl_->acceptor.local_endpoint().port(); }

void RelayServer::run() { impl_->io.run(); }

// May be called from another thread. run() then returns without waiting for frames still queued.
void RelayServer::stop() { impl_->io.stop(); }

} // namespace host
