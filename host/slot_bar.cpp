/*
 * Keeps the inventory slots in a row and the time for which the bar stays shown. Whatever adds or
 * removes a slot calls LineUp(), so that the places have no gaps and RectOf() can answer from
 * them. Advance() counts the shown time down and moves the positions on.
 */
#include "host/slot_bar.h"

#include <algorithm>
#include <iterator>

namespace qv::host {

std::optional<Rect> SlotBar::RectOf(std::string_view pOwnerName) const {
  const InventorySlot* slot = SlotOf(pOwnerName);
  if (slot == nullptr) return std::nullopt;
  const Vec2 corner = slot->position.Current();
  return Rect{corner.x, corner.y, SlotSize().x, SlotSize().y};
}

void SlotBar::Advance() {
  if (ticksShown > 0) --ticksShown;
  for (const auto& slot : slots_) slot->position.Advance();
}

void SlotBar::Forget(const LevelObject& pObj) {
  // Matches by id as well as by owner, since a slot may have no owner.
  if (std::erase_if(slots_, [&](const auto& pSlot) { return pSlot->id == pObj.id || pSlot->owner == &pObj; }) > 0) {
    LineUp();
  }
}

// Carried objects that still wait to spawn count as if they had their slots. With a capacity of 5,
// 4 slots and one such object leave no room.
bool SlotBar::HasRoom() const {
  const auto waiting = std::count_if(spawns_.begin(), spawns_.end(),
                                     [](const WaitingSpawn& pSpawn) { return pSpawn.source->fields.IsCarried(); });
  return std::ssize(slots_) + waiting < capacity;
}

InventorySlot& SlotBar::AddSlot(int pObjectId) {
  slots_.push_back(std::make_unique<InventorySlot>(InventorySlot{.id = pObjectId}));
  LineUp();
  // Each slot has its own allocation, so the reference stays valid when the list grows, until the
  // slot is removed.
  return *slots_.back();
}

void SlotBar::RemoveSlot(int pObjectId) {
  if (std::erase_if(slots_, [&](const auto& pSlot) { return pSlot->id == pObjectId; }) > 0) LineUp();
}

InventorySlot* SlotBar::FindSlot(int pObjectId) {
  for (const auto& slot : slots_) {
    if (slot->id == pObjectId) return slot.get();
  }
  return nullptr;
}

void SlotBar::ScrollTo(const InventorySlot& pSlot) {
  events_.Report(EventKind::kRequest, "scroll bar", "{}",
                 pSlot.owner != nullptr ? std::string_view(pSlot.owner->name) : "");
}

void SlotBar::ShowFor(int pTicks, bool pSlideIn) {
  events_.Report(EventKind::kRequest, "show bar", "{} ticks{}", pTicks, pSlideIn ? "" : ", at once");
  // A shorter request never cuts the time: with 100 ticks left, one for 40 leaves 100.
  ticksShown = std::max(ticksShown, pTicks);
}

void SlotBar::Hide() {
  events_.Report(EventKind::kRequest, "hide bar");
  hidden = true;
}

InventorySlot* SlotBar::SlotOf(std::string_view pOwnerName) const {
  for (const auto& slot : slots_) {
    if (slot->owner != nullptr && slot->owner->name == pOwnerName) return slot.get();
  }
  return nullptr;
}

// The slots start at the bar's left edge, 80 apart: x is 0, 80, 160 and so on, and y is 668.
void SlotBar::LineUp() {
  Vec2 place = {kRect.x, kRect.y};
  for (const auto& slot : slots_) {
    slot->position.Set(place);
    place.x += SlotSize().x;
  }
}

}  // namespace qv::host
