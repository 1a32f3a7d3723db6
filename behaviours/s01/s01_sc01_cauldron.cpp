// The laboratory's cauldron. Three ingredients, each with a weight, make the potion for the sanctum's bottle.

#include "behaviours/common/common.h"
#include "behaviours/families/fillable.h"
#include "behaviours/s01/recipe.h"

namespace qv::s01_sc01_cauldron {
namespace {

namespace recipe = s01::recipe;

// Ingredients are stirred in one at a time until their summed weight equals "SolvedWeight". Each
// accepted one takes the state from kOpen to kTakingIngredient, and when the fade is over OnUpdate
// either completes the potion or opens the pot again. A ready potion waits for an empty bottle,
// while a repeated or wrong ingredient can spoil the mix. Both ways lead through ResetPuzzle,
// which clears the counts, and back to kOpen.
enum State { kOpen, kTakingIngredient, kCompleting, kPotionReady, kEmptying = recipe::kEmptying };
enum Polygon { kPot, kSurroundings };

void SetClickable(LevelObject& pObj, bool pClickable) {
  pObj.polygons.Set(kPot, pClickable);
  pObj.polygons.Set(kSurroundings, pClickable);
}

void ShowPotion(LevelObject& pObj) {
  pObj.discovered = true;
  pObj.Effect().Start("s01_sc1_cauldron_potion_complete");
}

void OnLevelLoad(LevelObject& pObj) {
  // kCompleting counts too, because the level can be left before OnUpdate has reached
  // kPotionReady.
  if ((pObj.state == kCompleting || pObj.state == kPotionReady) && !pObj.Effect().IsRunning()) ShowPotion(pObj);
}

void CompletePotion(LevelObject& pObj) {
  pObj.state = kCompleting;
  FadeToNextCell(pObj);
  // A running effect means that the potion is already on show, so neither the effect nor the sound
  // is started a second time.
  if (pObj.Effect().IsRunning()) return;
  ShowPotion(pObj);
  PlaySample(pObj, "QvSFX_s1_sc1_potion_complete");
}

void OnUpdate(LevelObject& pObj) {
  if (pObj.state == kOpen || pObj.state == kPotionReady || IsFading(pObj)) return;
  // Only an exact match completes the potion. A total that is too low or too high leaves the pot
  // open, and since nothing here takes weight away, only a reset helps after overshooting.
  if (pObj.state == kTakingIngredient && pObj.data.Int("TotalWeight") == pObj.data.Int("SolvedWeight")) {
    CompletePotion(pObj);
    return;
  }
  pObj.state = pObj.state == kCompleting ? kPotionReady : kOpen;
  SetClickable(pObj, true);
}

void ResetPuzzle(LevelObject& pObj, recipe::Burn pBurn) {
  SetClickable(pObj, false);
  // Stir builds these keys from the id that the data holds for the ingredient's name. An id
  // missing from this list would stay marked as used after a reset, and its next use would count
  // as a repeat.
  for (const char* key : {"molvexa_extractUsed", "devils_rootUsed", "etherUsed"}) pObj.data.Set(key, false);
  pObj.data.Set("TotalWeight", 0);
  pObj.data.Set("IngredientCount", 0);
  recipe::StartEmptying(pObj, pBurn);
}

void Stir(LevelObject& pObj, LevelObject& pIngredient, const std::string& pId) {
  pObj.data.Set(pId + "Used", true);
  const int total = pObj.data.Add("TotalWeight", pObj.data.Int(pId + "Weight"));
  pObj.data.Add("IngredientCount", 1);
  pObj.state = kTakingIngredient;
  SetClickable(pObj, false);
  // The total picks the picture: a total of 3 reads the cell from the key "c3". So the data needs
  // such an entry for every sum that the ingredients can reach.
  FadeToCell(pObj, pObj.data.Int(Numbered("c", total)));
  UseOn(pIngredient, pObj);
}

void OfferIngredient(LevelObject& pObj, LevelObject& pIngredient) {
  const std::string& id = pObj.data.String(pIngredient.name);
  const bool repeated = pObj.data.Bool(id + "Used");
  // While the pot is busy or the potion is ready, an ingredient only brings up a text. In casual
  // mode a repeat does no more than that either, but otherwise it costs the whole mix.
  if (pObj.state != kOpen || (repeated && IsCasualMode(pObj))) {
    cm::GetShowInfo(pObj, "InfoStr3", "InfoTime3");
  } else if (repeated) {
    ResetPuzzle(pObj, recipe::Burn::kYes);
    UseOn(pIngredient, pObj);
    RefuseWith(pObj, "InfoStr4", "InfoTime4");
  } else {
    Stir(pObj, pIngredient, id);
  }
}

void Fill(LevelObject& pObj, LevelObject& pBottle) {
  ResetPuzzle(pObj, recipe::Burn::kNo);
  pObj.data.Set("KeyObject7HintShown", true);
  pObj.Hints().Add({"QV_S01_SC9_HINT2", 9, {"Sc9_scr_magic_chest", 0}});
  UseOn(pBottle, pObj);
  ReleaseHeld(pObj);
  PlayOwnSample(pObj, "KeyUsedSfxId");
  pObj.discovered = false;
  // This and the line before it undo ShowPotion. If the effect kept running, CompletePotion would
  // return early on the next brew, without its sound.
  pObj.Effect().Stop();
}

void OfferBottle(LevelObject& pObj, LevelObject& pBottle) {
  if (op::IsFilled(pBottle)) {
    cm::GetShowInfo(pObj, "InfoStr7", "InfoTime7");
    ReleaseHeld(pObj);
  } else if (pObj.state == kPotionReady) {
    Fill(pObj, pBottle);
  } else if (!IsCasualMode(pObj)) {
    RefuseAndRelease(pObj);
  } else if (pObj.data.Int("IngredientCount") == 0) {
    cm::GetShowInfo(pObj, "InfoStr5", "InfoTime5");
  } else {
    cm::GetShowInfo(pObj, "InfoStr6", "InfoTime6");
  }
}

void Touch(LevelObject& pObj) {
  if (pObj.state == kOpen) {
    cm::GetShowInfo(pObj, "InfoStr1", "InfoTime1");
  } else {
    cm::GetShowInfo(pObj, "InfoStr2", "InfoTime2");
  }
}

bool OnClick(LevelObject& pObj, std::string_view pName, LevelObject* pActorObj, int pPolyNum, int, int) {
  if (pName.empty()) {
    // Without an object in hand only the pot answers, but a carried object is accepted on both
    // polygons.
    if (pPolyNum == kPot) Touch(pObj);
    return true;
  }
  for (const recipe::Ingredient& ingredient : {recipe::kFirst, recipe::kSecond, recipe::kThird}) {
    if (!ingredient.IsNamed(pObj, pName)) continue;
    ingredient.SetHintShown(pObj, true);
    OfferIngredient(pObj, *pActorObj);
    return true;
  }
  if (pName == pObj.data.String("KeyObject7")) {
    OfferBottle(pObj, *pActorObj);
    return true;
  }
  if (!recipe::IsWrongObject(pObj, pName)) return Refuse(pObj);
  cm::GetShowInfo(pObj, "InfoStr6", "InfoTime6");
  ResetPuzzle(pObj, recipe::Burn::kYes);
  UseOn(*pActorObj, pObj);
  return true;
}

}  // namespace

void Define(BehaviourTable& pTable) {
  cm::SetupTable(pTable);
  pTable.OnInit = EnterState<kOpen>;
  pTable.OnLevelLoad = OnLevelLoad;
  pTable.OnUpdate = OnUpdate;
  pTable.OnClick = OnClick;
  pTable.GetParticleSystemInfo = SparkleExceptOver<kSurroundings>;
}

}  // namespace qv::s01_sc01_cauldron
