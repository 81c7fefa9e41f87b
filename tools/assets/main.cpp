/*
 * Runs the asset build from the command line and lists what it wrote; the exit code is 0 on
 * success, 1 on an exception and 2 on a wrong argument count.
 */
#include <exception>
#include <iostream>

#include "tools/assets/pipeline.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "Usage: make_assets SOURCE_FOLDER RESOURCE_FOLDER\n";
    return 2;
  }
  try {
    const auto written = tools::MakeAssets(argv[1], argv[2], tools::AssetRun::Write);
    for (const auto& name : written) std::cout << "Wrote " << name.string() << '\n';
    if (written.empty()) std::cout << "Everything is up to date.\n";
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
