/*
 * Gives every object a slot and a generation, which lets a handle notice that its object is gone.
 * For the copying of a tree, CopyScope reserves an id per original and links the two slots;
 * Redirect then leads both handles and the copy constructor of Object to the reserved ids.
 */
#include "engine/core/object.h"

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

constinit std::vector<ObjectTable::Slot> ObjectTable::slots_;
constinit std::vector<std::uint32_t> ObjectTable::freeSlots_;
constinit bool ObjectTable::copying_ = false;
constinit const std::vector<const Object*>* ObjectTable::originals_ = nullptr;

ObjectTable::CopyScope::CopyScope(const std::vector<const Object*>& originals) : originals_(originals) {
  for (const Object* original : originals_) {
    const ObjectId copy = Reserve();
    slots_[original->id().slot].copySlot = copy.slot;
  }
  copying_ = true;
  ObjectTable::originals_ = &originals_;
}

ObjectTable::CopyScope::~CopyScope() {
  copying_ = false;
  ObjectTable::originals_ = nullptr;
  // Reads the id of each original, so the originals and the list must outlive the scope.
  for (const Object* original : originals_) slots_[original->id().slot].copySlot = 0;
}

bool ObjectTable::HoldsAddressInCopiedTree(const void* bytes, std::size_t size) {
  if (!copying_) return false;
  const auto* first = static_cast<const std::byte*>(bytes);
  for (std::size_t offset = 0; offset + sizeof(std::uintptr_t) <= size; offset += alignof(std::uintptr_t)) {
    std::uintptr_t word = 0;
    std::memcpy(&word, first + offset, sizeof word);
    for (const Object* original : *originals_) {
      const auto start = reinterpret_cast<std::uintptr_t>(original);
      // Covers the whole footprint, so a pointer to a member counts as well as one to the object's
      // start.
      if (word >= start && word < start + original->footprint()) return true;
    }
  }
  return false;
}

void ObjectTable::FailOnAddressInCopiedTree() {
  LogError(
      "Instantiate copied a lambda or a plain pointer that points into the template it copies, so the copy "
      "would act on the template: subscribe {target, &T::Method}, hold a Handle, or subscribe in Awake");
  std::abort();
}

ObjectId ObjectTable::Reserve() {
  if (freeSlots_.empty()) {
    // The first call makes two slots, since slot 0 stands for null; the first id is therefore slot
    // 1, generation 0.
    slots_.resize(slots_.empty() ? 2 : slots_.size() + 1);
    return {static_cast<std::uint32_t>(slots_.size() - 1), 0};
  }
  const std::uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  return {slot, slots_[slot].generation};
}

ObjectId ObjectTable::CopyOf(ObjectId id) {
  // A stale id finds nothing and comes back unchanged, so a dead handle stays dead in the copy. A
  // copySlot of 0 means that the object is not being copied.
  const std::uint32_t copySlot = Find(id) ? slots_[id.slot].copySlot : 0;
  return copySlot ? ObjectId{copySlot, slots_[copySlot].generation} : id;
}

void ObjectTable::Release(ObjectId id) {
  // Raising the generation voids the old ids: after slot 5, generation 2 is released, the slot is
  // at 3 and Find answers null for the old id.
  slots_[id.slot] = {nullptr, id.generation + 1, 0};
  freeSlots_.push_back(id.slot);
}

Object::Object() : id_(ObjectTable::Reserve()) {
  ObjectTable::slots_[id_.slot].object = this;
}

Object::Object(const Object& original) : id_(ObjectTable::Redirect(original.id_)) {
  // An unchanged id means no copy was reserved for the original, so a slot of its own is needed;
  // two objects must not share one.
  if (id_ == original.id_) id_ = ObjectTable::Reserve();
  ObjectTable::slots_[id_.slot].object = this;
}

Object::~Object() {
  ObjectTable::Release(id_);
}

}  // namespace engine
