#pragma once

#include <stdexcept>
#include <string_view>

#include "data/levels/stage_info.h"

// Maps saved by the Tiled editor in its XML layer format, where each tile's gid is its tile code.
namespace game {

// An export cannot become a level. The message says why, for the level designer.
class ExportError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Both read the map's first layer and throw ExportError when it is malformed or does not fit a level file.
StageInfo ParseStageExport(std::string_view xml);
Tiles ParseSectionExport(std::string_view xml);

}  // namespace game
