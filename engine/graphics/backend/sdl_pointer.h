#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

// Owns what SDL just made; throws an Error with SDL's reason when it made nothing.
template <class Error = std::runtime_error, class T>
SdlPointer<T> Own(T* made, const std::string& what) {
  if (!made) throw Error("cannot make " + what + ": " + SDL_GetError());
  return SdlPointer<T>(made);
}

}  // namespace engine
