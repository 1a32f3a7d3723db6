#pragma once

#include <string_view>

#include "platform/book_text.h"
#include "platform/dialog_script.h"
#include "platform/service.h"

namespace qv {

class LevelObject;

struct NumberLock {
  std::string_view background;  // an image id
  int digitImages = 0;
  std::string_view flag;
  int solution = 0;
  bool solvable = false;  // false: not even the right number opens it
};

struct StoredBook {
  LevelObject* owner = nullptr;
  std::string_view flag;
  std::string_view book;
  std::string_view font = {};  // "": the panel's own
};

// Without its close button a conversation ends only through its own options.
enum class CloseButton { kHidden, kShown };

// The puzzles, books and conversations that open over the level.
//
// `pFlag` is the name of a stage flag itself, not an alias. The panel sets it when its puzzle is solved or its text has
// been read; the empty name sets nothing. A puzzle that the player skips counts as solved, and sets its owner's boolean
// "PuzzleSkipped". Panels stack, leave a held object held, and do not stop the ticks. A panel whose owner is gone calls
// and writes nothing.
class Panels : public Service {
 public:
  // Reading.
  virtual void OpenIntroOverlay(std::string_view pFlag, std::string_view pTextId, std::string_view pImageId) = 0;
  virtual void OpenMessageBox(std::string_view pTitle, std::string_view pText) = 0;
  // Shows the owner's big image.
  virtual void OpenPicture(LevelObject& pOwner, std::string_view pFlag) = 0;
  virtual void OpenReading(LevelObject& pOwner, std::string_view pFlag, std::string_view pTextId,
                           std::string_view pFont) = 0;
  // A book sets its flag as it closes. Each opening writes the furthest page index shown to the owner's "MaxPage".
  virtual void OpenBook(const StoredBook& pBook) = 0;
  virtual void OpenBook(LevelObject& pOwner, std::string_view pFlag, const BookText& pText, std::string_view pFont) = 0;
  virtual void OpenMeter(LevelObject& pOwner, int pFireShare, int pWaterShare, std::string_view pFlag) = 0;

  // Conversations. A stored one ends in the owner's OnDialogComplete, unless its data names another operation.
  virtual void OpenDialog(LevelObject& pOwner, std::string_view pDialogId, CloseButton pButton) = 0;
  virtual void OpenDialog(LevelObject& pOwner, const DialogScript& pScript, CloseButton pButton) = 0;

  // Puzzles that only set their flag.
  virtual void OpenJigsaw(LevelObject& pOwner, std::string_view pFlag, int pNumber) = 0;
  virtual void OpenSequence(LevelObject& pOwner, std::string_view pFlag, int pNumber) = 0;
  virtual void OpenSlider(std::string_view pFlag, int pNumber) = 0;
  virtual void OpenMemory(std::string_view pFlag) = 0;
  virtual void OpenPassword(LevelObject& pOwner, std::string_view pFlag, int pNumber) = 0;
  virtual void OpenNumberLock(LevelObject& pOwner, const NumberLock& pLock) = 0;
  virtual void OpenWinding(std::string_view pFlag, std::string_view pSolution) = 0;
  virtual void OpenCircuit(LevelObject& pOwner, std::string_view pFlag, std::string_view pBackground, int pNumber) = 0;
  virtual void OpenStoryOrder(LevelObject& pOwner, std::string_view pFlag) = 0;
  virtual void OpenSliding(LevelObject& pOwner, std::string_view pFlag) = 0;
  virtual void OpenSafeSlider(LevelObject& pOwner, std::string_view pFlag) = 0;
  // Reads the owner's "Answer".
  virtual void OpenCodeGuess(LevelObject& pOwner, std::string_view pFlag) = 0;
  // Reads the owner's "InitialRevolve".
  virtual void OpenVaultDial(LevelObject& pOwner, std::string_view pFlag) = 0;
  // Reads the owner's "InitialSlides" and "EasyMode".
  virtual void OpenFifteen(LevelObject& pOwner, std::string_view pFlag) = 0;

  // Sets `pFailFlag` when the player fails. A disabled one can only be closed.
  virtual void OpenPressure(std::string_view pFlag, std::string_view pFailFlag, bool pDisabled) = 0;
  // Writes the prize to the integer flag: 1 for a game won with the owner's "ShowBall", 2 for any other win unless a 1
  // waits. A game with the ball sets the owner's integer "ArcadeState" when it ends, won or lost. Skipping sets the
  // owner's "SkipButtonPressed".
  virtual void OpenArcade(LevelObject& pOwner, std::string_view pPrizeFlag) = 0;
  // Stays open while its two switches set their flags true and false. They and the skip work at power level 2 only.
  virtual void OpenHydraulic(LevelObject& pOwner, std::string_view pCraneFlag, std::string_view pBedFlag,
                             int pPowerLevel) = 0;
  // Sets the owner's "ReturnMobo" whenever it closes, repaired or not.
  virtual void OpenBoardRepair(LevelObject& pOwner, std::string_view pFlag) = 0;
  // Cannot be closed. Sets the flag behind the owner's alias "HalfBattle" at the half. At any end it sets the flag
  // behind "BattleEnd", adds 1 to the owner's "FightNumber" and writes the outcome, false for a loss, to `pWonFlag`.
  virtual void OpenBattle(LevelObject& pOwner, std::string_view pWonFlag) = 0;
};

}  // namespace qv
