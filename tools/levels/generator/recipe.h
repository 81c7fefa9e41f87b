#pragma once

#include <vector>

#include "data/levels/section_type.h"
#include "tools/levels/generator/dice.h"
#include "tools/levels/generator/mechanic.h"

// What each generated level is made of: the game's difficulty curve lives in recipe.cpp.
namespace tools {

struct Recipe {
  struct Room {
    Mechanic theme = Mechanic::Plain;
    int minGrade = 1;
    int maxGrade = 1;
    bool star = false;
  };

  std::vector<Room> rooms;  // in the order the player meets them
  Mechanics allowed;
  int bendGrade = 1;
  int extrasPercent = 0;  // how often a piece shows each kind of its optional tiles
  int springBendPercent = 0;
  int width = game::kSectionWidth;
  int minRows = 0;    // sections only
  int lavaSpeed = 0;  // stages only
};

// The generated part of a section kind. The sections below `first` are drawn by hand.
struct SectionBatch {
  game::SectionType kind;
  int first;
  int count;
};

inline constexpr int kFirstGeneratedStage = 2;  // after the two tutorial stages
inline constexpr int kStageCount = 150;

std::vector<SectionBatch> SectionBatches();
Recipe SectionRecipe(game::SectionType kind, int index, Dice& dice);
Recipe StageRecipe(int index, Dice& dice);

}  // namespace tools
