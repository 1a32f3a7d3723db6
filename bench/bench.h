#pragma once

#include <cstddef>
#include <span>

namespace qv::bench {

// The calls of operator new so far.
std::size_t Allocations();

// Start-up, and the walkthroughs of the stages as qv-play plays them. It takes the peak memory at once, so it must come
// before all else.
void RegisterWholeGame(std::span<const int> pStages);

// A made-up level of 30 objects, and each level of the stages at the slowest point of its walkthrough.
void RegisterRestingTicks(std::span<const int> pStages);

// A click and a tick of hovering where thousands of objects lie over each other, in a chain or in a star.
void RegisterCovers();

// The tick in which thousands of objects of one name are done together.
void RegisterNamesakes();

}  // namespace qv::bench
