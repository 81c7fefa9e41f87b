/*
 * Decides what goes into each level: the themes, grades and order of its rooms, plus the odds and
 * limits that the layout works to. For a stage, StageRecipe collects the mechanics known by then,
 * StageThemes picks among them and StageRooms spreads the picks over the rooms. Sections instead
 * vary a few fixed patterns by their index. Chance comes from the caller's dice, so the number and
 * order of draws is part of the result.
 */
#include "tools/levels/generator/recipe.h"

#include <algorithm>

#include "tools/levels/checker/stage_rules.h"

namespace tools {
namespace {

using enum Mechanic;
using game::SectionType;

constexpr int kMaxGrade = 3;

// The stage index that brings each mechanic in. It has that stage and the next two to itself.
struct Lesson {
  int stage;
  Mechanic mechanic;
};
constexpr Lesson kLessons[] = {
    {1, Spikes},       {4, Ice},         {7, Springboards}, {11, Portals},   {15, Bats},
    {20, Cannons},     {26, Fish},       {32, TimerWalls},  {39, Platforms}, {46, Rotors},
    {54, PopUpSpikes}, {62, LightBalls}, {71, Monkeys},     {80, Snakes},
};
constexpr int kLessonStages = 3;
// A mechanic's hardest pieces wait until it is this many stages old.
constexpr int kStagesToMaster = 12;

// A value that goes evenly from the first generated stage to the last.
struct Curve {
  int first;
  int last;

