#pragma once

#include <optional>
#include <span>
#include <string>

#include "console/console.h"
#include "console/transcript.h"

namespace qv {

// A difference that the behaviours mean a load to make, left out of the comparison: the start of its line, such as
// `sc1_scr_door: cell is 0 after the load`, whatever the object's id, unless the game is on the level where it would be
// seen.
struct MeantChange {
  std::string_view difference;
  int seenOnLevel = -1;  // none
};

// A game that is saved and loaded between its steps, beside two twins that take the same steps and make the same saves,
// so that what each load changes shows. Saving and loading must change nothing: one tick after each load, once the
// loaded game has had the tick that follows any load, it is compared as a whole save with a twin that has had that
// same tick without the load, and a difference throws a std::runtime_error that names each object and field, a line
// each.
//
// That twin has lived as the game has, loads and all, up to this step, so that what earlier loads rightly restarted
// (a timer kept in a working value, say) is the same in both. The twins take turns: at each step one is left unloaded
// and compared, and the other loads the game's save, to be the twin that is compared at the next.
//
// The unloaded twin still has what a load does beyond restoring the save, as the engine does it: its loops, ambience
// and particle effects stop, and its level is entered anew, so that its objects run OnLevelLoad. What an entry does is
// what every entry does, and the walkthroughs pin it there; what is compared is what the save keeps and OnLoad gives
// back. A load into a fresh start-up draws other random numbers, and so the twins take over the game's source of them
// at each load: what is compared is then what the load changed, not what chance drew.
class UnloadedTwin {
 public:
  // The twins must have been started up as the game was, and have played as far, without a load. The game must tick
  // no more once this has gone, or be gone itself.
  UnloadedTwin(console::Console& pGame, console::Console& pFirstTwin, console::Console& pSecondTwin, bool pFreshStartUp,
               std::span<const MeantChange> pLeftOut = {});
  UnloadedTwin(const UnloadedTwin&) = delete;
  UnloadedTwin& operator=(const UnloadedTwin&) = delete;
  ~UnloadedTwin();

  // Saves and loads, unless play is over or a panel is open, also once the tick that readies the save has passed. The
  // transcript, if any, tells it.
  void Reload(console::Transcript* pTranscript);
  // Plays a line of the script in the twins, before the game plays it.
  void Play(const std::string& pLine);

 private:
  void Watch(console::Console& pTwin);
  static void EnterAsALoadDoes(console::Console& pTwin);
  void Load(console::Console& pConsole, const std::string& pBytes) const;
  void AfterTick(bool pIsTwin);
  void Compare(const std::string& pTwin, const std::string& pGame, std::string_view pWhat) const;

  console::Console& game_;
  console::Console* twins_[2];
  int unloaded_ = 0;    // the twin that is compared after this load
  bool armed_[2] = {};  // the game, and that twin: for a look after the next tick
  std::optional<std::string> seen_[2];
  bool fresh_;
  std::span<const MeantChange> leftOut_;
};

}  // namespace qv
