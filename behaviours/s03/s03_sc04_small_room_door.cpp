// The door from the front desk to the small room. Its state counts its movements, so it is odd while the door is open
// or opening. Closed on a dark, haunted library, it stays shut.

#include "behaviours/common/common.h"
#include "behaviours/families/cell_cycle.h"
#include "behaviours/s03/library.h"
#include "behaviours/s03/places.h"

namespace qv::s03_sc04_small_room_door {
namespace {

namespace library = s03::library;

// Plays one cell animation forwards to open the door and backwards to close it, and keeps the
// polygons, the exit marker and "SmallRoomDoorClosed" in step. A click starts the pass and counts
// the state up at once, and a later update finds the end of the pass and finishes it by the
// state's parity. Separately, updates choose the door's image from the torch sum until "CheckDoor"
// is set.
enum Polygon { kClosedDoor, kDoorway, kOpenDoor };

constexpr int kSmallRoom = 8;

void OnInit(LevelObject& pObj) {
  pObj.state = 0;
  pObj.cell = 0;
}

// This runs on every tick, so the ids are written only when they change.
void ShowImage(LevelObject& pObj, char pNumber) {
  const std::string_view prefix = pObj.data.String("NewImage");
  const auto isShown = [&](std::string_view pId) {
    // Compares without building a string. For the prefix "door" and the number '2' only "door2"
    // passes, by its length, its start and its last character.
    return pId.size() == prefix.size() + 1 && pId.starts_with(prefix) && pId.back() == pNumber;
  };
  if (isShown(pObj.smallImage) && isShown(pObj.bigImage)) return;
  pObj.smallImage = std::string(prefix) + pNumber;
  pObj.bigImage = pObj.smallImage;
}

// Goes through the images one way. When all rooms are lit, image 2 is shown and "CheckDoor1" is
// set; once the desk's digit then falls to 0, image 3 follows and "CheckDoor" stops further calls
// from OnUpdate. If another room goes dark first, no branch matches and image 2 stays.
void FollowLighting(LevelObject& pObj) {
  const int sum = library::TorchSum(pObj);
  const bool wasAllLit = pObj.data.Bool("CheckDoor1");
  if (sum == library::kAllRoomsLit) {
    ShowImage(pObj, '2');
    // Remembers the full lighting, so image 1 cannot come back when some torches are put out.
    pObj.data.Set("CheckDoor1", true);
  } else if (!wasAllLit && library::IsDeskLit(sum)) {
    ShowImage(pObj, '1');
  } else if (wasAllLit && library::DeskDigit(sum) == 0) {
    ShowImage(pObj, '3');
    pObj.data.Set("CheckDoor", true);
  }
}

void FinishClosing(LevelObject& pObj) {
  pObj.polygons.Enable(kClosedDoor);
  // This must follow the enabling above, because DisableAll has to take the closed door away
  // again. In the other order the door could still be opened.
  if (cm::GetGlobalBoolIndirect(pObj, "GhostAppeared") && library::TorchSum(pObj) == 0) {
    pObj.polygons.DisableAll();
    pObj.Hints().Retire("QV_S03_SC5_HINT4");
  }
  cm::SetGlobalValIndirect(pObj, "SmallRoomDoorClosed", true);
  // Level and name are the same as in FinishOpening, which added the marker.
  pObj.Stage().Exits().Remove(kSmallRoom, "S03_SC4_ENTER_ROOM");
}

void FinishOpening(LevelObject& pObj) {
  pObj.polygons.Enable(kDoorway);
  pObj.polygons.Enable(kOpenDoor);
  cm::SetGlobalValIndirect(pObj, "SmallRoomDoorClosed", false);
  AddExitMarker(pObj, {kSmallRoom, "S03_SC4_ENTER_ROOM", "left", kClosedDoor});
}

void OnUpdate(LevelObject& pObj) {
  if (!pObj.data.Bool("CheckDoor")) FollowLighting(pObj);
  if (!cell_cycle::TakePassEnd(pObj)) return;
  // Swing has already counted this movement. The first opening turns 0 into 1, so an odd state
  // means just opened; the next click makes it 2, just closed.
  if (pObj.state % 2 == 0) {
    FinishClosing(pObj);
  } else {
    FinishOpening(pObj);
  }
}

void Swing(LevelObject& pObj, int pPolyNum) {
  if (pPolyNum == kClosedDoor) {
    cell_cycle::StartForwardPass(pObj);
  } else {
    cell_cycle::StartReversePass(pObj);
    // The doorway goes off as the door begins to close, so nobody can walk through while it
    // swings. The open door's polygon is the clicked one and goes off below.
    pObj.polygons.Disable(kDoorway);
  }
  // Keeps a second click on the same polygon from starting another pass and upsetting the count
  // before this one has ended.
  pObj.polygons.Disable(pPolyNum);
  ++pObj.state;
  PlaySample(pObj, "QvSFX_s1_sc3_Door_Opens");
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject*, int pPolyNum, int, int) {
  if (!pName.empty()) {
    if (pPolyNum != kDoorway) return Refuse(pObj);
    return SendBack(pObj);
  }
  if (pPolyNum == kDoorway) {
    s03::Walk(pObj);
  } else if (pPolyNum == kClosedDoor || pPolyNum == kOpenDoor) {
    Swing(pObj, pPolyNum);
  }
  return true;
}

CursorInfo GetCursorInfo(LevelObject&, int pPolyNum, std::string_view pName) {
  return CursorIf(pPolyNum == kDoorway && pName.empty(), "CURSOR_LEFT");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetCursorInfo = GetCursorInfo;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kDoorway>;
}

}  // namespace qv::s03_sc04_small_room_door
