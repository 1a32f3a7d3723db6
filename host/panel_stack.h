/*
 * Keeps the open panels as a stack and turns each request for one into a Panel with the outcomes
 * that it can end in. Opening builds the panel, reports it as an event and pushes it. Reach then
 * acts on the top one: it writes to the stage flags or the owner's data, pops the panel if the
 * outcome closes it, and hands the operations back for the caller to run. Owners are held by id
 * and looked up at each write, so an object may vanish while its panel is open.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/event.h"
#include "host/panel.h"
#include "host/roster.h"
#include "host/stage_data.h"
#include "platform/panels.h"

namespace qv::host {

class PanelStack final : public Panels {
 public:
  // Keeps references only, so the data, roster, flags and event sink must outlive the stack.
  PanelStack(const StageData& pData, const Roster& pRoster, CustomData& pFlags, EventSink& pEvents)
      : data_(pData), roster_(pRoster), flags_(pFlags), events_(pEvents) {}

  // Null when none is open.
  const Panel* Top() const { return open_.empty() ? nullptr : &open_.back(); }

  // Carries out an outcome of the top panel, but for its operations, which it gives to the caller. Throws an Error
  // when the panel has no such outcome.
  std::vector<std::string> Reach(std::string_view pOutcome);
  // Reaches no outcome, so flags and owners stay as they are and no operation is called.
  void CloseAll() { open_.clear(); }

  void OpenIntroOverlay(std::string_view pFlag, std::string_view pTextId, std::string_view pImageId) override;
  void OpenMessageBox(std::string_view pTitle, std::string_view pText) override;
  void OpenPicture(LevelObject& pOwner, std::string_view pFlag) override;
  void OpenReading(LevelObject& pOwner, std::string_view pFlag, std::string_view pTextId,
                   std::string_view pFont) override;
  void OpenBook(const StoredBook& pBook) override;
  void OpenBook(LevelObject& pOwner, std::string_view pFlag, const BookText& pText, std::string_view pFont) override;
  void OpenMeter(LevelObject& pOwner, int pFireShare, int pWaterShare, std::string_view pFlag) override;
  void OpenDialog(LevelObject& pOwner, std::string_view pDialogId, CloseButton pButton) override;
  void OpenDialog(LevelObject& pOwner, const DialogScript& pScript, CloseButton pButton) override;
  void OpenJigsaw(LevelObject& pOwner, std::string_view pFlag, int pNumber) override;
  void OpenSequence(LevelObject& pOwner, std::string_view pFlag, int pNumber) override;
  void OpenSlider(std::string_view pFlag, int pNumber) override;
  void OpenMemory(std::string_view pFlag) override;
  void OpenPassword(LevelObject& pOwner, std::string_view pFlag, int pNumber) override;
  void OpenNumberLock(LevelObject& pOwner, const NumberLock& pLock) override;
  void OpenWinding(std::string_view pFlag, std::string_view pSolution) override;
  void OpenCircuit(LevelObject& pOwner, std::string_view pFlag, std::string_view pBackground, int pNumber) override;
  void OpenStoryOrder(LevelObject& pOwner, std::string_view pFlag) override;
  void OpenSliding(LevelObject& pOwner, std::string_view pFlag) override;
  void OpenSafeSlider(LevelObject& pOwner, std::string_view pFlag) override;
  void OpenCodeGuess(LevelObject& pOwner, std::string_view pFlag) override;
  void OpenVaultDial(LevelObject& pOwner, std::string_view pFlag) override;
  void OpenFifteen(LevelObject& pOwner, std::string_view pFlag) override;
  void OpenPressure(std::string_view pFlag, std::string_view pFailFlag, bool pDisabled) override;
  void OpenArcade(LevelObject& pOwner, std::string_view pPrizeFlag) override;
  void OpenHydraulic(LevelObject& pOwner, std::string_view pCraneFlag, std::string_view pBedFlag,
                     int pPowerLevel) override;
  void OpenBoardRepair(LevelObject& pOwner, std::string_view pFlag) override;
  void OpenBattle(LevelObject& pOwner, std::string_view pWonFlag) override;

  // What the last book or conversation that a behaviour built was made of.
  const BookText& LastBookText() const { return lastBookText_; }
  // Closing the panel clears neither of these, and opening a stored book or dialog leaves them
  // unchanged.
  const DialogScript& LastDialogScript() const { return lastDialogScript_; }

 private:
  // `pInputs` are only reported.
  void Open(Panel pPanel, std::string_view pInputs = {});
  void OpenPages(Panel pBook, int pLastPage, std::string_view pFont);
  // OpenPages calls this before the book is pushed, so it has to work on the given panel and not
  // on the top of the stack.
  void ShowPage(Panel& pBook, int pPage);
  void Apply(const Outcome::Write& pWrite, int pOwnerId);

  // The last element is the top. A panel opened over another leaves it waiting beneath, and Reach
  // returns to it once the upper one closes.
  std::vector<Panel> open_;
  BookText lastBookText_;
  DialogScript lastDialogScript_;
  const StageData& data_;
  const Roster& roster_;
  CustomData& flags_;
  EventSink& events_;
};

}  // namespace qv::host
