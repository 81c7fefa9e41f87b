/*
 * Takes level data from text to the form the game loads and checks what comes out. A sketch is
 * written as a map and rebuilt into numbers, the shipped library is loaded and measured, and
 * generator pieces are carved onto a canvas and put through the checker. The tests share no state,
 * so each can run alone.
 */
#include <gmock/gmock.h>

#include "data/levels/level_library.h"
#include "data/levels/level_rebuild.h"
#include "engine/services/resources.h"
#include "tools/levels/checker/stage_rules.h"
#include "tools/levels/common/tiled_writer.h"
#include "tools/levels/generator/level_generator.h"

namespace tools {
namespace {

using game::SectionType;

TEST(LevelPipeline, AWrittenMapCompilesToItsTilesBottomRowFirst) {
  const std::string map = WriteTiledMap(ReadSketch({"#E.", "#S*"}), 19);
  const game::ExportLoader load = [&](const std::string& name) {
    return name == "Stages_tmp/0" ? std::optional(map) : std::nullopt;
  };
  // The loader knows a single name, so the result is one stage: 19 as passed in, width 3, height
  // 2, then the bottom row #S* as 3, 1, 4 and the top row #E. as 3, 2, 0.
  EXPECT_THAT(game::RebuildStages(load), testing::ElementsAre(19, 3, 2, 3, 1, 4, 3, 2, 0));
}

TEST(LevelPipeline, TheBuildShipsAStoryWhoseLavaNeverSlowsAndEveryKindOfSection) {
  game::LevelLibrary library;
  library.LoadGameStagesAndSections(engine::Resources());
  ASSERT_GE(library.stagesCount(), 150);
  for (int index = 1; index < library.stagesCount(); ++index) {
    EXPECT_GE(library.StageInfo(index).lavaSpeed, library.StageInfo(index - 1).lavaSpeed) << index;
  }
  for (int kind = 0; kind < game::kSectionTypeCount; ++kind) {
    // Two booleans are compared, so Tutorial must stay below six sections while the other kinds
    // need six or more.
    EXPECT_EQ(library.SectionsCountOfType(kind) >= 6, kind != static_cast<int>(SectionType::Tutorial))
        << kind;
  }
}

TEST(LevelGenerator, TurnedAndMirroredPiecesStillWork) {
  const Sketch twist = {"######N#", "#r..1#.#", "#.####.#", "#.#1..J#", "#A######"};
  for (const char* bend : {"", "#.N", "N.#"}) {
    for (const bool mirrored : {false, true}) {
      Canvas canvas(40, 40, {20, 20});
      Stamp stamp(twist, {});
      if (mirrored) stamp.Mirror();
      ASSERT_TRUE(canvas.Carve({{"#N#", "#S#"}, {}}) && canvas.Carve(Stamp::Corridor(6)));
      ASSERT_TRUE(!*bend || canvas.Carve({{"###", bend, "#A#"}, {}}));
      // Twice, as the second copy needs a portal pair of its own.
      ASSERT_TRUE(canvas.Carve(Stamp::Corridor(1)) && canvas.Carve(stamp) && canvas.Carve(stamp));
      ASSERT_TRUE(canvas.Carve({{"#E#", "#A#"}, {}}));
      EXPECT_THAT(CheckRun(canvas.Cropped(), 0).lines(), testing::IsEmpty()) << bend << mirrored;
    }
  }
}

TEST(LevelGenerator, NamesEveryUnsoundPiece) {
  const std::string text =
      "; a comment\nroom 1 sound\n###N#\n#...#\n#A###\n\n"
      "room 1 overshoot\n##N##\n#...#\n#A###\n\n"
      "room 1 ragged\n#N#\n#.\n#A#\n\n"
      "hall 1 nameless\n#N#\n#A#\n";
  // One exception must name all three bad pieces, so reading goes on after a fault. In overshoot,
  // N is above column 2, but a dash along the row from column 1 slides on to column 3.
  EXPECT_THAT(
      [&] { PieceBook book(text); },
      testing::ThrowsMessage<std::invalid_argument>(testing::AllOf(
          testing::Not(testing::HasSubstr("1 sound")), testing::HasSubstr("overshoot: the way out cannot"),
          testing::HasSubstr("ragged: the row"), testing::HasSubstr("nameless: a piece begins"))));
}

}  // namespace
}  // namespace tools
