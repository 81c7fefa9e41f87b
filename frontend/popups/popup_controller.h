#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "frontend/tween/easing.h"
#include "frontend/tween/size.h"

namespace game {

// The way every popup comes in and goes out, and the UI input that goes with it.
//
// A popup derives from this class; its template gives the popup root a full-screen `screenMask` (an image
// with an Animator2d, alpha 0), a `backgroundTransform` panel (an Animator2d, at its designed size) and the
// blocks that slide in from the right and from the left (each with an Animator2d, at x = 0), all as
// children of the root, and sets `rightBlocks` and `leftBlocks`. The screen state machine's Show...
// operation switches the input off and instantiates the template; from Start on:
//
//   0     the mask fades to 0.6              0.30  popup sound; the panel grows past its size
//   0.2   the panel shows as a 300 x 2 strip 0.36  the panel settles; the blocks overshoot by 6
//   0.45  input on (then Shown())            0.42  the blocks settle
//
// A close handler calls Close(code): input off, the same steps backwards, and 0.35 s later input on (unless
// ReturnsInput(code) says no), CloseAction(code), and the popup destroys itself. Every button's press-down
// handler is BtnDown. While input is on and no other popup lies above, the back key calls BackKeyPressed,
// which closes with kCloseDefault; a popup that leaves the key alone clears `answersBackKey`, and the key
// then reaches the popup below it.
//
// Input always comes back: a popup destroyed before it has finished coming in or going out switches it on.
// A popup with its own show and hide (credits) overrides ShowRoutine and HideRoutine and keeps the rest.
class PopupController : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static constexpr int kCloseDefault = 0;

  // Seconds from Start, and from Close.
  static constexpr double kShowSeconds = 0.45;
  static constexpr double kHideSeconds = 0.35;

  void BtnDown();
  // Does nothing while the popup is already going.
  void Close(int closeCode = kCloseDefault);

  bool closing() const { return closing_; }
  // The panel's designed size, read at Start.
  Size bgSize() const { return bgSize_; }

  // Set by the template.
  ObjectRef screenMask;
  ObjectRef backgroundTransform;
  std::vector<ObjectRef> rightBlocks;
  std::vector<ObjectRef> leftBlocks;
  bool answersBackKey = true;
  // Cleared by a popup that relies on its Show... operation alone.
  bool switchesInputOffOnOpen = true;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // What the popup does before it comes in, after bgSize is read.
  virtual void Opening() {}
  // The input has come on.
  virtual void Shown() {}
  virtual void BackKeyPressed() { Close(); }
  // At 0.32 s of the hide, when the panel goes.
  virtual void BackgroundHidden() {}
  virtual bool ReturnsInput(int /*closeCode*/) const { return true; }
  // Just before the popup is destroyed.
  virtual void CloseAction(int /*closeCode*/) {}

  virtual engine::Routine ShowRoutine();
  virtual engine::Routine HideRoutine();

  // For routines of derived popups: input on and the debt settled.
  void ReturnInput();
  void FadeMask(float alpha, float seconds);
  // Ends the hide: input on unless ReturnsInput says otherwise, CloseAction, and away.
  void FinishClose();
  void ResizeBackground(Size size, float seconds, Easing easing);
  // The left blocks go to the mirror of rightX.
  void MoveBlocks(float rightX, float seconds, Easing easing);

 private:
  engine::Routine ShowThenReturnInput();
  engine::Routine HideThenFinish();

  Size bgSize_;
  int closeCode_ = kCloseDefault;
  bool closing_ = false;
  bool owesInput_ = false;  // switched the input off and has not yet switched it on
};

}  // namespace game
