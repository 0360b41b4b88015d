#pragma once

namespace BroltGame {

// Which systems of a level run when.
inline constexpr int GenericSystemGroup = 0;            ///< Always.
inline constexpr int GameSystemGroup = 2;               ///< Not behind the start screen or an advert.
inline constexpr int GameAndStartPopupSystemGroup = 4;  ///< Behind the start screen too.

/// Tuning values, in world units and seconds.
namespace Constants {

inline constexpr float PlayerSpeed = 24;
inline constexpr float PlayerFlyingSpeed = 50;
/// The share of the way to the steering target that is covered in a second.
inline constexpr float PlayerHorizontalSpeed = 10;
inline constexpr float PlayerJumpSpeed = 8;
inline constexpr float PlayerJumpForwardSpeed = 18;
inline constexpr float PlayerJumpDelay = 0.25f;
inline constexpr float PlayerSplineStartOffset = 24;

inline constexpr float RoadHalfWidth = 12;
inline constexpr float PlayerHalfWidth = 4;
/// How far from the centre line the player can go.
inline constexpr float MaxLane = RoadHalfWidth - PlayerHalfWidth;

inline constexpr float VerticalFlagLength = 12;
inline constexpr float HorizontalFlagLength = 3;
inline constexpr float MinFlagLength = 2.5f;
inline constexpr float FlagWidth = 6;
inline constexpr float FlagHeight = 2.5f;
inline constexpr float FlagPieceLifeTime = 5;

inline constexpr float FlagEffectWaveHeight = 1.3f;
inline constexpr float FlagEffectGoBackHeight = 1.5f;
inline constexpr float FlagWaveSpeed = 10;
inline constexpr float FlagWaveNumber = 4;

inline constexpr int MinComparisonPercentage = 80;
inline constexpr float MinComparisonPercentageNormalized = 0.8f;
inline constexpr float LevelCompleteCamEffectDuration = 2.5f;

}  // namespace Constants

}  // namespace BroltGame
