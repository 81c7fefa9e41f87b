/*
 * Feeds small text sources to MakeAssets and checks the results by exact pixels or by measured
 * pitch, level and length. Put fills a temporary source folder that already holds a palette, and
 * Make runs the pipeline from there into a second folder. The committed assets are only checked,
 * not written.
 */
#include "tools/assets/pipeline.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <sndfile.hh>

#include "tests/support/temp_dir.h"
#include "tools/assets/picture.h"
#include "tools/assets/source_file.h"
#include "tools/assets/synth.h"

namespace tools {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Packed as red, green, blue, alpha from the top byte down. A palette colour of six digits is
// opaque.
constexpr Rgba kRed = 0xff0000ff;
constexpr Rgba kGlass = 0x10203080;

class PipelineTest : public testing::Test {
 protected:
  PipelineTest() { Put("palette.txt", ". 00000000\nr ff0000  // red\ng 10203080\n"); }

  void Put(const std::string& name, const std::string& text) {
    std::ofstream(sources_.path() / name) << text;
  }
  std::vector<fs::path> Make(AssetRun run = AssetRun::Write) {
    return MakeAssets(sources_.path(), resources_.path(), run);
  }

  // Takes the number of frames as the number of samples, which holds for mono sound only.
  Samples Listen(const std::string& name) {
    SndfileHandle sound((resources_.path() / name).c_str());
    Samples samples(sound.frames());
    sound.read(samples.data(), sound.frames());
    return samples;
  }

