/*
 * Computes SHA-256 digests through an OpenSSL context kept behind a private pointer. Construction
 * and finish both leave that context initialised, so update may follow either directly, and the
 * one-shot hashes run a fresh hasher through update and finish. A failing OpenSSL call becomes a
 * runtime_error.
 */
#include "host/crypto/Sha256.hpp"

#include <openssl/evp.h>

#include <stdexcept>

namespace host {

// Owns the OpenSSL context; freeing null does nothing, so a failed allocation needs no special
// case.
struct Sha256::Context {
    EVP_MD_CTX* md = nullptr;
    ~Context() { EVP_MD_CTX_free(md); }
};

namespace {

// OpenSSL fails here only when out of memory or misconfigured: a programming-level fault.
void check(int ok, const char* what) {
    if (ok != 1) {
        throw std::runtime_error(std::string("SHA-256: ") + what + " failed");
    }
}

void start(EVP_MD_CTX* md) {
    check(EVP_DigestInit_ex(md, EVP_sha256(), nullptr), "init");
}

} // namespace

Sha256::Sha256() : context_(std::make_unique<Context>()) {
    context_->md = EVP_MD_CTX_new();
    if (context_->md == nullptr) {
        throw std::runtime_error("SHA-256: cannot allocate a context");
    }
    start(context_->md);
}

// Defaulted here because unique_ptr needs the complete Context. A moved-from hasher has no
// context, so it may only be destroyed or assigned to.
Sha256::~Sha256() = default;
Sha256::Sha256(Sha256&&) noexcept = default;
Sha256& Sha256::operator=(Sha256&&) noexcept = default;

void Sha256::update(std::span<const std::uint8_t> bytes) {
    // An empty span may carry a null pointer, which is not passed on.
    if (!bytes.empty()) {
        check(EVP_DigestUpdate(context_->md, bytes.data(), bytes.size()), "update");
    }
}

void Sha256::update(std::string_view bytes) {
    update(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

Sha256Digest Sha256::finish() {
    Sha256Digest digest{};
    unsigned int length = 0;
    check(EVP_DigestFinal_ex(context_->md, digest.data(), &length), "final");
    // A finalised context takes no more data until it is initialised again.
    start(context_->md);
    return digest;
}

Sha256Digest Sha256::hash(std::span<const std::uint8_t> bytes) {
    Sha256 hasher;
    hasher.update(bytes);
    return hasher.finish();
}

Sha256Digest Sha256::hash(std::string_view bytes) {
    Sha256 hasher;
    hasher.update(bytes);
    return hasher.finish();
}

std::string hexString(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        // High half first: 0xAB becomes "ab".
        text.push_back(digits[b >> 4]);
        text.push_back(digits[b & 0x0F]);
    }
    return text;
}

} // namespace host