  // Multiplies before dividing, as integer division drops the fraction. For kRoomCount, stage 75
  // gives 6 + 14 * 73 / 147 = 12, and the last stage, 149, gives exactly 20.
  int At(int stage) const {
    return first + (last - first) * (stage - kFirstGeneratedStage) / (kStageCount - 1 - kFirstGeneratedStage);
  }
};
constexpr Curve kRoomCount{6, 20};
constexpr Curve kLavaSpeed{5, 20};
constexpr Curve kPlainPercent{40, 15};
constexpr Curve kExtrasPercent{25, 70};
constexpr Curve kThemeCount{2, 5};
const std::vector<int> kStageWidths{15, 19, 23, 27};

// Rooms that make the player wait long or that use up numbered tiles come at most this often, spread out.
constexpr int kRationedRooms = 4;

bool IsRationed(Mechanic mechanic) {
  return mechanic == Rotors || mechanic == Portals || mechanic >= LightBalls;
}

// Negative for a mechanic still to come. Plain has no lesson and counts as known from stage 0.
int AgeAt(int stage, Mechanic mechanic) {
  for (const Lesson& lesson : kLessons) {
    if (lesson.mechanic == mechanic) return stage - lesson.stage;
  }
  return stage;
}

// During a lesson the new mechanic comes alone, then with one old friend. Otherwise the known ones take
// turns.
std::vector<Mechanic> StageThemes(int stage, const Mechanics& known, Dice& dice) {
  // Plain sorts first in the set and is left out here, and the back of the pool is the newest
  // mechanic. The set must therefore hold at least one besides Plain.
  const std::vector<Mechanic> pool(std::next(known.begin()), known.end());
  const int age = AgeAt(stage, pool.back());
  const bool isLesson = age < kLessonStages;
  std::vector<Mechanic> themes{isLesson ? pool.back() : pool[stage % pool.size()]};
  // Stage 12 has Portals alone and stage 13 adds one more. Stage 14 is past the lesson and starts
  // from pool[14 % 4], Springboards.
  const std::size_t count = isLesson ? 1 + (age == kLessonStages - 1) : kThemeCount.At(stage);
  // The cap by pool size lets the loop end: stage 3 asks for two themes but knows only Spikes.
  while (themes.size() < std::min(count, pool.size())) {
    const Mechanic theme = dice.OneOf(pool);
    if (std::count(themes.begin(), themes.end(), theme) == 0) themes.push_back(theme);
  }
  return themes;
}

// A stage's first half is gentler than its second.
Recipe::Room StageRoom(int stage, Mechanic theme, bool late) {
  const int age = AgeAt(stage, theme);
  if (age == 0) return {theme, 1, 1};
  if (age < kStagesToMaster) return {theme, 1, late || age > 1 ? 2 : 1};
  // Spikes at stage 20 are 19 stages old: early rooms take grades 1 to 2, late ones 2 to 3. Past
  // stage 75 early rooms reach 3 as well.
  return {theme, late ? 2 : 1, late || stage > kStageCount / 2 ? kMaxGrade : 2};
}

std::vector<Recipe::Room> StageRooms(int stage, const std::vector<Mechanic>& themes, Dice& dice) {
  const int count = kRoomCount.At(stage) + dice.Between(0, 1);
  std::vector<Recipe::Room> rooms;
  for (int place = 0, turn = 0; place < count; ++place) {
    // The check for the first place must come first, as rooms is still empty then.
    const bool restsHere =
        place == 0 || (rooms.back().theme != Plain && dice.Chance(kPlainPercent.At(stage)));
    Mechanic theme = restsHere ? Plain : themes[turn++ % themes.size()];
    // With 12 rooms this looks back over 3, so any four in a row hold a rationed theme at most
    // once. Near the start it looks back only as far as there are rooms.
    const auto recent = rooms.end() - std::min(place, count / kRationedRooms);
    if (IsRationed(theme) &&
        std::any_of(recent, rooms.end(), [theme](auto room) { return room.theme == theme; })) {
      // Rationed themes begin with Portals at stage 11, by which time these four are all known.
      theme = dice.OneOf<Mechanic>({Plain, Spikes, Ice, Springboards});
    }
    rooms.push_back(StageRoom(stage, theme, place >= count / 2));
  }
  for (int star = 0; star < kStarsPerStage; ++star) {
    // Each star has its own stretch of the rooms, so two never share one. This needs at least as
    // many rooms as stars.
    rooms[dice.Between(count * star / kStarsPerStage, count * (star + 1) / kStarsPerStage - 1)].star = true;
  }
  return rooms;
}

Recipe ThemedSection(Mechanic theme, const Mechanics& allowed, int index, Dice& dice) {
  Recipe recipe{.rooms = {{theme, 1, 2}}, .allowed = allowed};
  recipe.allowed.insert({Plain, theme});
  // One room of the higher grade, two gentle ones, or one of each with a plain one.
  if (index % 3 == 0) recipe.rooms[0].minGrade = 2;
  if (index % 3 == 1) recipe.rooms.push_back({theme, 1, 2});
  if (index % 3 == 2) recipe.rooms.insert(recipe.rooms.begin() + dice.Between(0, 1), {Plain, 1, 2});
  recipe.extrasPercent = 40;
  recipe.minRows = 13;
  return recipe;
}

Recipe HardSection(int index, Dice& dice) {
  const std::vector<Mechanic> themes{Spikes, Bats, Cannons, Fish, PopUpSpikes, TimerWalls, Rotors};
  const Mechanic theme = themes[index % themes.size()];
  Recipe recipe{.rooms = {{theme, 2, kMaxGrade}}, .allowed = {themes.begin(), themes.end()}};
  recipe.allowed.insert({Plain, Ice, Springboards});
  // Even indices get one room of the top grade, odd ones two rooms. Rotors, at indices 6, 13 and
  // so on, stay alone and may be of grade 2.
  if (index % 2 == 0 || theme == Rotors) {
    recipe.rooms[0].minGrade = theme == Rotors ? 2 : kMaxGrade;
  } else {
    recipe.rooms.push_back({dice.OneOf<Mechanic>({Spikes, Bats, Cannons, Fish, PopUpSpikes}), 1, kMaxGrade});
  }
  recipe.bendGrade = kMaxGrade;
  recipe.extrasPercent = 80;
  recipe.minRows = 14;
  return recipe;
}

}  // namespace

std::vector<SectionBatch> SectionBatches() {
  return {
      {SectionType::Easy, 0, 48},      {SectionType::Spikes, 0, 24},     {SectionType::Bats, 0, 24},
      {SectionType::Cannons, 0, 24},   {SectionType::Fishes, 0, 24},     {SectionType::Platforms, 0, 15},
      {SectionType::Tramplins, 0, 18}, {SectionType::Hard, 0, 42},       {SectionType::Portals, 0, 15},
      {SectionType::Snake, 0, 12},     {SectionType::BonusPipes, 2, 12},
  };
}

Recipe SectionRecipe(SectionType kind, int index, Dice& dice) {
  switch (kind) {
    case SectionType::Spikes: {
      Recipe recipe = ThemedSection(Spikes, {Ice}, index, dice);
      recipe.bendGrade = 2;
      recipe.extrasPercent = 70;
      return recipe;
    }
    case SectionType::Bats:
      return ThemedSection(Bats, {Ice}, index, dice);
    case SectionType::Cannons:
      return ThemedSection(Cannons, {Ice}, index, dice);
    case SectionType::Fishes:
      return ThemedSection(Fish, {Ice}, index, dice);
    case SectionType::Platforms:
      return ThemedSection(Platforms, {Ice}, index, dice);
    case SectionType::Portals:
      return ThemedSection(Portals, {Ice, Springboards}, index, dice);
    case SectionType::Tramplins: {
      Recipe recipe = ThemedSection(Springboards, {Ice}, index, dice);
      recipe.springBendPercent = 60;
      return recipe;
    }
    case SectionType::BonusPipes:
      return {.rooms = {{Springboards, 1, 2}, {Springboards, 1, 2}},
              .allowed = {Plain, Springboards},
              .springBendPercent = 80,
              .minRows = 17};
    case SectionType::Snake:
      return {.rooms = {{Plain, 1, 2}, {Plain, 1, 2}}, .allowed = {Plain}, .minRows = 16};
    case SectionType::Hard:
      return HardSection(index, dice);
    default:
      // Serves Easy and any kind without a case of its own. Ice comes at indices 5, 11 and so on;
      // these leave 2 when divided by 3, so a plain room goes with it.
      return ThemedSection(index % 6 == 5 ? Ice : Plain, {Ice}, index, dice);
  }
}

Recipe StageRecipe(int index, Dice& dice) {
  Recipe recipe{.rooms = {}, .allowed = {Plain}};
  for (const Lesson& lesson : kLessons) {
    if (lesson.stage <= index) recipe.allowed.insert(lesson.mechanic);
  }
  const std::vector<Mechanic> themes = StageThemes(index, recipe.allowed, dice);
  const bool isFirstLesson = AgeAt(index, themes[0]) == 0;
  recipe.rooms = StageRooms(index, themes, dice);
  // Grade 1 up to stage 11, 2 from stage 12 and 3 from stage 76, except that a stage introducing a
  // mechanic stays at 1.
  recipe.bendGrade = isFirstLesson ? 1 : 1 + (index >= kStagesToMaster) + (index > kStageCount / 2);
  recipe.extrasPercent = isFirstLesson ? 0 : kExtrasPercent.At(index);
  if (std::count(themes.begin(), themes.end(), Springboards)) recipe.springBendPercent = 40;
  recipe.width = dice.OneOf(kStageWidths);
  recipe.lavaSpeed = kLavaSpeed.At(index);
  return recipe;
}

}  // namespace tools
