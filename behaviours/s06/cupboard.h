#pragma once

// A cupboard of the artefact storage. Three flags, set elsewhere in the stage, are the digits of a code. The cupboard
// rises out of the floor while the code is its "AnswerValue", and sinks when it is not.

#include "behaviours/common/common.h"

namespace qv::s06::cupboard {

enum State { kSinking = -1, kSunk, kRising, kRisen, kOpening, kOpen };
enum Polygon { kDoor, kContent };

bool IsCodeRight(const LevelObject& pObj);
bool IsDueToSink(const LevelObject& pObj);

// During a visit.

// A tick of a cupboard that is sunk, rising or sinking. One that has been opened rises to the cell under the key.
void Travel(LevelObject& pObj, const Key& pOpenedCellKey);
void StartSinking(LevelObject& pObj);
void StartOpening(LevelObject& pObj);
// True on the tick on which the doors stand open.
bool FinishOpening(LevelObject& pObj);

// On entry, where a change of the code shows at once and in silence.

void ShowSunk(LevelObject& pObj);
// Says whether the cupboard was down and is now up.
bool ShowRisenIfDue(LevelObject& pObj);

}  // namespace qv::s06::cupboard
