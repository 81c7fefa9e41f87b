#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// A std::vector with room for N elements from the start, copies included: a component's list that would
// otherwise allocate the first time a pooled copy of its template is used.
template <class T, std::size_t N>
class ReservedVector : public std::vector<T> {
 public:
  ReservedVector() { this->reserve(N); }
  ReservedVector(const ReservedVector& other) : std::vector<T>() {
    this->reserve(std::max(N, other.size()));
    this->insert(this->end(), other.begin(), other.end());
  }
  ReservedVector(ReservedVector&&) noexcept = default;
  ReservedVector& operator=(const ReservedVector&) = default;
  ReservedVector& operator=(ReservedVector&&) noexcept = default;
  ~ReservedVector() = default;
};

}  // namespace engine
