/*
 * Enciphers whole blocks through OpenSSL's EVP calls, with the key length alone choosing the AES
 * variant. The output is built in a local string and handed over at the end, so a failed call
 * leaves the caller's string as it was.
 */
#include "online/AesEcbCipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <utility>

namespace {

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// Null marks an unsupported length; isValidKey and encrypt both rely on it.
const EVP_CIPHER* cipherFor(size_t keyBytes) {
    switch (keyBytes) {
        case 16: return EVP_aes_128_ecb();
        case 24: return EVP_aes_192_ecb();
        case 32: return EVP_aes_256_ecb();
        default: return nullptr;
    }
}

}  // namespace

bool AesEcbCipher::isValidKey(const std::string& key) {
    return cipherFor(key.size()) != nullptr;
}

bool AesEcbCipher::encrypt(const std::string& key, const std::string& plain, std::string& cipher) {
    const EVP_CIPHER* kind = cipherFor(key.size());
    // The update call takes its length as an int, hence the upper limit.
    if (!kind || plain.size() % 16 != 0 || plain.size() > INT_MAX) return false;
    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    if (!context) return false;
    const unsigned char* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_EncryptInit_ex(context.get(), kind, nullptr, keyBytes, nullptr) != 1) return false;
    // With padding left on, 16 bytes of input would come out as 32.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);

    // One spare block of room, cut off again by the resize below.
    std::string out(plain.size() + 16, '\0');
    unsigned char* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int tail = 0;
    if (EVP_EncryptUpdate(context.get(), outBytes, &written, reinterpret_cast<const unsigned char*>(plain.data()),
                          static_cast<int>(plain.size())) != 1)
        return false;
    if (EVP_EncryptFinal_ex(context.get(), outBytes + written, &tail) != 1) return false;
    out.resize(static_cast<size_t>(written + tail));
    cipher = std::move(out);
    return true;
}
