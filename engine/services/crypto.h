#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Digests, ciphers and encodings over OpenSSL. The strings hold raw bytes.
namespace engine {

inline constexpr std::size_t kAes256KeySize = 32;

// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view data);

// AES-256 in ECB mode with PKCS#7 padding. Nothing for a key of the wrong size and, when deciphering, for
// data that is not whole blocks or not padded correctly (as happens with nearly every wrong key).
std::optional<std::string> EncryptAes256Ecb(std::string_view key, std::string_view plain);
std::optional<std::string> DecryptAes256Ecb(std::string_view key, std::string_view cipher);

// Standard Base64 with padding and without line breaks. Decoding answers nothing for any other text.
std::string EncodeBase64(std::string_view data);
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace engine
