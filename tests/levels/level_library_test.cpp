/*
 * Follows level data from its sources to the game: binary records through ReadSections and
 * ReadStages, Tiled exports through the two export parsers, and both through LevelLibrary. The
 * plain tests feed the parsers directly. The fixture's tests write files into a temporary folder,
 * load them through Resources and look at the library's contents and at the errors logged
 * meanwhile. Files have to be written before the load that should see them.
 */
#include "data/levels/level_library.h"

#include <gmock/gmock.h>

#include <fstream>

#include "data/levels/tiled_export.h"
#include "engine/core/log.h"
#include "engine/core/startup_error.h"
#include "engine/services/resources.h"
#include "tests/support/temp_dir.h"

namespace game {
namespace {

using enum LevelTileType;
using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A map whose tiles all hold `gid`.
std::string Export(int width, int height, int gid) {
  std::string xml =
      "<map><layer width='" + std::to_string(width) + "' height='" + std::to_string(height) + "'><data>";
  for (int i = 0; i < width * height; ++i) xml += "<tile gid='" + std::to_string(gid) + "'/>";
  return xml + "</data></layer></map>";
}

TEST(LevelFiles, EveryTruncationKeepsTheWholeRecordsAndReportsTheCutOne) {
  // Two records: kind 1 with a count of 2 and two tiles, then kind 14 with a count of 1 and one
  // tile. Whole records therefore end at 4 and 7 bytes, and a cut anywhere else but at 0 is an
  // error.
  const Bytes sections = {1, 2, 3, 31, 14, 1, 8};
  for (std::size_t size = 0; size <= sections.size(); ++size) {
    const SectionsFile file = ReadSections(Bytes(sections.begin(), sections.begin() + size));
    EXPECT_EQ(file.sections[1].size(), size >= 4) << size;
    EXPECT_EQ(file.sections[14].size(), size == 7) << size;
    EXPECT_EQ(file.errors.empty(), size == 0 || size == 4 || size == 7) << size;
  }
  // A stage record is lava speed, width, height, then width times height tiles. Both here take 3 +
  // 2 = 5 bytes, hence the division and the remainder below.
  const Bytes stages = {19, 2, 1, 1, 2, 0, 1, 2, 3, 4};
  for (std::size_t size = 0; size <= stages.size(); ++size) {
    const StagesFile file = ReadStages(Bytes(stages.begin(), stages.begin() + size));
    EXPECT_EQ(file.stages.size(), size / 5) << size;
    EXPECT_EQ(file.errors.empty(), size % 5 == 0) << size;
  }
  EXPECT_THAT(ReadStages(stages).stages,
              ElementsAre(StageInfo(2, 1, {Enter, Exit}, 19), StageInfo(1, 2, {Wall, Star}, 0)));
  EXPECT_EQ(WriteStages(ReadStages(stages).stages), stages);
  EXPECT_EQ(WriteSections(ReadSections(sections).sections), sections);
}

TEST(LevelFiles, SectionsAfterTheThousandthAreNotRead) {
  // Each pair of zeros is a record of kind 0 with no tiles, so 1001 records go in.
  EXPECT_EQ(ReadSections(Bytes(2 * 1001, 0)).sections[0].size(), 1000u);
}

TEST(TiledExport, PutsTheTopRowLastAndReadsWhatTiledWrites) {
  const StageInfo stage = ParseStageExport(R"(<?xml version="1.0"?>
    <map><tileset firstgid="1" source="tiles.tsx"/>
      <layer width="2" height="2">
        <properties><property name="note" value="7"/><property name="lavaSpeed" type="int" value="19"/></properties>
        <data><tile gid="2"/><tile/><tile gid="1"/><tile gid="2147483651"/></data>
      </layer>
      <layer width="1" height="1"><data><tile gid="8"/></data></layer>
    </map>)");
  // The rows swap places: the lower one, gids 1 and 2147483651, comes first as Enter and Wall, the
  // upper one, gid 2 and an empty tile, last as Exit and None. 2147483651 is 3 with the top bit
  // set, and that bit is dropped. The "note" property and the second layer have no effect.
  EXPECT_EQ(stage, StageInfo(2, 2, {Enter, Wall, Exit, None}, 19));
  EXPECT_EQ(ParseStageExport(Export(1, 1, 3)).lavaSpeed, 0);
}

TEST(TiledExport, RejectsWhatALevelFileCannotHold) {
  // Sizes must fit the file's single bytes. 13 x 20 is 260 tiles, more than a count byte holds,
  // while 13 x 19 is the 247 accepted below. A width of 269 is 256 + 13 and would pass for 13 if
  // it were cut to a byte before the check.
  const std::pair<std::string, std::string> cases[] = {
      {Export(12, 2, 3), "12 tiles wide"},
      {Export(13, 20, 3), "20 rows high"},
      {Export(269, 1, 3), "width is 269"},
      {Export(13, 0, 3), "height is 0"},
      {"<map><layer width='13' height='1'><data><tile/></data></layer></map>", "holds 1 tiles"},
      {"<map><layer width='13' height='1'><data encoding='csv'>3</data></layer></map>", "not XML"},
      {"<map/>", "no tile layer"},
      {"<map><layer", "malformed XML"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { ParseSectionExport(entry.first); },
                ThrowsMessage<ExportError>(HasSubstr(entry.second)));
  }
  EXPECT_EQ(ParseSectionExport(Export(13, 19, 3)).size(), 247u);
}

class LevelLibraryTest : public testing::Test {
 protected:
  LevelLibraryTest() { engine::OnLog().Subscribe(this, &LevelLibraryTest::Logged); }
  // The log's event holds a pointer to this fixture, so it has to let go before the members are
  // destroyed.
  ~LevelLibraryTest() override { engine::OnLog().Unsubscribe(this, &LevelLibraryTest::Logged); }

