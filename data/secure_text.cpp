/*
 * Wraps the AES output in Base64 so that it can be stored as text, and undoes both steps in
 * reverse order.
 */
#include "data/secure_text.h"

#include "engine/services/crypto.h"

namespace game {

std::string Encipher(std::string_view key, std::string_view text) {
  // Throws if the encryption yields no result.
  return engine::EncodeBase64(engine::EncryptAes256Ecb(key, text).value());
}

std::optional<std::string> Decipher(std::string_view key, std::string_view entry) {
  const std::optional<std::string> cipher = engine::DecodeBase64(entry);
  return cipher ? engine::DecryptAes256Ecb(key, *cipher) : std::nullopt;
}

}  // namespace game
