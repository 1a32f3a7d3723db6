/*
 * Turns the puzzle keys of an object into the one panel call that its "PuzzleType" names, then
 * plays the close-look sample. The type, flag and number are read up front for all types, while
 * further keys are read only in the branch that needs them.
 */
#include "behaviours/common/puzzles.h"

#include <string>

#include "behaviours/common/basics.h"

namespace qv::cm {
namespace {

void OpenPanel(LevelObject& pObj) {
  const CustomData& data = pObj.data;
  const std::string& type = data.String("PuzzleType");
  const std::string& flag = data.String("PuzzleFlag");
  const int number = data.Int("PuzzleNum");
  Panels& panels = pObj.Panels();

  if (type == "Jigsaw") {
    panels.OpenJigsaw(pObj, flag, number);
  } else if (type == "Sequence") {
    panels.OpenSequence(pObj, flag, number);
  } else if (type == "Sliders") {
    panels.OpenSlider(flag, number);
  } else if (type == "Memory") {
    panels.OpenMemory(flag);
  } else if (type == "Password") {
    panels.OpenPassword(pObj, flag, number);
  } else if (type == "NumLock") {
    panels.OpenNumberLock(pObj, {.background = data.String("PuzzleBg"),
                                 .digitImages = data.Int("PuzzleImgNum"),
                                 .flag = flag,
                                 .solution = data.Int("PuzzleSolution"),
                                 .solvable = data.Bool("IsPuzzleSolvable")});
  } else if (type == "Winding") {
    // The solution is read as a string here, whereas "NumLock" reads the same key as an int, so
    // the data must match the type.
    panels.OpenWinding(flag, data.String("PuzzleSolution"));
  } else if (type == "PressureController") {
    panels.OpenPressure(flag, data.String("PuzzleFailFlag"), data.Bool("PuzzleDisabled"));
  } else if (type == "ElectricCircuit") {
    panels.OpenCircuit(pObj, flag, "QvImg_S0_sc6_scr_mains_bg", number);  // in every stage
  } else if (type == "Dialog") {
    // The number becomes the dialog's id as text, 7 giving "7", and the flag is not passed on.
    panels.OpenDialog(pObj, std::to_string(number), CloseButton::kHidden);
  }
}

}  // namespace

void LaunchPuzzle(LevelObject& pObj) {
  OpenPanel(pObj);
  PlaySample(pObj, "QvSFX_gen_CloseLook");
}

}  // namespace qv::cm
