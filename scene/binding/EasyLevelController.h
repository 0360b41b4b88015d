#pragma once

#include "scene/binding/LeanLevelController.h"

namespace Brolt::BroltEcsSceneIntegration {

/// The base of the controllers of play: level, map, level selection and the demos. It runs just as the lean one does.
class EasyLevelController : public LeanLevelController {};

}  // namespace Brolt::BroltEcsSceneIntegration
