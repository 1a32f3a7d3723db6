/*
 * Puts display texts and name labels on the stage's messages and keeps two rotations of stock
 * answers. LoadAnswers fills the rotations from the data store; after that, ObjDoesNotWork and
 * MaybeLater both go through Answer, which shows the next text of the chosen rotation and steps
 * it. The rotations live in the registry's libraryWorking, so an answer given for one object moves
 * the rotation on for the others.
 */
#include "behaviours/common/info.h"

#include <cstddef>
#include <string>
#include <vector>

#include "behaviours/common/basics.h"
#include "platform/invariant.h"

namespace qv::cm {
namespace {

struct Rotation {
  std::vector<std::string> texts;
  int defaultTicks = 0;
  std::size_t next = 0;

  friend bool operator==(const Rotation&, const Rotation&) = default;
};

// One place in each rotation serves all behaviours, and is not saved.
struct Answers {
  Rotation refusals;
  Rotation tooEarly;

  friend bool operator==(const Answers&, const Answers&) = default;
};

Answers& AnswersFor(const LevelObject& pObj) { return pObj.Table().libraryWorking.Get<Answers>(); }

void Answer(const LevelObject& pObj, Rotation& pRotation, const AnswerOptions& pOptions) {
  // An empty list has to be caught first, as both the index and the modulo below are undefined for
  // it.
  Require(!pRotation.texts.empty(), "start-up has not run the definition common");
  // Ticks given in the options win by being present, so an explicit 0 is not replaced by the
  // default and fails the check in ShowInfo.
  ShowInfo(pObj, pRotation.texts[pRotation.next], pOptions.ticks.value_or(pRotation.defaultTicks), pOptions.mode);
  if (pOptions.sample) PlaySample(pObj, "QvSFX_gen_DoesNotWork");
  // Wraps after the last text: with five texts, next runs 0, 1, 2, 3, 4 and then 0 again.
  pRotation.next = (pRotation.next + 1) % pRotation.texts.size();
}

}  // namespace

void ShowInfo(const LevelObject& pObj, std::string_view pText, int pTicks, int pMode) {
  if (pTicks <= 0) FailInvariant("the display time of \"" + std::string(pText) + "\" is not above 0");
  pObj.Stage().Messages().ShowInfo(pText, pMode, pTicks);
}

void GetShowInfo(const LevelObject& pObj, const Key& pTextKey, const Key& pTimeKey, int pMode) {
  ShowInfo(pObj, OwnText(pObj, pTextKey), pObj.data.Int(pTimeKey), pMode);
}

void ObjDoesNotWork(const LevelObject& pObj, const AnswerOptions& pOptions) {
  Answer(pObj, AnswersFor(pObj).refusals, pOptions);
}

void MaybeLater(const LevelObject& pObj, const AnswerOptions& pOptions) {
  Answer(pObj, AnswersFor(pObj).tooEarly, pOptions);
}

void ShowObjectInfoGen(const LevelObject& pObj) {
  if (pObj.position.IsMoving() || pObj.Stage().HeldObject() != nullptr) return;
  if (!pObj.data.HasString("ObjectName") || pObj.smallImage.empty()) return;

  // Half a cell to the right of the object's position and 4 above it, so a cell 60 wide gives an
  // offset of 30 and -4.
  const Vec2 overTheTopEdge{ImageOf(pObj, pObj.smallImage).cellSize.x / 2, -4};
  pObj.Stage().Messages().ShowNameLabel(OwnText(pObj, "ObjectName"), pObj.position.Current() + overTheTopEdge, true);
}

void LoadAnswers(BehaviourRegistry& pRegistry, const DataStore& pStore) {
  // Replaces both rotations whole, which also puts next back to 0.
  pRegistry.libraryWorking.Get<Answers>() = {
      .refusals = {.texts = {pStore.Text("QV_GEN_INFO_WONT_WORK1"), pStore.Text("QV_GEN_INFO_WONT_WORK2"),
                             pStore.Text("QV_GEN_INFO_WONT_WORK3"), pStore.Text("QV_GEN_INFO_WONT_WORK4"),
                             pStore.Text("QV_GEN_INFO_WONT_WORK5")},
                   .defaultTicks = 200},
      .tooEarly = {.texts = {pStore.Text("QV_GEN_INFO_NICE_TRY1"), pStore.Text("QV_GEN_INFO_NICE_TRY2"),
                             pStore.Text("QV_GEN_INFO_NICE_TRY3")},
                   .defaultTicks = 300},
  };
}

}  // namespace qv::cm
