// The mirror room. Its hints lead the player between here, the kitchen's glass holder and the drawing room's wall hole.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/conditional_exit.h"
#include "behaviours/families/paired_hint.h"
#include "behaviours/s04/house.h"

namespace qv::s04_sc11_bg {
namespace {

// Runs the mirror room's background and steers its hints by flags shared with other scenes.
// UpdateHints works out the colour of the light at each level load and adds or retires hints to
// match. OnUpdate watches for the darkness lifting, the way out shutting and the panel being
// solved, and notes each as done so that it is handled once.
enum Polygon { kWayOut, kDarkness };

constexpr Exit kExits[] = {{.polygons = Only(kWayOut), .cursor = "CURSOR_LEFT", .movementSound = true}};
constexpr Look kLooks[] = {{.polygons = From(kDarkness), .textId = Look::TextId::kUnderNumberedKey}};
constexpr ExitMarker kMarkers[] = {{8, "S04_SC11_EXIT_VAULT", "left", kWayOut}};
constexpr Hint kHints[] = {{"QV_S04_SC11_HINT1", 11, {"sc11_scr_mirror3", 0}}};
constexpr Background kMirrorRoom{
    .sound = s04::kIndoorSound,
    .exits = kExits,
    .looks = kLooks,
    .held = {.released = kAllPolygons, .refused = ~Only(kWayOut), .taken = kAllPolygons},
    .sparkle = {.normal = ~Only(kWayOut, kDarkness)},
    .markers = kMarkers,
    .hints = kHints,
};

constexpr Hint kPressPlateHint{"QV_S04_SC5_HINT4", 5, {"sc05_scr_almirah_kitchen", 1}};
constexpr Hint kEnterCodeHint{"QV_S04_SC5_HINT5", 5, {"sc05_scr_wall_hole", 0}};
constexpr Hint kWhiteLightHint{"QV_S04_SC11_HINT2", 11, {"sc11_scr_mirror1", 0}};
constexpr Hint kYellowLightHint{"QV_S04_SC11_HINT3", 11, {"sc11_scr_mirror1", 0}};
constexpr Hint kReadDesignHint{"QV_S04_SC11_HINT4", 11, {"sc05_inv_vault_design", 0}};

// The wall hole's code is read in white light, and the panel needs yellow.
void UpdateHints(LevelObject& pObj) {
  const auto holds = [&](const Key& pAlias) { return cm::GetGlobalBoolIndirect(pObj, pAlias); };
  // Glass that has been placed counts only while the holder is not open, so opening the holder
  // makes the light white again.
  const bool yellow = holds("PolarisedGlassPlaced") && !holds("HolderOpen");
  const bool needsCode = !holds("HallNumLockSolved");

  if (!holds("WallHoleOpen")) paired_hint::AddOnce(pObj, kPressPlateHint, "Hint1Added");
  if (needsCode && !yellow) paired_hint::AddOnce(pObj, kEnterCodeHint, "Hint2Added");
  // With the flag cleared, the hint can be added again at a later load, once the light is white.
  if (needsCode && yellow && holds("Hint2Added")) {
    pObj.Hints().Retire(kEnterCodeHint.id);
    cm::SetGlobalValIndirect(pObj, "Hint2Added", false);
  }
  if (holds("MirrorFixed") && holds("RoofCoverOpen")) {
    // Each of these two hints asks for the light that is missing: white while the code is still
    // needed and the light is yellow, yellow once the code is done and the light is white. In the
    // other two cases the light is already right and neither is added.
    if (needsCode && yellow) paired_hint::AddOnce(pObj, kWhiteLightHint, "Hint3Added");
    if (!needsCode && !yellow) paired_hint::AddOnce(pObj, kYellowLightHint, "Hint4Added");
  }
  if (yellow && holds("VaultPuzzleHintObtained")) paired_hint::AddOnce(pObj, kReadDesignHint, "Hint5Added");
}

void OnLevelLoad(LevelObject& pObj) {
  pObj.Hints().Retire("QV_S04_SC15_HINT1");
  background::OnLevelLoad(pObj, kMirrorRoom);
  // The hints are worked out only here, so a flag that changes while the player is in the room
  // counts at the next load.
  UpdateHints(pObj);
}

// From here the only way on is through the vault.
void ShutWayOut(LevelObject& pObj) {
  conditional_exit::Hide(pObj, "S04_SC11_EXIT_VAULT");
  // Keeps OnUpdate from shutting the exit and showing the text again on the next tick, as "Solved"
  // may go on holding.
  pObj.data.Set("ExitDisabled", true);
  pObj.polygons.Disable(kWayOut);
  cm::GetShowInfo(pObj, "InfoStr5", "InfoTime5", kEventDisplayMode);
}

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kMirrorRoom);
  // The darkness goes first. If both flags are found set in one tick, the way out is shut on the
  // next.
  if (!pObj.data.Bool("TextPolyDisabled") && cm::GetGlobalBoolIndirect(pObj, "ActivatorFlag01")) {
    pObj.data.Set("TextPolyDisabled", true);
    pObj.polygons.Disable(kDarkness);
  } else if (cm::GetGlobalBoolIndirect(pObj, "Solved") && !pObj.data.Bool("ExitDisabled")) {
    ShutWayOut(pObj);
  }
  if (cm::GetGlobalBoolIndirect(pObj, "PanelSolved") && !cm::GetGlobalBoolIndirect(pObj, "AchievementAdded")) {
    pObj.Hints().Retire(kReadDesignHint.id);
    pObj.Achievements().CheckGotThemAll(pObj);
    // Kept as a shared flag, unlike the two marks above, which lie in this object's own data.
    cm::SetGlobalValIndirect(pObj, "AchievementAdded", true);
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kMirrorRoom>(pTable);
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s04_sc11_bg
