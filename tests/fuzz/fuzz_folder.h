#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace test {

// A folder of the fuzzer's own, removed when the run ends. The readers under test take files, not bytes.
inline const std::filesystem::path& FuzzFolder() {
  static const std::filesystem::path folder = [] {
    std::string name = (std::filesystem::temp_directory_path() / "cinderclimb-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data())) std::abort();
    static const std::filesystem::path removed = name;
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(removed, ignored);
    });
    return removed;
  }();
  return folder;
}

inline void WriteFuzzFile(const std::string& name, std::string_view content) {
  const std::filesystem::path path = FuzzFolder() / name;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(content.data(), std::ssize(content));
}

// Damaged input is the rule here, so what the readers log about it is not printed.
inline void SilenceLog() {
  static const bool silenced = [] {
    engine::OnLog().Subscribe([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)silenced;
}

}  // namespace test
