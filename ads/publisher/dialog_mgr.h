#pragma once

#include <string_view>

#include "engine/ui/text.h"

namespace game {

// Short messages over everything else. The first one that starts survives scene loads; a later one stays
// idle.
class DialogMgr : public engine::Component {
 public:
  static inline engine::Handle<DialogMgr> _Instance;

  // Shows for 3 s of real time. A second toast replaces the text but does not start the time over.
  void ShowDialog(std::string_view text);

  engine::Handle<engine::GameObject> dialog;
  engine::Handle<engine::Text> info;

 private:
  void Start() override;
  void Update() override;

  float waiteTime_ = 0;
};

}  // namespace game
