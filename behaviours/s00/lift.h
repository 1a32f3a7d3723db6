#pragma once

// The lift between the chamber and the hall. Each of the two levels has its own picture of the one car, and its own
// lever. A lever sets the flag of a ride, "LiftGoDown" or "LiftComeUp"; the lift at the destination clears it.

#include "behaviours/common/common.h"

namespace qv::s00::lift {

// Sets the ride's flag and starts its sound, which goes on across the level switch.
void StartRide(const LevelObject& pLever, const Key& pRide);
// Clears the ride's flag and stops its sound.
void EndRide(const LevelObject& pLift, const Key& pRide);

// Call them on every tick of a ride. Each is true on the tick on which its half of the ride is over.

// The car leaves, and the player with it.
bool Depart(LevelObject& pLift);
// The car comes in, its cells running backwards, and ends the ride.
bool Arrive(LevelObject& pLift, const Key& pRide);

// The bare click.
void Describe(LevelObject& pLift);

// What the player hears and sees when a lever is pulled.
void AnnouncePull(const LevelObject& pLever);

}  // namespace qv::s00::lift
