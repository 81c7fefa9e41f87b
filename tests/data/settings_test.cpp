/*
 * Checks how the settings file is loaded and how its two secrets are used, one for signing texts
 * and one for enciphering stored entries. The first test writes faulty files into a temporary
 * folder and loads them directly. The others use the fixture and may assign a secret in
 * Settings::Current(), which must happen before the call that signs or enciphers with it.
 */
#include "data/settings.h"

#include "data/secure_player_prefs.h"
#include "data/secure_text.h"
#include "engine/core/startup_error.h"
#include "tests/data/data_fixture.h"

namespace game {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// It has the 32 bytes that secureKey needs, and its first ten digits are what the error messages
// are searched for.
const std::string kKey = "0123456789abcdefghijklmnopqrstuv";

TEST(Settings, AFaultyFileIsAStartupErrorThatQuotesNoSecret) {
  const test::TempDir temp;
  const auto load = [&] { return Settings::Load(engine::Resources(temp.path())); };
  EXPECT_THAT(load, ThrowsMessage<engine::StartupError>(HasSubstr("settings.json is missing")));

  // The string is left open, so each case can go on with the JSON text: closed at once it has the
  // right length, and with one more character it has 33 bytes.
  const std::string keyed = R"({"secureKey": ")" + kKey;
  const std::string complete = keyed + R"(", "signingText": "0123456789ABCDEF")";
  const std::pair<std::string, const char*> cases[] = {
      {keyed, "JSON"},
      {"[]", "JSON"},
      {keyed + "x\"}", "32 bytes as secureKey"},
      {keyed + "\"}", "16 bytes as signingText"},
      {keyed + R"(", "signingText": "éééééééééééééééé"})",
       "16 bytes as signingText"},  // 16 characters, 32 bytes
      {complete + R"(, "timeServer": 5})", "timeServer"}};
  engine::CacheFolder folder(temp.path());
  for (const auto& [file, reason] : cases) {
    folder.Write("settings.json", file);
    EXPECT_THAT(load,
                ThrowsMessage<engine::StartupError>(AllOf(HasSubstr(reason), Not(HasSubstr("0123456789")))));
  }
  folder.Write("settings.json", complete + "}");
  EXPECT_EQ(load().secureKey, kKey);
  EXPECT_EQ(load().timeServer, "");
}

using SecretsTest = DataFixture;

TEST_F(SecretsTest, ASignatureCoversEveryLineButCommentsAndItself) {
  Settings::Current().signingText = "0123456789ABCDEF";
  // The signing text stands before and after the signed lines. Those are joined without their line
  // breaks but with their leading spaces, and empty lines and comments are left out.
  const std::string digest = StringExt::Md5Sum("0123456789ABCDEF:cfg b_delay 50123456789ABCDEF");
  const std::string body = ":cfg\r\n\n  # note\n b_delay 5\r";
  EXPECT_EQ(StringExt::VerifySignature(body + " timestamp\t " + digest + " more"), digest);
  // The last timestamp line that has a value decides, so an older one above it and a bare one
  // below it do no harm.
  EXPECT_EQ(StringExt::VerifySignature("timestamp old\n" + body + "timestamp " + digest + "\ntimestamp"),
            digest);

  // A space before the first line changes the digest, and a newer timestamp below the right one
  // replaces it.
  for (const std::string& text : {std::string(), body, body + "timestamp", " " + body + "timestamp " + digest,
                                  body + "timestamp " + digest + "\ntimestamp newer"}) {
    EXPECT_EQ(StringExt::VerifySignature(text), std::nullopt) << text;
  }
}

TEST_F(SecretsTest, SecureEntriesHaveTheirFixedStoredForm) {
  Settings::Current().secureKey = kKey;
  // ECB mode gives the same output for the same input, which lets an entry be found by its
  // enciphered name. If this form changed, entries already saved could no longer be found.
  SecurePlayerPrefs::SetInt("kdt", 1'700'000'000);
  // Both made with: openssl enc -aes-256-ecb -a -K <the key in hexadecimal>
  EXPECT_EQ(PreferenceStore().GetString("GNaooAWckXwryWSAVjPFdg=="), "9n3ebNbeeJUdVmUsFthx2g==");
}

TEST_F(SecretsTest, SecureValuesSurviveARelaunch) {
  // The number is too large for 32 bits, and the float must come back exactly equal.
  SecurePlayerPrefs::SetInt("int", -5'000'000'000);
  SecurePlayerPrefs::SetFloat("float", 0.19f);
  SecurePlayerPrefs::SetBool("bool", true);
  SecurePlayerPrefs::SetString("empty", "");
  SecurePlayerPrefs::SetString("gone", "text");
  SecurePlayerPrefs::DeleteKey("gone");
  Relaunch();
  EXPECT_EQ(SecurePlayerPrefs::GetInt("int"), -5'000'000'000);
  EXPECT_EQ(SecurePlayerPrefs::GetFloat("float"), 0.19f);
  EXPECT_TRUE(SecurePlayerPrefs::GetBool("bool"));
  EXPECT_TRUE(SecurePlayerPrefs::HasKey("empty"));
  EXPECT_FALSE(SecurePlayerPrefs::HasKey("gone"));
}

TEST_F(SecretsTest, AnEntryThatDoesNotDecipherReadsAsAbsent) {
  const std::string& key = Settings::Current().secureKey;
  // The first entry is no valid Base64, the second decodes to 3 bytes where a cipher block has 16,
  // and the last was enciphered with a different key.
  for (const std::string& entry :
       {std::string("12345"), std::string("AAAA"), std::string(), Encipher(kKey, "5")}) {
    PreferenceStore().SetString(Encipher(key, "stamp"), entry);
    EXPECT_FALSE(SecurePlayerPrefs::HasKey("stamp")) << entry;
    EXPECT_EQ(SecurePlayerPrefs::GetInt("stamp"), 0) << entry;
  }
  // This one deciphers, but a number followed by other text reads as 0, not as 12.
  SecurePlayerPrefs::SetString("stamp", "12 apples");
  EXPECT_EQ(SecurePlayerPrefs::GetInt("stamp"), 0);
}

}  // namespace
}  // namespace game
