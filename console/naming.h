#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/stage.h"

// How commands name objects. Names repeat: a bare one means the object that a player would take, and "mug@2" the second
// to have come into play. Objects of other levels count only when none with the name is present.
namespace qv::console {

// "mug" of "mug@2".
std::string_view BareName(std::string_view pWord);

// Null when there is none. Of several, one with that polygon on is preferred.
host::LiveObject* FindNamed(host::Stage& pStage, std::string_view pWord, std::optional<int> pPolygon = std::nullopt);
// Throws an Error when there is none.
host::LiveObject& Named(host::Stage& pStage, std::string_view pWord, std::optional<int> pPolygon = std::nullopt);

// The word that names this object and no other; or, for one out of view while a namesake is in view, which no word
// names, "NAME (level N)".
std::string NameOf(const host::Stage& pStage, const host::LiveObject& pLive);

}  // namespace qv::console
