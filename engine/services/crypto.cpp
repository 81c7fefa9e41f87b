/*
 * Wraps OpenSSL's digest, AES and Base64 calls in functions that take and return strings. Both AES
 * functions go through RunAes and differ only in direction. DecodeBase64 relies on EncodeBase64 to
 * confirm its result, so a change to the encoder's format also changes what the decoder accepts.
 */
#include "engine/services/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace engine {
namespace {

constexpr std::size_t kAesBlockSize = 16;
constexpr std::string_view kHexDigits = "0123456789abcdef";

enum class Direction { Decrypt, Encrypt };

const unsigned char* In(std::string_view data) {
  return reinterpret_cast<const unsigned char*>(data.data());
}

unsigned char* Out(std::string& data) {
  return reinterpret_cast<unsigned char*>(data.data());
}

int Size(std::string_view data) {
  return static_cast<int>(data.size());
}

std::optional<std::string> RunAes(Direction direction, std::string_view key, std::string_view input) {
  // OpenSSL reads 32 bytes from the key pointer without being told a length, so a shorter key
  // would be read past its end.
  if (key.size() != kAes256KeySize) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so 16 bytes of plain text become 32.
  std::string output(input.size() + kAesBlockSize, '\0');
  int body = 0;
  int tail = 0;
  // The chain stops at the first failure, so a null context is never used. ECB takes no
  // initialisation vector, hence the null. The final call writes behind the body and, when
  // deciphering, checks the padding.
  if (!context ||
      !EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, In(key), nullptr,
                         direction == Direction::Encrypt) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), Size(input)) ||
      !EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail)) {
    ERR_clear_error();  // HTTPS shares OpenSSL's error queue
    return std::nullopt;
  }
  // Cuts off the unused room: enciphering 20 bytes starts with 36, and a body and a tail of 16
  // each leave 32.
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Md5Hex(std::string_view data) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned size = 0;
  EVP_Digest(data.data(), data.size(), digest.data(), &size, EVP_md5(), nullptr);
  std::string hex;
  for (unsigned i = 0; i < size; ++i) {
    hex += kHexDigits[digest[i] / 16];
    hex += kHexDigits[digest[i] % 16];
  }
  return hex;
}

std::optional<std::string> EncryptAes256Ecb(std::string_view key, std::string_view plain) {
  return RunAes(Direction::Encrypt, key, plain);
}

std::optional<std::string> DecryptAes256Ecb(std::string_view key, std::string_view cipher) {
  return RunAes(Direction::Decrypt, key, cipher);
}

std::string EncodeBase64(std::string_view data) {
  // Each started group of 3 bytes takes 4 characters: 4 bytes need 8, plus the zero, which the
  // resize to the returned length drops.
  std::string text((data.size() + 2) / 3 * 4 + 1, '\0');  // with room for OpenSSL's closing zero
  text.resize(EVP_EncodeBlock(Out(text), In(data), Size(data)));
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.empty()) return std::string();
  if (text.size() % 4 != 0) return std::nullopt;
  std::string data(text.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Out(data), In(text), Size(text)) < 0) return std::nullopt;
  // OpenSSL counts the padding as data, and lets blanks and a misplaced '=' pass.
  data.resize(data.size() - text.ends_with('=') - text.ends_with("=="));
  // Encoding again catches what OpenSSL tolerates, including stray bits in the last digit: "QR=="
  // decodes to "A", which encodes as "QQ==", so it is refused.
  if (EncodeBase64(data) != text) return std::nullopt;
  return data;
}

}  // namespace engine
