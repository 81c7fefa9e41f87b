#include "engine/core/object.h"

namespace engine {

constinit std::vector<ObjectTable::Slot> ObjectTable::slots_;
constinit std::vector<std::uint32_t> ObjectTable::freeSlots_;
constinit bool ObjectTable::copying_ = false;

ObjectTable::CopyScope::CopyScope(const std::vector<const Object*>& originals) : originals_(originals) {
  for (const Object* original : originals_) {
    const ObjectId copy = Reserve();
    slots_[original->id().slot].copySlot = copy.slot;
  }
  copying_ = true;
}

ObjectTable::CopyScope::~CopyScope() {
  copying_ = false;
  for (const Object* original : originals_) slots_[original->id().slot].copySlot = 0;
}

ObjectId ObjectTable::Reserve() {
  if (freeSlots_.empty()) {
    slots_.resize(slots_.empty() ? 2 : slots_.size() + 1);
    return {static_cast<std::uint32_t>(slots_.size() - 1), 0};
  }
  const std::uint32_t slot = freeSlots_.back();
  freeSlots_.pop_back();
  return {slot, slots_[slot].generation};
}

ObjectId ObjectTable::CopyOf(ObjectId id) {
  const std::uint32_t copySlot = Find(id) ? slots_[id.slot].copySlot : 0;
  return copySlot ? ObjectId{copySlot, slots_[copySlot].generation} : id;
}

void ObjectTable::Release(ObjectId id) {
  slots_[id.slot] = {nullptr, id.generation + 1, 0};
  freeSlots_.push_back(id.slot);
}

Object::Object() : id_(ObjectTable::Reserve()) {
  ObjectTable::slots_[id_.slot].object = this;
}

Object::Object(const Object& original) : id_(ObjectTable::Redirect(original.id_)) {
  if (id_ == original.id_) id_ = ObjectTable::Reserve();
  ObjectTable::slots_[id_.slot].object = this;
}

Object::~Object() {
  ObjectTable::Release(id_);
}

}  // namespace engine
