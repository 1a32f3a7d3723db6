#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace qv {

// The routine with which the engine draws an object. No draw mode changes a state, a polygon or the done flag.
enum class DrawMode {
  kNone,                 // the object draws itself in OnDraw, or is not seen
  kFrontFadeMulti,       // cell cross-fades, by "FadingToNext", "OldCell" and "DontFadePrevious"
  kFadeAppearDisappear,  // at its opacity, between the states "AppearStart", "DisappearStart" and "DisappearEnd"
  kSimpleSpawner,
  kSeparateImages,  // cell n is the image with that number; runs the cell cycle
  kCyclingCells,    // runs the cell cycle
};

// As level data and saves spell them, in the order of the enumeration.
inline constexpr std::array<std::string_view, 6> kDrawModeNames = {
    "", "DrawFrontFadeMulti", "DrawFadeAppearDisappear", "DrawSimpleSpawner", "DrawSeparateImages", "DrawCyclingCells"};

constexpr std::string_view NameOf(DrawMode pMode) { return kDrawModeNames.at(static_cast<std::size_t>(pMode)); }

constexpr std::optional<DrawMode> DrawModeNamed(std::string_view pName) {
  for (std::size_t mode = 0; mode < kDrawModeNames.size(); ++mode) {
    if (kDrawModeNames[mode] == pName) return static_cast<DrawMode>(mode);
  }
  return std::nullopt;
}

}  // namespace qv
