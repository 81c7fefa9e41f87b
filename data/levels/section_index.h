#pragma once

#include "data/levels/section_type.h"

namespace game {

// Names one section of the library and how to use it.
struct SectionIndex {
  SectionIndex(int t, int i) : type(t), index(i) {}
  SectionIndex(SectionType t, int i) : SectionIndex(static_cast<int>(t), i) {}

  int type;   // a SectionType
  int index;  // position in that kind's list
  bool removeEnemies = false;
  bool inverted = false;
  bool addBonusHall = false;
};

}  // namespace game
