/*
 * Draws small levels as rows of characters and compares the faults the checkers report with the
 * words each table row expects. A drawing goes through ReadSketch into a grid, the grid through
 * CheckRun, CheckStage or CheckSection, and the result into ExpectFault, which tells a level that
 * must pass from one that must be refused. Several rows come in pairs that differ by a few tiles,
 * one sound and one faulty, to pin down where a rule begins.
 */
#include <gmock/gmock.h>

#include "tools/levels/checker/section_rules.h"
#include "tools/levels/checker/stage_rules.h"
#include "tools/levels/common/sketch.h"

namespace tools {
namespace {

using game::SectionType;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// The fault's words; empty for a level that must pass.
void ExpectFault(const Faults& faults, const std::string& fault) {
  // HasSubstr with an empty string matches every line, so without this branch an empty fault would
  // demand at least one fault instead of none.
  if (fault.empty()) {
    EXPECT_THAT(faults.lines(), IsEmpty());
  } else {
    // One matching line is enough: a row proves that its fault is found, not that the level breaks
    // no other rule.
    EXPECT_THAT(faults.lines(), Contains(HasSubstr(fault)));
  }
}

struct RunCase {
  std::string name;
  std::string fault;
  // Top row first. Faults name a place as column, row, both counted from 0: the * of "star off
  // every line" is at 2, 1.
  Sketch sketch;
  int lavaSpeed = 0;
};

// clang-format off
const RunCase kRunCases[] = {
    {"no exit", "there is no Exit", {"#####", "#S..#", "#####"}},
    {"start in mid-air", "Enter needs a wall below it", {"####", "#SE#", "#.##", "####"}},
    {"the dash passes the turning", "the way out cannot be reached from the start at 1, 2",
     {"#####", "##E##", "#S..#", "#####"}},
    {"spikes stop nobody alive", "the way out cannot be reached", {"#####", "##E##", "#S.X#", "#####"}},
    {"ice stops nobody", "", {"######", "#SIIE#", "######"}},
    {"star off every line", "a star cannot be reached at 2, 1", {"#####", "##*##", "#S.E#", "#####"}},
    {"hole in the wall", "can dash out of the map at 1, 0", {"#.##", "#SE#", "####"}},
    {"one-way room", "can get trapped",
     {"######", "#...##", "##.###", "##S.E#", "######"}},
    {"two branches, an exit each", "no single run takes every dot", {"#########", "#Eo.S.oE#", "#########"}},

    {"springboard turns the dash", "", {"#####", "###E#", "#S.J#", "#####"}},
    {"springboard the wrong way round", "a dash ends on a springboard", {"#####", "###E#", "#S.7#", "#####"}},
    {"springboard loop", "a dash never ends",
     {"######", "#r.7##", "#.#.##", "#L.J##", "###.##", "###SE#", "######"}},
    {"portal keeps the heading", "", {"#########", "#S.1#1.E#", "#########"}},
    {"unpaired portal", "a portal needs exactly one partner", {"######", "#S1.E#", "######"}},
    {"portal into a wall", "no free floor", {"########", "#S.1#E1#", "########"}},

    {"timer wall as a stop on the way back", "", {"########", "####E###", "#S.T...#", "########"}},
    {"timer wall not yet passed is no stop", "the way out cannot be reached",
     {"######", "##E###", "#S.TX#", "######"}},
    {"ferry", "", {"#######", "#==...#", "#.....#", "#.##.##", "#S##E##", "#######"}},
    {"no getting off in mid-ride", "the way out cannot be reached",
     {"#######", "#==...#", "#.....#", "#.#.###", "#S#E###", "#######"}},
    {"rotor carries round a corner", "",
     {"#######", "#.....#", "#.....#", "E.#@#.#", "#.....#", "#.....#", "#.#.###", "#.S.###", "#######"}},
    {"jump off a turning rotor strands", "can get trapped",
     {"#######", "#.....#", "#.....#", "E.#@#.#", "#.....#", "#.....#", "###S###", "#######"}},
    {"rotor touching the wall", "no room to turn", {"#####", "#.@.#", "#S.E#", "#####"}},

    {"bat across the way", "", {"#####", "##E##", "#b..#", "##S##", "#####"}},
    {"bat along the way", "the way out cannot be reached", {"######", "####E#", "#.b..#", "#S####", "######"}},
    {"bats that take turns leave no gap", "the way out cannot be reached",
     {"######", "#E####", "#b...#", "#...d#", "#S####", "######"}},
    {"dot in a bat's lane", "something lies in a bat's lane", {"#####", "##E##", "#bo.#", "##S##", "#####"}},
    {"start in the line of fire", "in danger before the first swipe", {"######", "#>S.E#", "######"}},
    {"dash into a fish", "runs into a fish", {"#######", "#F..SE#", "#######"}},
    {"light ball behind a wall", "bursts before it reaches", {"#######", "#O#S!E#", "#######"}},
    {"chase up steps too small to gain on", "cannot shake off the light ball",
     {"########", "######E#", "#####..#", "####..##", "#OS!.###", "########"}},
    {"snake without an exit", "snake 1 needs", {"######", "#[S?E#", "######"}},

    {"slow lava", "", {"#######", "#....E#", "#S#####", "#######"}, 30},
    {"fast lava", "the lava is too fast", {"#######", "#....E#", "#S#####", "#######"}, 200},
};
// clang-format on

TEST(StageRules, KnowHowThePlayerAndTheLevelMove) {
  // A dash runs on until something stops it. In "the dash passes the turning" the player slides
  // right from 1, 2 past column 2, where the exit lies overhead, and stops at 3, 2. In "one-way
  // room" a dash up ends at 2, 1; after a swipe to the side the player flies between columns 1 and
  // 3 and cannot stop at 2 to go back down.
  for (const RunCase& entry : kRunCases) {
    SCOPED_TRACE(entry.name);
    // The order of moves counts too. In "timer wall as a stop on the way back" the dash right
    // crosses T at 3 and ends at 6; the dash back stops at 4, beside T and right under the exit.
    // The next row has its exit before T, which does not stop the first dash.
    ExpectFault(CheckRun(ReadSketch(entry.sketch), entry.lavaSpeed), entry.fault);
  }
}

TEST(StageRules, OnlyTheFirstStageMustOpenWithTheTutorialsSwipes) {
  // Solved by right, up, left, down, left: from S at 3, 4 to 5, 4, to 5, 1, to 2, 1, to 2, 2 and
  // into E at 1, 2, with all three stars on the way.
  const Grid spiral = ReadSketch({"#######", "##.*..#", "#E*##.#", "#####*#", "###S..#", "#######"});
  ExpectFault(CheckStage(spiral, 0, 0), "");
  // The mirror image keeps its way out and its three stars, so the opening swipes alone are
  // refused; as stage 1 the same grid passes below.
  ExpectFault(CheckStage(spiral.Mirrored(), 0, 0), "the tutorial's swipes");
  ExpectFault(CheckStage(spiral.Mirrored(), 0, 1), "");
  ExpectFault(CheckStage(ReadSketch({"######", "#S**E#", "######"}), 0, 1), "exactly three stars");
}

// A section is judged by its place as well as its drawing: the sketch with D at 0, 3 is a leak
// under Easy and sound under BonusEnter.
struct SectionCase {
  std::string name;
  std::string fault;
  SectionType kind;
  int index;
  Sketch sketch;
};

const std::string kJoint = "######.######";
const std::string kRock = "#############";
// Columns 5 to 7 are free between the W at 4 and at 8. Teeth at 5, 4 are refused for their wall,
// teeth at 7, 0 for lying in the first row, at the seam.
const std::string kLane = "####W...W####";

// clang-format off
const SectionCase kSectionCases[] = {
    {"sound", "", SectionType::Easy, 0, {kJoint, "######.$.####", "########.####", "######...####", kJoint}},
    {"12 wide", "13 tiles wide", SectionType::Easy, 0, {"######$#####"}},
    {"20 rows", "at most 19 rows", SectionType::Easy, 0, Sketch(20, "######$######")},
    {"top off the middle", "middle column only at 6, 0", SectionType::Easy, 0,
     {"########.####", "######.$.####", kJoint}},
    {"top not connected", "the way out cannot be reached", SectionType::Easy, 0,
     {kJoint, kRock, "######$######", kJoint}},
    {"leak for who comes back down", "can dash out of the map at 12, 1", SectionType::Easy, 0,
     {kJoint, "####.$L......", "####.########", "####...######", kJoint}},
    {"no coin", "there is no coin", SectionType::Easy, 0, {kJoint}},
    {"bat on the way in", "in danger before the first swipe", SectionType::Bats, 0,
     {"######$######", "####b....####", kJoint}},
    {"bullets into the next section", "flies out of the map", SectionType::Cannons, 0,
     {kJoint, "######$######", "######^######"}},
    {"spikes turned to walls open a trap", "without enemies: the player can get trapped", SectionType::Spikes, 0,
     {kJoint, "#...##.$.####", "##.#####.####", "#X.......####", kJoint}},
    {"door in another kind", "can dash out of the map", SectionType::Easy, 0,
     {kJoint, "######.$.####", "########.####", "D........####", kJoint}},
    {"door", "", SectionType::BonusEnter, 0, {kJoint, "######.$.####", "########.####", "D........####", kJoint}},
    {"door off the edge", "first or the last column", SectionType::BonusEnter, 0,
     {kJoint, "######.$.####", "########.####", "#D.......####", kJoint}},
    {"snake through thick rock", "a snake would show inside the wall", SectionType::Snake, 0,
     {kJoint, "#......######", "#.#####.....#", "#.#########.#", "#.#########.#", "#.#########.#", "#....$......#", kJoint}},
    {"shaft too low", "7 empty rows", SectionType::Begin, 0, Sketch(6, "#...........#")},
    {"zone exit off the flight", "in column 3 or 9", SectionType::Begin, 1, {"######Z######", kJoint}},
    {"opening that leaves the shaft open", "through a closing brick", SectionType::Begin, 2,
     {kJoint, "#......######", "#...........#", "###.#####.###", "#...........#", "#...........#"}},
    {"teeth on the wrong wall", "teeth against their own wall", SectionType::BonusRun, 3,
     {kLane, kLane, kLane, kLane, "####W}..W####", kLane, kLane, kLane, kLane}},
    {"teeth at the seam", "no time to dodge", SectionType::BonusRun, 3, {"####W..}W####", kLane, kLane, kLane, kLane}},
    {"gap in the glide's exits", "zone exits must fill", SectionType::BonusRun, 1, {kJoint, "#####ZZ.#####", kLane}},
    {"pipes entry off the hall's row", "through a closing brick", SectionType::BonusPipes, 0,
     {kJoint, "C......######", kRock, kRock, kRock}},
};
// clang-format on

TEST(SectionRules, KnowWhatEachPlaceInTheLibraryNeeds) {
  for (const SectionCase& entry : kSectionCases) {
    SCOPED_TRACE(entry.name);
    // In "spikes turned to walls open a trap" the X at 1, 3 kills whoever dashes left along row 3.
    // Taken as a wall it stops that dash at 2, 3, which opens the way up to 2, 1, and a swipe to
    // the side there leaves the player between columns 1 and 3 for good.
    ExpectFault(CheckSection(ReadSketch(entry.sketch), entry.kind, entry.index), entry.fault);
  }
}

}  // namespace
}  // namespace tools
