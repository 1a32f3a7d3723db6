/*
 * Runs a game by holding one stage at a time and replacing it once it is complete. Begin() builds
 * a stage from the library and Load() rebuilds one from a save; both end in Settle(), which
 * changes stages for as long as the current one is complete and play is not over. Ticks and frames
 * are passed on to that stage, and do nothing once over_ is set.
 */
#include "host/game.h"

#include <algorithm>
#include <utility>

#include "host/error.h"

namespace qv::host {

Game::Game(Catalogue pCatalogue, StageLibrary& pLibrary, const GameOptions& pOptions, EventSink& pEvents)
    : library_(pLibrary), options_(pOptions), events_(pEvents), behaviours_(pCatalogue, log_), random_(pOptions.seed) {
  profile_.Set("ShowHints", options_.casual);
}

void Game::Begin(int pStage) {
  const StageData& data = library_.Get(pStage);
  EnterStage(data, data.firstLevel);
  Settle();
}

void Game::Tick() {
  if (over_) return;
  events_.Report(EventKind::kTick, "");
  audio_.Advance();
  stage_->Tick();
  if (stage_->IsComplete()) Settle();
}

void Game::DrawFrame() {
  if (over_) return;
  events_.Report(EventKind::kFrame, "");
  // Set for each frame, since a stage change or a load may have replaced the stage since the last
  // one.
  canvas_.stage = &stage_->Data();
  stage_->Draw(canvas_);
  Settle();
}

void Game::Settle() {
  // A stage just entered may be complete already, hence the loop; it ends when ChangeStage()
  // leaves over_ set.
  stage_->Settle();
  while (stage_->IsComplete() && !over_) ChangeStage();
}

std::string Game::Save() {
  SavedGame saved = stage_->Save();
  saved.lastObjectId = lastObjectId_;
  saved.lastLoopHandle = audio_.lastHandle;
  return Encode(std::move(saved));
}

void Game::Load(std::string_view pBytes) { Load(Decode(pBytes)); }

void Game::Load(SavedGame pSaved) {
  // The counters never go back: with 40 ids given out here and 25 in the save, the next object
  // gets 41, so no id from before the load comes up again.
  const int lastObjectId = std::max(lastObjectId_, pSaved.lastObjectId);
  const LoopHandle lastHandle = std::max(audio_.lastHandle, pSaved.lastLoopHandle);
  // Built and restored beside the current stage, so that an error from either step leaves stage_
  // untouched.
  std::unique_ptr<Stage> stage = MakeStage(library_.Get(pSaved.stage));
  stage->Restore(std::move(pSaved));

  // Nothing can fail from here on.
  stage_ = std::move(stage);
  over_ = false;
  lastObjectId_ = lastObjectId;
  audio_.lastHandle = lastHandle;
  audio_.StopLoopsAndAmbience();
  stage_->Resume();
  Settle();
}

EngineState Game::Unsaved() const {
  return {.audio = audio_.NowPlaying(),
          .random = random_,
          .effects = stage_->RunningEffects(),
          .barHidden = stage_->Bar().hidden};
}

// Belongs after Load(), which stops the loops and replaces the stage whose effects and bar are set
// here.
void Game::SetUnsaved(const EngineState& pState) {
  audio_.PlayOn(pState.audio);
  random_ = pState.random;
  stage_->RunEffectsOn(pState.effects);
  stage_->Bar().hidden = pState.barHidden;
}

std::optional<CellImage> Game::FindImage(std::string_view pImageId) const {
  const ImageData* image = stage_->Data().FindImage(pImageId);
  if (image == nullptr) return std::nullopt;

  // A set's elements stay put as it grows, so the id found here outlasts both the caller's text
  // and the stage.
  auto id = imageIds_.find(pImageId);
  if (id == imageIds_.end()) id = imageIds_.emplace(pImageId).first;
  return CellImage{*id, image->cellSize, image->cellCount};
}

std::string_view Game::DeviceType() const {
  if (options_.phone) return "phone";
  return options_.tablet ? "tablet" : "desktop";
}

// The standard distributions differ between libraries, and a seed should give one game everywhere.
int Game::Random(int pLeast, int pMost) {
  Require(pLeast <= pMost, "a random number is asked from an empty range");
  // Both ends count, and 64 bits hold even the full int range of 2^32 choices. For 3 to 5 there
  // are 3 choices, and a draw of 10 gives 3 + 10 % 3 = 4.
  const std::int64_t choices = std::int64_t{pMost} - pLeast + 1;
  return static_cast<int>(pLeast + static_cast<std::int64_t>(random_()) % choices);
}

std::unique_ptr<Stage> Game::MakeStage(const StageData& pData) {
  auto stage = std::make_unique<Stage>(*this, pData);
  stage->Bar().capacity = options_.slots.value_or(pData.slots);
  return stage;
}

void Game::EnterStage(const StageData& pData, int pLevel) {
  if (!pData.levels.contains(pLevel)) {
    Fail("{}: stage {} has no level {}", library_.FolderOf(pData.number).string(), pData.number, pLevel);
  }
  // stage_ is set before the stage begins, because FindImage() reads it.
  stage_ = MakeStage(pData);
  over_ = false;
  stage_->Begin(pLevel);
}

void Game::ChangeStage() {
  const int number = stage_->Data().number;
  // Only EnterStage() clears this again, so play stays over after the last stage, with oneStage,
  // or when the next stage cannot be entered.
  over_ = true;
  audio_.StopLoopsAndAmbience();
  events_.Report(EventKind::kStageComplete, std::to_string(number));
  if (number == kLastStage) return events_.Report(EventKind::kGameComplete, "");
  if (!options_.oneStage) EnterStage(library_.Get(number + 1), stage_->NextLevel());
}

}  // namespace qv::host
