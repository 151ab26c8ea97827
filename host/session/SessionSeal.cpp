/*
 * Encrypts and authenticates messages with OpenSSL's AES-256-GCM. Sealing writes nonce, cipher
 * text and tag into one buffer, and opening takes them from the same places. Each call makes its
 * own cipher context, so calls share nothing but the key, which they only read. Sealing throws
 * when the library fails, while opening returns nothing for any failure.
 */
#include "host/session/SessionSeal.hpp"

#include "host/random/SecureRandom.hpp"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace host {
namespace {

// Frees the context on every way out, the throw included.
struct CipherFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherFree>;
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

const unsigned char* bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::vector<std::uint8_t> SessionSeal::seal(std::span<const std::uint8_t> plain,
                                            std::string_view context) const {
    std::vector<std::uint8_t> out(nonceSize + plain.size() + tagSize);
    // GCM breaks down if a nonce repeats under one key, so each message draws a new one.
    fillSecureRandom(std::span(out.data(), nonceSize));
    Cipher ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    // The order matters: key and nonce, then the context with a null output so that it is
    // authenticated but not encrypted, then the text, and the tag last, since it exists only after
    // the final step.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), out.data()) != 1 ||
        EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytes(context), static_cast<int>(context.size())) !=
            1 ||
        EVP_EncryptUpdate(ctx.get(), out.data() + nonceSize, &length, plain.data(),
                          static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(ctx.get(), out.data() + nonceSize + length, &length) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, tagSize,
                            out.data() + nonceSize + plain.size()) != 1)
        throw std::runtime_error("AES-256-GCM sealing failed");
    return out;
}

std::optional<std::vector<std::uint8_t>> SessionSeal::open(std::span<const std::uint8_t> sealed,
                                                           std::string_view context) const {
    // Exactly 28 bytes is a sealed empty message; fewer cannot hold a nonce and a tag.
    if (sealed.size() < overhead)
        return std::nullopt;
    const std::size_t size = sealed.size() - overhead;
    std::vector<std::uint8_t> plain(size);
    std::array<std::uint8_t, tagSize> tag{};
    std::copy(sealed.end() - tagSize, sealed.end(), tag.begin());
    Cipher ctx(EVP_CIPHER_CTX_new());
    int length = 0;
    // The final step compares the tag, so the text decrypted before it is still unproven and is
    // dropped on a mismatch.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), sealed.data()) != 1 ||
        EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes(context), static_cast<int>(context.size())) !=
            1 ||
        EVP_DecryptUpdate(ctx.get(), plain.data(), &length, sealed.data() + nonceSize,
                          static_cast<int>(size)) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), plain.data() + length, &length) != 1)
        return std::nullopt;
    return plain;
}

} // namespace host
