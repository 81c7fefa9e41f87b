/*
 * Checks the JSON, XML and picture readers with good input, malformed input and input over the
 * limits. The parsers have to explain a failure in an error text. The picture tests make their own
 * files with SDL and run once for PNG and once for JPEG.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/services/files.h"
#include "engine/services/json.h"
#include "engine/services/picture.h"
#include "engine/services/xml.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using testing::HasSubstr;

TEST(Json, ReadsADocumentAndSaysWhyAnotherIsMalformed) {
  EXPECT_EQ(ParseJson(R"({"ids": [60, 61]})").value()["ids"][1], 61);
  // Besides broken syntax, these are text after the end, a byte that is not UTF-8, a number too
  // large for a double, and nesting deep enough to exhaust the stack of a parser that recurses
  // without a limit.
  for (const std::string& bad : {std::string(), std::string("{\"a\": }"), std::string("[1] 2"),
                                 std::string("\"\xFF\""), std::string("1e999"), std::string(100'000, '[')}) {
    std::string error;
    EXPECT_FALSE(ParseJson(bad, &error)) << bad.substr(0, 20);
    EXPECT_NE(error, "");
  }
}

TEST(Xml, ReadsADocumentAndSaysWhereAnotherIsMalformed) {
  EXPECT_EQ(
      ParseXml("<map><layer width='13'/></map>")->child("map").child("layer").attribute("width").as_int(),
      13);
  for (const char* bad : {"", "plain text", "<map>", "<map></layer>", "<map width=13/>"}) {
    std::string error;
    EXPECT_FALSE(ParseXml(bad, &error)) << bad;
    EXPECT_THAT(error, HasSubstr("at byte"));
  }
}

// A file of a picture that is red in its upper half and blue below.
std::string Encode(const std::string& format, int width, int height) {
  // The folder lives until the function returns, so the file is read into the result before it
  // goes.
  const test::TempDir temp;
  const std::string path = temp.path() / "picture";
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  const SDL_Rect top{0, 0, width, height / 2};
  // Blue fills the whole surface first, then red covers the upper half.
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 255));
  SDL_FillRect(surface, &top, SDL_MapRGB(surface->format, 255, 0, 0));
  if (format == "png") IMG_SavePNG(surface, path.c_str());
  if (format == "jpeg") IMG_SaveJPG(surface, path.c_str(), 95);
  if (format == "bmp") SDL_SaveBMP(surface, path.c_str());
  SDL_FreeSurface(surface);
  return ReadFile(path).value();
}

class PictureTest : public testing::TestWithParam<std::string> {};

TEST_P(PictureTest, DecodesToRgbaRowsFromTheTop) {
  // 13 pixels of three bytes make 39, which SDL pads to 40 in its surface, so a decoder that
  // ignored the row padding would go wrong. The size check below expects rows without it.
  const Picture picture = DecodePicture(Encode(GetParam(), 13, 32)).value();
  EXPECT_EQ(picture.width, 13);
  EXPECT_EQ(picture.height, 32);
  ASSERT_EQ(picture.rgba.size(), 13u * 32 * 4);
  const int red[] = {255, 0, 0, 255};
  const int blue[] = {0, 0, 255, 255};
  for (std::size_t channel = 0; channel < 4; ++channel) {
    // Compares the first pixel with red and the last with blue. The tolerance of 4 is for JPEG,
    // which is lossy.
    EXPECT_NEAR(picture.rgba[channel], red[channel], 4);
    EXPECT_NEAR(picture.rgba[picture.rgba.size() - 4 + channel], blue[channel], 4);
  }
}

TEST_P(PictureTest, KeepsToTheLimits) {
  const std::string file = Encode(GetParam(), 300, 8);
  // Both limits are inclusive: the exact size and side pass, and one less of either fails. The
  // last check turns the picture, so that its height is the side over the limit.
  EXPECT_TRUE(DecodePicture(file, {.maxBytes = file.size(), .maxSide = 300}));
  EXPECT_FALSE(DecodePicture(file, {.maxBytes = file.size() - 1}));
  EXPECT_FALSE(DecodePicture(file, {.maxSide = 299}));
  EXPECT_FALSE(DecodePicture(Encode(GetParam(), 8, 300), {.maxSide = 299}));
}

TEST_P(PictureTest, AFileCutShortInItsHeaderIsAFailure) {
  const std::string file = Encode(GetParam(), 13, 32);
  // Tries each length from an empty file up to half, and stops there because JPEG decoders may
  // accept a picture whose later data is missing.
  for (std::size_t size = 0; size < file.size() / 2; ++size)
    EXPECT_FALSE(DecodePicture(file.substr(0, size))) << size;
}

INSTANTIATE_TEST_SUITE_P(Formats, PictureTest, testing::Values("png", "jpeg"));

TEST(Picture, OtherFormatsAreRefused) {
  // The file is a valid BMP, so it is refused for its format and not for damage.
  EXPECT_FALSE(DecodePicture(Encode("bmp", 8, 8)));
}

}  // namespace
}  // namespace engine
