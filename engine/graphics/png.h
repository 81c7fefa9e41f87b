#pragma once

#include <filesystem>

#include "engine/services/picture.h"

namespace engine {

// Throws std::runtime_error, naming the file, when it cannot be written.
void SavePng(const Picture& picture, const std::filesystem::path& file);

}  // namespace engine
