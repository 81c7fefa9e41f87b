#include "engine/services/picture.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

// A decoded picture keeps to the limits and has all its pixels; small limits are tried as well as the usual.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file = test::AsText(data, size);
  for (const engine::PictureLimits limits : {engine::PictureLimits(), engine::PictureLimits{4096, 16}}) {
    const std::optional<engine::Picture> picture = engine::DecodePicture(file, limits);
    if (!picture) continue;
    Require(size <= limits.maxBytes);
    Require(picture->width > 0 && picture->width <= limits.maxSide);
    Require(picture->height > 0 && picture->height <= limits.maxSide);
    Require(picture->rgba.size() == std::size_t{4} * picture->width * picture->height);
  }
  return 0;
}
