// The levitate scroll. It works at two places, each on a level of its own, and once at each.

#include "behaviours/common/common.h"
#include "behaviours/families/carried_item.h"
#include "behaviours/families/spell_scroll.h"

namespace qv::s05_sc04_inv_levitate_scroll {
namespace {

// The scroll's keys for one place.
struct Place {
  // Names the entry that holds the level's number, which Cast compares with the current level.
  std::string_view level;
  std::string_view gate;
  std::string_view castFlag;  // by any scroll
  std::string_view signalFlag;
  std::string_view castHere;  // by this scroll
  std::string_view effect;
  std::string_view effectSpawned;
};

constexpr Place kPlaces[] = {
    {"UseOnLevel1", "ActivatorFlag1", "SetOnUseFlag1", "SetFlag1", "BOOLUsedOnLevel1", "SpawnObject1", "SpawnOnLevel1"},
    {"UseOnLevel2", "ActivatorFlag2", "SetOnUseFlag2", "SetFlag2", "BOOLUsedOnLevel2", "SpawnObject2", "SpawnOnLevel2"},
};

void ConjureNewEffect(LevelObject& pObj) {
  for (const Place& place : kPlaces) {
    // OnUse is not told the place. It is the one where this scroll has been cast but whose effect
    // has not been conjured yet, and marking the effect as spawned keeps a later cast at the other
    // place from conjuring it again.
    if (!pObj.data.Bool(place.castHere) || pObj.data.Bool(place.effectSpawned)) continue;
    spell_scroll::Conjure(pObj, place.effect);
    pObj.data.Set(place.effectSpawned, true);
    return;
  }
}

void OnUse(LevelObject& pObj, LevelObject*) {
  spell_scroll::SpendOne(pObj);
  carried::PlayUsedSample(pObj);
  ConjureNewEffect(pObj);
  spell_scroll::Conjure(pObj, "SpawnGlyphObject");
}

void CastAt(LevelObject& pObj, const Place& pPlace) {
  // Asked before the gate, so a place already served gives its message whether or not the gate
  // would let the spell through.
  if (cm::GetGlobalBoolIndirect(pObj, pPlace.castFlag)) return cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
  if (!spell_scroll::CheckGate(pObj, pPlace.gate)) return;

  cm::SetGlobalValIndirect(pObj, pPlace.castFlag, true);
  // Must come before OnUse, because ConjureNewEffect searches for this flag and would otherwise
  // find no place.
  pObj.data.Set(pPlace.castHere, true);
  cm::SetOptionalFlag(pObj, pPlace.signalFlag);
  OnUse(pObj, nullptr);
  spell_scroll::StopGlowIfSpent(pObj);
}

void Cast(LevelObject& pObj) {
  for (const Place& place : kPlaces) {
    // A scroll may lack one of the level entries, and that place is then passed over.
    if (pObj.data.HasInt(place.level) && pObj.data.Int(place.level) == pObj.Stage().CurrentLevel()) {
      return CastAt(pObj, place);
    }
  }
  cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
}

}  // namespace

void Define(BehaviourTable& pTable) {
  spell_scroll::SetupStacking(pTable);
  pTable.OnUse = OnUse;
  pTable.OnClick = spell_scroll::OnClick<Cast>;
}

}  // namespace qv::s05_sc04_inv_levitate_scroll
