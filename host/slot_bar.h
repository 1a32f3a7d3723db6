#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/event.h"
#include "host/spawn_queue.h"
#include "platform/inventory_bar.h"

namespace qv::host {

inline constexpr Vec2 kScreenSize = {1024, 768};

// An inventory bar that is wide enough for all its slots, so it never scrolls.
class SlotBar final : public InventoryBar {
 public:
  static constexpr Rect kRect = {0, kScreenSize.y - 100, kScreenSize.x, 100};

  SlotBar(int pCapacity, const SpawnQueue& pSpawns, EventSink& pEvents)
      : capacity(pCapacity), spawns_(pSpawns), events_(pEvents) {}

  int capacity;
  bool hidden = false;
  bool openedByPlayer = false;
  int ticksShown = 0;  // that are left

  const std::vector<std::unique_ptr<InventorySlot>>& Slots() const { return slots_; }
  // The slot of the owner with that name.
  std::optional<Rect> RectOf(std::string_view pOwnerName) const;
  bool HasSlotOf(std::string_view pOwnerName) const { return SlotOf(pOwnerName) != nullptr; }

  void Advance();
  // Removes every slot that refers to the object.
  void Forget(const LevelObject& pObj);

  bool HasRoom() const override;
  InventorySlot& AddSlot(int pObjectId) override;
  void RemoveSlot(int pObjectId) override;
  InventorySlot* FindSlot(int pObjectId) override;
  InventorySlot* FindSlotByName(std::string_view pOwnerName) override { return SlotOf(pOwnerName); }
  void ScrollTo(const InventorySlot& pSlot) override;
  void ShowFor(int pTicks, bool pSlideIn) override;
  bool IsOpen() const override { return openedByPlayer || ticksShown > 0; }
  void Hide() override;
  Vec2 SlotSize() const override { return {80, 80}; }
  double SlotScaling() const override { return 0.5; }
  double WorkingHeight() const override { return kRect.height; }

 private:
  InventorySlot* SlotOf(std::string_view pOwnerName) const;
  void LineUp();

  std::vector<std::unique_ptr<InventorySlot>> slots_;
  const SpawnQueue& spawns_;
  EventSink& events_;
};

}  // namespace qv::host
