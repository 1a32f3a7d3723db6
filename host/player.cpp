/*
 * Carries out a player's actions on the current stage and refuses unavailable ones through Fail.
 * Most actions follow one path: check that play goes on and that no panel is open, act on the
 * stage, then let EndAction settle the game and look again at what lies under the pointer. Reach
 * needs an open panel instead, and Load makes neither check. EndAction also clears `ready_`, so
 * that GetReady lets a tick pass before the next action.
 */
#include "host/player.h"

#include <utility>
#include <vector>

#include "host/error.h"
#include "platform/operation.h"

namespace qv::host {

void Player::Wait() {
  game_.Tick();
  ready_ = true;
  if (afterTick) afterTick();
}

void Player::GetReady() {
  if (!ready_) Wait();
}

bool Player::Click(LiveObject& pLive, int pPolygon) {
  taker_ = {};
  Stage& stage = game_.CurrentStage();
  const std::vector<Spot> spots = Aim(pLive, pPolygon);
  stage.LookAtPointer();  // as the player does before the click
  LevelObject* held = stage.HeldObject();
  const std::string heldName = held != nullptr ? held->name : "";
  // Polygons have no place, so every click falls in the middle of the screen.
  constexpr int kX = static_cast<int>(kScreenSize.x / 2);
  constexpr int kY = static_cast<int>(kScreenSize.y / 2);

  bool taken = false;
  for (const Spot& spot : spots) {
    // A handler can change what is held and still return false; the click then ends here instead
    // of reaching the next object with `held` out of date.
    if (taken || stage.HeldObject() != held || (held != nullptr && held->done)) break;
    // Looked up anew by id, since an earlier handler may have removed the object or put it out of
    // reach.
    LiveObject* live = stage.Objects().Find(spot.objectId);
    if (live == nullptr || !CanReach(*live, spot.polygon)) continue;
    taken = true;  // and it stays so if an invariant fails
    stage.Call(live->obj,
               [&](LevelObject& pObj) { taken = pObj.Table().OnClick(pObj, heldName, held, spot.polygon, kX, kY); });
    if (taken) taker_ = spot;
  }
  EndAction();
  return taken;
}

void Player::Hover(LiveObject& pLive, int pPolygon) {
  Aim(pLive, pPolygon);
  EndAction();
}

void Player::MoveAway() {
  RequireScene();
  game_.CurrentStage().PointAt({});
  EndAction();
}

void Player::LetGo() {
  RequireScene();
  Stage& stage = game_.CurrentStage();
  if (LevelObject* held = stage.HeldObject()) stage.Call(*held, [&](LevelObject&) { stage.ReleaseHeldObject(); });
  EndAction();
}

void Player::SetBarOpen(bool pOpen) {
  RequireScene();
  SlotBar& bar = game_.CurrentStage().Bar();
  if (bar.hidden) Fail("the bar is hidden");
  bar.openedByPlayer = pOpen;
  EndAction();
}

void Player::CloseView(LiveObject& pLive) {
  RequireScene();
  ZoomCloseButton& button = pLive.obj.closeButton;
  if (!game_.CurrentStage().Objects().IsPresent(pLive) || !button.shown) {
    Fail("{} shows no close button", pLive.obj.name);
  }
  if (button.delay > 0) Fail("the close button of {} has not appeared yet", pLive.obj.name);
  button.shown = false;
  CallOwner(pLive.obj.id, op::NormalSize.name);
  EndAction();
}

void Player::Reach(std::string_view pOutcome) {
  RequirePlay();
  PanelStack& panels = game_.CurrentStage().Panels();
  // Read first, because reaching the outcome may pop the panel. The operations run after that, so
  // a panel that one of them opens does not land on top of the finished one.
  const int ownerId = panels.Top() != nullptr ? panels.Top()->ownerId : 0;
  for (const std::string& operation : panels.Reach(pOutcome)) CallOwner(ownerId, operation);
  EndAction();
}

std::string Player::Save() {
  RequireScene();
  std::string bytes = game_.Save();
  EndAction();
  return bytes;
}

void Player::Load(std::string_view pBytes) {
  game_.Load(pBytes);
  EndAction();
}

void Player::Load(SavedGame pSaved) {
  game_.Load(std::move(pSaved));
  EndAction();
}

void Player::RequirePlay() const {
  if (game_.IsOver()) Fail("play is over");
}

void Player::RequireScene() const {
  RequirePlay();
  if (const Panel* panel = game_.CurrentStage().Panels().Top()) Fail("the panel {} is open", panel->Title());
}

// Moves the pointer to the polygon, and gives all that lies there.
std::vector<Spot> Player::Aim(const LiveObject& pLive, int pPolygon) {
  RequireScene();
  Stage& stage = game_.CurrentStage();
  const std::string_view why = stage.WhyOutOfReach(pLive, pPolygon);
  // Fails before PointAt, so a refused aim leaves the pointer where it was.
  if (!why.empty()) Fail("cannot reach polygon {} of {}: {}", pPolygon, pLive.obj.name, why);

  std::vector<Spot> spots = SpotsAt(stage.Objects(), pLive, pPolygon);
  stage.PointAt({pLive.obj.id, pPolygon});
  return spots;
}

void Player::CallOwner(int pOwnerId, std::string_view pOperation) {
  Stage& stage = game_.CurrentStage();
  // Searched for at each call: if one operation removes the owner, those after it do nothing. An
  // operation that the owner's table lacks is passed over too.
  LiveObject* owner = stage.Objects().Find(pOwnerId);
  if (owner == nullptr) return;
  if (auto* const operation = owner->obj.Table().Find(OwnerOperation{pOperation})) stage.Call(owner->obj, operation);
}

// The engine draws a frame after the action, and so asks what lies under the pointer.
void Player::EndAction() {
  ready_ = false;
  game_.Settle();
  // Settling may have ended play, and then the pointer is not looked at again. The second Settle
  // deals with whatever that look sets off.
  if (game_.IsOver()) return;
  game_.CurrentStage().LookAtPointer();
  game_.Settle();
}

}  // namespace qv::host
