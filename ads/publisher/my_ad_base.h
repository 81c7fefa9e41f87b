#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ads/publisher/publisher_codes.h"

namespace game {

// One requested ad of the publisher.
class MyADBase {
 public:
  using CloseAction = std::function<void()>;

  MyADBase(std::string id, MyADType type, float delaySeconds, CloseAction close)
      : m_AdID(std::move(id)), m_AdType(type), m_CloseAction(std::move(close)), m_AdDelayTime(delaySeconds) {}
  virtual ~MyADBase();

  // Asks the plug-in for the ad when its state allows: an interstitial after its delay, a video at once.
  virtual void Show();
  // The plug-in reported the ad closed or the video watched. One request closes once: a repeated message
  // pays no second reward.
  virtual void Close();
  virtual void Click() {}
  virtual void Skip() {}

  bool closed() const { return closed_; }

  std::string m_AdID;
  MyADType m_AdType;
  CloseAction m_CloseAction;
  float m_AdDelayTime;
  std::uint32_t m_AdTimer = 0;  // of the bridge's timer queue; 0 when none

 private:
  bool closed_ = false;
};

}  // namespace game
