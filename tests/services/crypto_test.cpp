/*
 * Checks MD5, AES-256 in ECB mode and Base64 against known answers, by round trips and with input
 * that must be refused. Failure shows as an empty optional.
 */
#include "engine/services/crypto.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_literals;

// 32 characters, the 256 bits that AES-256 needs.
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";

// Reads two digits per byte, so the text must have an even length.
std::string FromHex(const std::string& hex) {
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2)
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return bytes;
}

TEST(Crypto, Md5MatchesRfc1321) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Crypto, AesMatchesFips197AndAddsAWholeBlockOfPadding) {
  const std::string key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const std::string block = FromHex("00112233445566778899aabbccddeeff");
  const std::string cipher = FromHex("8ea2b7ca516745bfeafc49904b496089");
  // Input of whole blocks gains a block of sixteen 0x10 bytes. Encrypting such a block and keeping
  // the first 16 bytes gives its cipher, and ECB turns equal blocks into equal ciphers.
  const std::string padding = EncryptAes256Ecb(key, std::string(16, '\x10'))->substr(0, 16);
  EXPECT_EQ(EncryptAes256Ecb(key, block + block), cipher + cipher + padding);
}

TEST(Crypto, EveryLengthSurvivesTheRoundTrip) {
  // Covers lengths 0 to 99, with a zero byte at every third place.
  for (std::string data; data.size() < 100;
       data += static_cast<char>(data.size() % 3 ? data.size() * 37 : 0)) {
    EXPECT_EQ(DecryptAes256Ecb(kKey, EncryptAes256Ecb(kKey, data).value()), data);
    EXPECT_EQ(DecodeBase64(EncodeBase64(data)), data);
  }
}

TEST(Crypto, AWrongKeyOrABrokenBlockIsAFailure) {
  const std::string cipher = EncryptAes256Ecb(kKey, "1700000000").value();
  EXPECT_FALSE(DecryptAes256Ecb(std::string(kAes256KeySize, 'x'), cipher));
  EXPECT_FALSE(DecryptAes256Ecb(kKey, cipher.substr(1)));
  EXPECT_FALSE(DecryptAes256Ecb(kKey, cipher + "x"));
  EXPECT_FALSE(DecryptAes256Ecb(kKey, {}));
  EXPECT_FALSE(EncryptAes256Ecb("short key", "text"));
}

TEST(Crypto, Base64IsStandardAndOnOneLine) {
  EXPECT_EQ(EncodeBase64("f"), "Zg==");
  EXPECT_EQ(EncodeBase64("\xFB\xFF"), "+/8=");
  // 90 bytes are 30 groups of three, hence 120 characters without a line break.
  EXPECT_EQ(EncodeBase64(std::string(90, '\0')), std::string(120, 'A'));
  for (const char* bad :
       {"Zg", "Zg=", "Z===", "====", "Zg==Zg==", "Z=g=", "Zm9*", "    ", "    Zg==", "Zg==\n"}) {
    EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;
  }
}

}  // namespace
}  // namespace engine
