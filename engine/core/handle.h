#pragma once

#include <cassert>
#include <cstddef>

#include "engine/core/object.h"

namespace engine {

// A weak reference to a scene object or a component: it reads as null once the object is gone.
//
// Keep references in fields as handles, never as pointers. When Instantiate copies a tree, every handle
// into that tree (in arrays and event subscriptions too) points into the copy afterwards.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? object->id() : ObjectId{}) {}
  Handle(T& object) : id_(object.id()) {}
  Handle(const Handle& other) : id_(ObjectTable::Redirect(other.id_)) {}
  Handle& operator=(const Handle& other) {
    id_ = ObjectTable::Redirect(other.id_);
    return *this;
  }

  T* get() const { return static_cast<T*>(ObjectTable::Find(id_)); }
  explicit operator bool() const { return ObjectTable::Find(id_) != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    assert(*this && "the object is gone");
    return get();
  }

  // Whether the handle was ever given an object, gone or not.
  bool assigned() const { return id_.slot != 0; }

  bool operator==(const Handle& other) const { return id_ == other.id_; }
  bool operator==(const T* object) const { return get() == object; }

 private:
  ObjectId id_;
};

}  // namespace engine