  test::TempDir sources_;
  test::TempDir resources_;
};

struct Stretch {
  double hertz = 0;
  double decibels = 0;
};

// Counts upward zero crossings for the pitch, so it suits one clear tone, and takes the mean
// square for the level. The count is whole, so the pitch is uncertain by 1 / (to - from): 1 Hz
// over a second but 5 Hz over 0.2 s, which the callers' tolerances allow for.
Stretch Measure(const Samples& samples, double from, double to) {
  // The tiny start value keeps log10 away from zero in pure silence.
  double rises = 0, energy = 1e-12;
  for (auto i = std::lround(from * kSampleRate); i < std::lround(to * kSampleRate); ++i) {
    rises += i > 0 && samples.at(i - 1) < 0 && samples.at(i) >= 0;
    energy += samples.at(i) * samples.at(i);
  }
  return {rises / (to - from), 10 * std::log10(energy / ((to - from) * kSampleRate))};
}

TEST(CommittedAssets, MatchTheirSources) {
  EXPECT_THAT(MakeAssets(ASSETS_FOLDER "/Source", ASSETS_FOLDER "/Zvrn/Resources", AssetRun::Check),
              IsEmpty())
      << "Run: cmake --build --preset release --target assets";
}

// The frames are "r." over ".r", "gg" over ".." and "rr" over "g.", so the strip's rows are
// "r.ggrr" and ".r..g.".
TEST_F(PipelineTest, FramesOfAllParagraphsFormOneStrip) {
  Put("a.sprite", "// three frames\nr. gg\n// no new paragraph\n.r ..\n\nrr\ng.\n");
  Make();
  EXPECT_EQ(ReadPng(resources_.path() / "a.png"),
            (Picture{6, 2, {kRed, 0, kGlass, kGlass, kRed, kRed, 0, kRed, 0, 0, kGlass, 0}}));
}

TEST_F(PipelineTest, OnlyChangedSourcesAreWrittenAndACheckWritesNothing) {
  Put("a.sprite", "r.");
  Put("b.sound", "voice v saw\nv: C4");
  Put("c.music", "voice v noise\nv: C4 .");
  EXPECT_THAT(Make(), ElementsAre("a.png", "b.wav", "c.ogg"));
  EXPECT_THAT(Make(), IsEmpty());

  Put("a.sprite", ".r");
  Put("c.music", "voice v noise\nv: D4 .");
  EXPECT_THAT(Make(AssetRun::Check), ElementsAre("a.png", "c.ogg"));
  // Listing the same two again shows that the check before it wrote nothing.
  EXPECT_THAT(Make(), ElementsAre("a.png", "c.ogg"));
}

TEST_F(PipelineTest, AnEffectPlaysItsNotesAtItsLoudnessAndEndsInSilence) {
  // The - holds A4 for a second step, until 1 s; the | takes no time and the . rests until 1.5 s.
  // There the next paragraph starts with Bb5, which ends at 2 s.
  Put("a.sound", "step=0.5 loudness=-12\nvoice one sine\nvoice two sine\none: A4 - | .\n\ntwo: Bb5\n");
  Make();
  const Samples samples = Listen("a.wav");
  const double length = static_cast<double>(samples.size()) / kSampleRate;

  EXPECT_NEAR(Measure(samples, 0, 1).hertz, 440, 2);
  EXPECT_NEAR(Measure(samples, 0, 1).decibels, -12, 0.3);
  EXPECT_LT(Measure(samples, 1.1, 1.5).decibels, -80);
  EXPECT_NEAR(Measure(samples, 1.5, 2).hertz, 932, 3);
  EXPECT_NEAR(length, 2.12, 0.02);
  EXPECT_LT(Measure(samples, length - 0.08, length).decibels, -80);
}

TEST_F(PipelineTest, MusicLastsExactlyItsStepsAndRingsOnIntoItsStart) {
  // Four steps make exactly one second. A3 starts at 0.75 s and its release runs past the end, so
  // it is heard in the rests at the start.
  Put("a.music", "step=0.25\nvoice v triangle release=0.4\nv: . . . A3\n");
  Make();
  const Samples samples = Listen("a.ogg");
  ASSERT_EQ(samples.size(), kSampleRate);
  EXPECT_NEAR(Measure(samples, 0, 0.2).hertz, 220, 6);
  EXPECT_NEAR(samples.front(), samples.back(), 0.02);
}

// The loudness case clips because a full-scale saw has a mean square of about -4.8 dB; at -1 dB
// its peak would be about 1.5.
TEST_F(PipelineTest, AFaultySourceIsNamedWithItsLine) {
  const struct {
    std::string file, text, message;
  } cases[] = {
      {"a.sprite", "// nothing", "a.sprite: no pixels"},
      {"a.sprite", "rr\nrx", "a.sprite:2: 'x' is not in the palette"},
      {"a.sprite", "rr\nr", "a.sprite:2: a row of 1 pixels"},
      {"a.sprite", "r r\nr r r", "a.sprite:2: the number of frames"},
      {"a.sprite", "r\nr\n\nr", "a.sprite: the frames differ in height"},
      {"a.sound", "voice v", "a.sound:1: expected: voice"},
      {"a.sound", "voice v flute", "a.sound:1: unknown wave 'flute'"},
      {"a.sound", "voice v saw echo=1", "a.sound:1: echo takes a number from 0 to 0.9"},
      {"a.sound", "step", "a.sound:1: step takes a number"},
      {"a.sound", "tempo=120", "a.sound:1: unknown setting 'tempo'"},
      {"a.sound", "v: C4", "a.sound:1: unknown voice 'v'"},
      {"a.sound", "voice v saw\nv: C4+H4", "a.sound:2: 'H4' is not a note"},
      {"a.sound", "loudness=-1\nvoice v saw\nv: C4", "a.sound: would clip"},
      {"a.music", "voice v saw", "a.music: no notes"},
      {"palette.txt", "r ff00", "palette.txt:1: expected a character"},
      {"palette.txt", "r ff0000\nr 00ff00", "palette.txt:2: 'r' already has a colour"},
  };
  for (const auto& [file, text, message] : cases) {
    Put(file, text);
    EXPECT_THAT([&] { Make(); }, testing::ThrowsMessage<AssetError>(HasSubstr(message)));
    // Removed so that the next case meets only its own fault. The palette cases come last because
    // this deletes the palette too.
    fs::remove(sources_.path() / file);
  }
  EXPECT_TRUE(fs::is_empty(resources_.path()));
}

}  // namespace
}  // namespace tools
