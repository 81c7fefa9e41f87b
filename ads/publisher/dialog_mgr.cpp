/*
 * Shows a toast by activating the dialog object, and lets Update hide it again after
 * kToastSeconds.
 */
#include "ads/publisher/dialog_mgr.h"

#include "engine/core/scene.h"

namespace game {
namespace {

constexpr float kToastSeconds = 3;

}  // namespace

void DialogMgr::ShowDialog(std::string_view text) {
  dialog->SetActive(true);
  info->setText(text);
}

void DialogMgr::Start() {
  if (_Instance) return;
  _Instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void DialogMgr::Update() {
  if (!dialog->activeSelf()) return;
  waiteTime_ += engine::Service<engine::Time>().unscaledDeltaTime();
  if (waiteTime_ < kToastSeconds) return;
  // Back to zero as the toast goes, so the next one gets its full time.
  waiteTime_ = 0;
  dialog->SetActive(false);
}

}  // namespace game
