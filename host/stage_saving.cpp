// How a stage becomes a save, and comes back from one.

#include <iterator>
#include <utility>

#include "host/error.h"
#include "host/stage.h"

namespace qv::host {
namespace {

void CheckFit(bool pFits) {
  if (!pFits) Fail("the save does not fit the level data");
}

// 0 stands for no object. A done object counts as none too, since `Save` leaves it out and
// `Restore` would refuse an id that it cannot find.
int IdOf(const LevelObject* pObj) { return pObj != nullptr && !pObj->done ? pObj->id : 0; }

}  // namespace

SavedGame Stage::Save() {
  // Comes before any field is copied, so that whatever the behaviours change in `OnSave` still
  // gets into the save.
  CallAll(&BehaviourTable::OnSave);
  Refresh();

  SavedGame saved{.stage = data_.number,
                  .level = CurrentLevel(),
                  .nextLevel = nextLevel_,
                  .visitedLevels = {visited_.begin(), visited_.end()},
                  .ticks = ticks_,
                  .flags = flags,
                  .barOpenedByPlayer = bar_.openedByPlayer,
                  .barTicksShown = bar_.ticksShown,
                  .heldId = IdOf(held_),
                  .pointer = aim_,
                  .hints = hints_.entries,
                  .markers = markers_.entries,
                  .zoomEnabled = zoom_.enabled};
  saved.objects.reserve(roster_.All().size());
  for (const auto& live : roster_.All()) {
    if (live->obj.done) continue;
    // The source is saved as its index, which `Restore` looks up again. The subtraction holds only
    // while `live->source` refers to an element of `data_.objects` itself, not to a copy: the
    // third element gives 2.
    const int source = static_cast<int>(&live->source - data_.objects.data());
    const LevelObjectFields& fields = live->obj;
    saved.objects.push_back({source, live->level, live->cycle.Count(fields), fields});
  }
  for (const auto& slot : bar_.Slots()) saved.slots.push_back({slot->id, slot->occupied, IdOf(slot->owner)});
  return saved;
}

void Stage::Restore(SavedGame pSaved) {
  visited_ = {pSaved.visitedLevels.begin(), pSaved.visitedLevels.end()};
  CheckFit(data_.levels.contains(pSaved.level) && visited_.contains(pSaved.level));
  roster_.Show(pSaved.level);

  int lastId = 0;
  for (SavedObject& object : pSaved.objects) {
    CheckFit(object.source >= 0 && object.source < std::ssize(data_.objects));
    const ObjectData& source = data_.objects[object.source];
    LevelObjectFields& fields = object.fields;
    // An index within range can still point at another object if the level data has changed, so
    // the name and the behaviour must match as well. Both are compared before `fields` is moved
    // from below.
    CheckFit(fields.name == source.fields.name && fields.behaviourId == source.fields.behaviourId);
    // Ids must rise strictly from above 0, which rules out duplicates and the 0 that means none:
    // 3, 7, 7 fails at the second 7. `Save` writes objects in roster order, so the roster must
    // hold them by rising id.
    CheckFit(fields.id > lastId && fields.id <= pSaved.lastObjectId);
    lastId = fields.id;

    LiveObject& live = Add(source, std::move(fields), object.level);
    live.cycle.Resume(live.obj, object.cycleCount);
    live.looks.Recall(live.obj);
  }

  // Turns a saved id back into a pointer, so it can be used only after the loop above has added
  // the objects. 0 gives null, and an id that no object has is refused.
  const auto objectWith = [&](int pId) -> LevelObject* {
    if (pId == 0) return nullptr;
    LiveObject* live = roster_.Find(pId);
    CheckFit(live != nullptr);
    return &live->obj;
  };
  for (const SavedSlot& saved : pSaved.slots) {
    InventorySlot& slot = bar_.AddSlot(saved.id);
    slot.occupied = saved.occupied;
    slot.owner = objectWith(saved.ownerId);
  }
  bar_.openedByPlayer = pSaved.barOpenedByPlayer;
  bar_.ticksShown = pSaved.barTicksShown;
  held_ = objectWith(pSaved.heldId);
  aim_ = pointer_ = pSaved.pointer;
  nextLevel_ = pSaved.nextLevel;
  ticks_ = pSaved.ticks;
  flags = std::move(pSaved.flags);
  hints_.entries = std::move(pSaved.hints);
  markers_.entries = std::move(pSaved.markers);
  zoom_.enabled = pSaved.zoomEnabled;
}

void Stage::Resume() {
  watchesAll_ = true;
  CallAll(&BehaviourTable::OnLoad);
  Begin(CurrentLevel());
}

}  // namespace qv::host
