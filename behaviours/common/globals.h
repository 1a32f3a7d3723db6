#pragma once

// The game's durations, in ticks.

namespace qv {

inline constexpr int kTicksPerSecond = 50;
inline constexpr int kTicksPerMinute = 60 * kTicksPerSecond;

// Close-ups and carried objects.
inline constexpr int QvGetBigTime = 30;
inline constexpr int QvKeyToSlotTime = 60;
inline constexpr int QvMaterializeTime = 30;
inline constexpr int QvMaterializeTimeLong = 80;
inline constexpr int QvKeyVanishAfterUse = 20;
inline constexpr int QvScrollVanishAfterUse = 50;
inline constexpr int QvSpawnerVanishAfterUse = 20;

// Cross-fades. The short one is the standard; the medium one is the whole of a multi-cell run.
inline constexpr int QvFadeAnotherTimeTotallyReallyShort = 7;
inline constexpr int QvFadeAnotherTimeReallyShort = 20;
inline constexpr int QvFadeAnotherTimeShort = 40;
inline constexpr int QvFadeAnotherTimeMedium = 60;
inline constexpr int QvFadeAnotherTimeLong = 80;
inline constexpr int QvFadeAnotherTimeRatherLong = 120;

inline constexpr int QvVanish4 = 4;
inline constexpr int QvVanish5 = 5;
inline constexpr int QvVanish10 = 10;
inline constexpr int QvVanish30 = 30;
inline constexpr int QvVanish50 = 50;
inline constexpr int QvVanish80 = 80;
inline constexpr int QvVanish100 = 100;
inline constexpr int QvMoveTime100 = 100;

// The silence after which a background may start its track.
inline constexpr int QvMusicWaitTime = 2 * kTicksPerMinute;
inline constexpr int QvMusicWaitTimeLonger = 4 * kTicksPerMinute;
inline constexpr int QvMusicFirstWaitTime = 30 * kTicksPerSecond;
inline constexpr int QvMusicImmediate = 5 * kTicksPerSecond;

}  // namespace qv
