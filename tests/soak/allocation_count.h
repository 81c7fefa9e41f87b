#pragma once

#include <cstddef>

namespace test {

// Calls of operator new in this program while counting is on.
std::size_t CountedAllocations();
void CountAllocations(bool on);

}  // namespace test
