#pragma once

#include "engine/math/color.h"
#include "engine/math/lerp.h"

namespace engine {

// A colour that changes over a time from 0 to 1, by two colour keys and two alpha keys.
struct Gradient {
  template <class T>
  struct Keys {
    T from;
    T to;
    float fromTime = 0;
    float toTime = 1;

    T At(float time) const {
      if (time >= toTime) return to;
      return time <= fromTime ? from : Lerp(from, to, (time - fromTime) / (toTime - fromTime));
    }
  };

  Keys<Color> color{Color::White(), Color::White()};  // the keys' own alpha is not used
  Keys<float> alpha{1, 1};

  Color At(float time) const { return color.At(time).WithAlpha(alpha.At(time)); }
};

}  // namespace engine
