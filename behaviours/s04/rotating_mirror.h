#pragma once

// A mirror on a turning base. It rests in the even states from 0 to "MaxState", and each click turns it one position
// further, to and fro.

#include <string_view>

#include "behaviours/common/common.h"

namespace qv::s04 {
namespace mirror {

inline constexpr std::string_view kForwardSample = "QvSFX_s4_sc11_mirror_base_rotate";
inline constexpr std::string_view kBackwardSample = "QvSFX_s4_sc11_mirror_base_rotate2";

// cm::SetupTable, then the three below and the cursor.
void Setup(BehaviourTable& pTable);
void OnInit(LevelObject& pObj);
void OnUpdate(LevelObject& pObj);
void Turn(LevelObject& pObj);

// The pieces.

// The beam counts positions from 1.
constexpr int PositionOf(int pRestingState) { return pRestingState / 2 + 1; }

inline bool TurnsForward(const LevelObject& pObj) { return pObj.data.Bool("Forward"); }

// Turn without its sample.
void StartTurn(LevelObject& pObj);
// Tells the beam where the mirror stands, or is about to.
void Announce(const LevelObject& pObj, int pRestingState);
// Leaves the resting state, and gives the one in which the turn will end.
int Depart(LevelObject& pObj);
// Comes to rest, and changes direction at either end.
void Arrive(LevelObject& pObj);

}  // namespace mirror

// The carried frame of the third mirror, whose place tells the player what it still lacks.
namespace mirror_frame {

enum State { kEmpty, kRodGoingIn, kRodIn, kMirrorGoingIn, kMirrorIn, kFinishing, kFinished };

}  // namespace mirror_frame
}  // namespace qv::s04
