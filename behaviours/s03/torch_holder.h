#pragma once

// The library's torch holders. A burning torch that is put in adds the holder's "TorchWeight" to the torch sum and
// stays until sand puts it out for good; any other torch can be taken out again. "CurrentState" tells which stands
// there.

#include <span>
#include <string_view>

#include "behaviours/common/common.h"

namespace qv::s03 {

// The state and the cell of a carried torch.
enum TorchState { kTorchBare, kTorchReady, kTorchBurning };

inline void StartFlame(LevelObject& pObj) { pObj.Effect().Start(pObj.data.String("ParticleSystemName_01")); }

namespace torch_holder {

// The object's picture is the empty holder, which fades in over the torch.
enum State { kEmptying = 1, kEmpty, kFilling, kFilled };
enum Polygon { kSocket, kFlame };

// The aliases under which a holder reports that the sum has changed. Every reader that clears its flag needs one of its
// own.
inline constexpr std::string_view kSceneChange[] = {"SceneChange"};

struct Room {
  int level;
  std::span<const Hint> hintsWhenLit;
  std::span<const std::string_view> changeAliases = kSceneChange;
  std::string_view hintRetiredByTake = {};
  std::string_view hintRetiredBySand = {};
};

void OnInit(LevelObject& pObj);
void OnLevelLoad(LevelObject& pObj);
void OnUpdate(LevelObject& pObj);
bool OnClick(LevelObject& pObj, const Room& pRoom, std::string_view pName, LevelObject* pActorObj, int pPolyNum);
CursorInfo GetCursorInfo(LevelObject& pObj, int pPolyNum, std::string_view pName);

// cm::SetupTable, then all of the above: the holder that lights a room.
template <const Room& kRoom>
void Setup(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = OnInit;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = [](LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
    return OnClick(pObj, kRoom, pName, pActorObj, pPolyNum);
  };
  pTable.GetCursorInfo = GetCursorInfo;
}

// The pieces, for the front desk's two holders.

// OnInit, except that it leaves the hints for the key objects open.
void StartFilled(LevelObject& pObj);

// For an empty holder.
void PutTorch(LevelObject& pObj, const Room& pRoom, LevelObject& pTorch, int pPolyNum);

inline bool HoldsBurningTorch(const LevelObject& pObj) { return pObj.data.Int("CurrentState") == kTorchBurning; }

// Both report the change under the aliases, and give the new sum.
int AddShare(const LevelObject& pObj, std::span<const std::string_view> pChangeAliases = kSceneChange);
int RemoveShare(const LevelObject& pObj, std::span<const std::string_view> pChangeAliases = kSceneChange);

// Spawns the torch in the state in which it stood, and takes its flame and its light away. False on a full bar.
[[nodiscard]] bool HandOutTorch(LevelObject& pObj, std::span<const std::string_view> pChangeAliases = kSceneChange);

// Whether the click pours sand on the flame.
bool IsSand(const LevelObject& pObj, std::string_view pName, int pPolyNum);

}  // namespace torch_holder
}  // namespace qv::s03
