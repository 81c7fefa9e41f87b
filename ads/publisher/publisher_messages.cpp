/*
 * Hands messages from the plug-in's threads to the main thread through one locked queue.
 */
#include "ads/publisher/publisher_messages.h"

namespace game {

void PublisherMessages::Post(PublisherMethod method, std::string_view text) {
  const std::scoped_lock guard(lock_);
  queue_.push_back({method, std::string(text)});
}

void PublisherMessages::TakeAll(std::vector<PublisherMessage>& into) {
  into.clear();
  const std::scoped_lock guard(lock_);
  // Swapping keeps the lock short and leaves the caller's emptied buffer as the next queue.
  into.swap(queue_);
}

void PublisherMessages::Clear() {
  const std::scoped_lock guard(lock_);
  queue_.clear();
}

}  // namespace game
