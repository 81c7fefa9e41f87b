#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Names one object for the life of the process: a slot of the object table and which tenant of it is meant.
struct ObjectId {
  std::uint32_t slot = 0;  // slot 0 never holds an object
  std::uint32_t generation = 0;

  bool operator==(const ObjectId&) const = default;
};

// What stands behind Handle. Game code has no reason to use it.
class ObjectTable {
 public:
  static Object* Find(ObjectId id) {
    if (id.slot == 0) return nullptr;
    const Slot& slot = slots_[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

  // While a tree is being copied: the id of the copy of an object of that tree. Otherwise the id itself.
  static ObjectId Redirect(ObjectId id) { return copying_ ? CopyOf(id) : id; }

  // Whether a tree is being copied and one of the pointer-sized words in `bytes` points into an object of it.
  // A copy that kept such an address would reach into the template; handles are redirected, addresses not.
  static bool HoldsAddressInCopiedTree(const void* bytes, std::size_t size);
  // Ends the program with a message naming the trap: a debug build's answer to HoldsAddressInCopiedTree.
  [[noreturn]] static void FailOnAddressInCopiedTree();

  // Lives for the copying of one tree. The ids of all copies are handed out before any copy is made, so
  // that a field can point to a copy that does not exist yet.
  class CopyScope {
   public:
    explicit CopyScope(const std::vector<const Object*>& originals);
    ~CopyScope();
    CopyScope(const CopyScope&) = delete;
    CopyScope& operator=(const CopyScope&) = delete;

   private:
    const std::vector<const Object*>& originals_;
  };

 private:
  friend class Object;

  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t copySlot = 0;
  };

  static ObjectId Reserve();
  static ObjectId CopyOf(ObjectId id);
  static void Release(ObjectId id);

  static std::vector<Slot> slots_;
  static std::vector<std::uint32_t> freeSlots_;
  static bool copying_;
  static const std::vector<const Object*>* originals_;
};

// Base of everything a Handle can point to: scene objects and components.
class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }

  // The bytes of the whole object, from this address on.
  virtual std::size_t footprint() const { return sizeof(Object); }

 protected:
  Object();
  Object(const Object& original);

 private:
  ObjectId id_;
};

}  // namespace engine