  void Logged(engine::LogLevel level, std::string_view text) {
    if (level == engine::LogLevel::Error) errors_.emplace_back(text);
  }
  void Write(const std::string& name, const std::string& content) {
    std::filesystem::create_directories((folder_.path() / name).parent_path());
    // Binary mode keeps a byte of 10 from being rewritten on Windows. The callers' braced lists of
    // bytes make strings that may hold zeros, and the unnamed stream closes the file before Write
    // returns.
    std::ofstream(folder_.path() / name, std::ios::binary) << content;
  }
  // The first tile of each section of the kind.
  Tiles Order(SectionType kind) const {
    Tiles order;
    for (int i = 0; i < library_.SectionsCountOfType(kind); ++i)
      order.push_back(library_.SectionInfo({kind, i})[0]);
    return order;
  }

  // Must stay above resources_, which is built from its path.
  test::TempDir folder_;
  engine::Resources resources_{folder_.path()};
  LevelLibrary library_;
  std::vector<std::string> errors_;
};

TEST_F(LevelLibraryTest, AUsedSectionGoesLastAndItsTilesStayWhereTheyAre) {
  Write("Maps/sections.bytes", {1, 1, 1, 1, 1, 2, 1, 1, 3, 1, 1, 4});
  library_.LoadSections(resources_);
  const TilesView queued = library_.SectionInfo({SectionType::Easy, 0});

  library_.MoveSectionOfTypeBack(SectionType::Easy, 0);
  EXPECT_THAT(Order(SectionType::Easy), ElementsAre(Exit, Wall, Star, Enter));
  library_.MoveSectionOfTypeBack(SectionType::Easy, 3);
  // The section has gone from first to last, yet its tiles lie at the same address, so a view
  // taken before the reordering stays good.
  EXPECT_EQ(library_.SectionInfo({SectionType::Easy, 3}).data(), queued.data());

  library_.LoadSections(resources_);
  // Loading again brings back the file's order and replaces the sections instead of adding four
  // more.
  EXPECT_THAT(Order(SectionType::Easy), ElementsAre(Enter, Exit, Wall, Star));
}

TEST_F(LevelLibraryTest, DamagedRecordsAreLoggedAndLeftOut) {
  Write("Maps/sections.bytes", {15, 1, 8, 1, 1, 3});
  // The second record claims 9 x 9 = 81 tiles and has one. In the sections file above, the unknown
  // kind 15 costs its own record alone: its tile is skipped and the Wall after it is still read.
  Write("Maps/stages.bytes", {5, 1, 1, 3, 5, 9, 9, 3});
  library_.LoadGameStagesAndSections(resources_);
  EXPECT_THAT(Order(SectionType::Easy), ElementsAre(Wall));
  EXPECT_EQ(library_.stagesCount(), 1);
  EXPECT_THAT(errors_, ElementsAre(HasSubstr("sections.bytes is damaged: record 0 has the unknown kind 15"),
                                   HasSubstr("stages.bytes is damaged: record 1 is cut short")));
}

TEST_F(LevelLibraryTest, TileCodesNoLevelUsesAreReportedWithTheirRecordAndKeepTheStageNumbers) {
  // 11 and 200 are codes of no tile; 31 (a dot) with its top bit flipped is 159.
  Write("Maps/sections.bytes", {1, 1, 3, 1, 2, 31, 11, 1, 1, 8});
  Write("Maps/stages.bytes", {0, 1, 1, 3, 0, 2, 1, char(200), char(159), 0, 1, 1, 2});
  library_.LoadGameStagesAndSections(resources_);
  EXPECT_THAT(Order(SectionType::Easy), ElementsAre(Wall, Dot, Spikes));
  ASSERT_EQ(library_.stagesCount(), 3);
  // The stage with unknown codes keeps its place; were it left out, this one would move up to
  // number 1.
  EXPECT_EQ(library_.StageInfo(2), StageInfo(1, 1, {Exit}, 0));
  EXPECT_THAT(errors_,
              ElementsAre(HasSubstr("sections.bytes is damaged: record 1 has the unknown tile code 11 at tile 1 "
                                    "(1 unknown in all)"),
                          HasSubstr("stages.bytes is damaged: record 1 has the unknown tile code 200 at tile 0 "
                                    "(2 unknown in all)")));
}

TEST(LevelFiles, TheShippedLevelsHoldOnlyKnownTiles) {
  const engine::Resources shipped{engine::Resources::DefaultRoot()};
  const auto sections = shipped.Bytes("Maps/sections.bytes");
  const auto stages = shipped.Bytes("Maps/stages.bytes");
  ASSERT_TRUE(sections && stages);
  EXPECT_THAT(ReadSections(*sections).errors, testing::IsEmpty());
  EXPECT_THAT(ReadStages(*stages).errors, testing::IsEmpty());
}

TEST_F(LevelLibraryTest, MissingFilesAreRebuiltFromTheExportsUpToTheFirstGap) {
  Write("Sections_tmp/1_1.tmx", Export(13, 1, 3));
  Write("Sections_tmp/1_2.tmx", Export(13, 1, 8));
  Write("Sections_tmp/1_4.tmx", Export(13, 1, 7));
  Write("Stages_tmp/0.tmx", Export(20, 30, 31));
  library_.LoadGameStagesAndSections(resources_);
  // The missing 1_3 ends the search, so the Ice of 1_4 is left out.
  EXPECT_THAT(Order(SectionType::Easy), ElementsAre(Wall, Spikes));

  std::filesystem::remove_all(folder_.path() / "Stages_tmp");
  // With the exports gone, a fresh library can get the stage from nowhere but the
  // Maps/stages.bytes that the first load wrote.
  LevelLibrary nextLaunch;
  nextLaunch.LoadStages(resources_);
  EXPECT_EQ(nextLaunch.StageInfo(0), StageInfo(20, 30, Tiles(600, Dot), 0));
}

TEST_F(LevelLibraryTest, AMissingFileThatCannotBeRebuiltStopsTheStartAndLeavesNoFile) {
  EXPECT_THAT([&] { library_.LoadStages(resources_); },
              ThrowsMessage<engine::StartupError>(HasSubstr("Maps/stages.bytes is missing")));
  Write("Sections_tmp/2_0.tmx", Export(12, 1, 3));
  EXPECT_THAT(
      [&] { library_.LoadSections(resources_); },
      ThrowsMessage<engine::StartupError>(HasSubstr("Sections_tmp/2_0: the section is 12 tiles wide")));
  // A file left by a failed rebuild would be found at the next start and loaded in place of a new
  // rebuild.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "Maps"));
}

TEST_F(LevelLibraryTest, TestLevelsFromTheDataFolderAreAppended) {
  // Having no test levels is no error: the call returns false and does not throw.
  EXPECT_FALSE(library_.LoadIosTestStages(folder_.path()));
  Write("Stages/1.xml", Export(2, 2, 3));
  Write("Sections/3_0.xml", Export(13, 1, 7));
  EXPECT_TRUE(library_.LoadIosTestStages(folder_.path()));
  EXPECT_TRUE(library_.LoadIosTestSections(folder_.path()));
  EXPECT_EQ(library_.stagesCount(), 1);
  EXPECT_THAT(Order(SectionType::Bats), ElementsAre(Ice));
}

}  // namespace
}  // namespace game
