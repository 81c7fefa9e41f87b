#include "engine/services/json.h"
#include "engine/services/localization.h"
#include "tests/fuzz/fuzz_folder.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

// A text table loads whole, with every text as the file has it, or not at all.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  test::SilenceLog();
  const std::string_view file = test::AsText(data, size);
  test::WriteFuzzFile("texts/Text/xx.json", file);
  engine::Localization texts{engine::Resources(test::FuzzFolder() / "texts")};
  const bool loaded = texts.SetCode("xx");
  Require(texts.code() == (loaded ? "xx" : ""));

  const std::optional<nlohmann::json> document = engine::ParseJson(file);
  if (!loaded) {
    Require(!texts.HasKey(""));
    return 0;
  }
  // The reader drops a byte order mark, which the JSON parser alone would refuse.
  const std::optional<nlohmann::json> read = document ? document : engine::ParseJson(file.substr(3));
  Require(read && read->is_object());
  for (const auto& item : read->items()) Require(texts.Text(item.key()) == item.value().get<std::string>());
  return 0;
}
