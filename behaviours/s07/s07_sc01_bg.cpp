// The room of the last battle. Every polygon is an exit, by the keys of its own number plus one.

#include "behaviours/common/common.h"
#include "behaviours/families/background.h"
#include "behaviours/s07/castle.h"

namespace qv::s07_sc01_bg {
namespace {

constexpr Exit kExits[] = {
    {.polygons = Only(0), .index = 1, .cursor = "CURSOR_GRAB", .movementSound = true},
    {.polygons = From(1), .index = Exit::kPolygonPlusOne, .movementSound = true},
};

constexpr Background kBattleRoom{
    .sound = s07::kCastleSound,
    .exits = kExits,
    .sparkle = SparklesInBothModes(kAllPolygons),
};

}  // namespace

void Define(BehaviourTable& pTable) { background::Setup<kBattleRoom>(pTable); }

}  // namespace qv::s07_sc01_bg
