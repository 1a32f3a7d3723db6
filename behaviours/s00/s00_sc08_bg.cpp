// The room with the mains. Once they are repaired it points the player to the television, and asks for a rating.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/families/review_countdown.h"
#include "behaviours/s00/mansion.h"

namespace qv::s00_sc08_bg {
namespace {

constexpr Look kLooks[] = {
    Sight(Only(0), "InfoStr1", "InfoTime1"),
    Sight(Range(1, 8), "InfoStr2", "InfoTime2"),
    Sight(Only(9), "InfoStr3", "InfoTime3"),
};
constexpr Hint kHints[] = {{"QV_S00_SC7_HINT00", 7, {"Sc7_mains", 0}}};
constexpr Background kMainsRoom{.sound = s00::kMansionSound, .looks = kLooks, .hints = kHints};

void OnUpdate(LevelObject& pObj) {
  background::OnUpdate(pObj, kMainsRoom);
  if (!cm::GetGlobalBoolIndirect(pObj, "PuzzleSolved")) return;

  pObj.Hints().Retire("QV_S00_SC7_HINT00");
  pObj.Hints().Add({"QV_S00_SC6_HINT00", 6, {"Sc6_scr_tv", 0}});
  if (review_countdown::FallsDue(pObj)) {
    pObj.Achievements().CheckGotThemAll(pObj);
    pObj.Game().PromptForRating();
  }
}

}  // namespace

void Define(BehaviourTable& pTable) {
  background::Setup<kMainsRoom>(pTable);
  pTable.OnUpdate = OnUpdate;
}

}  // namespace qv::s00_sc08_bg
