#pragma once

#include "engine/render/Texture.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::ImageComparison {

/// On a scale of our own, on which white has a lightness of about 502. Alpha is ignored, and the fourth part is 0.
Vector4 RGBToLab(Color color);
float CalculateDeltaE(Color colorX, Color colorY);

/// The share of `t1`'s pixels for which `t2`'s pixel is close to one of the `range` by `range` pixels there. Rows from
/// `yEnd` on count as different.
float Similarity(const Texture& t1, const Texture& t2, int yEnd, int range);

}  // namespace BroltGame::ImageComparison
