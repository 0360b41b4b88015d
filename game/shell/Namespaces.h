#pragma once

#include "scene/Namespaces.h"

// The game's namespaces, each opened to the shared ones among them and to the layers below.

namespace Game {}
namespace TheGame::Character::Components {}
namespace TheGame::Creative {}

namespace BroltGame {
namespace CameraSystems {}
namespace Character {}
namespace Components {}
namespace Localization {}
namespace SerializedComponents {}
namespace SharedData {}
namespace Sound {}
namespace Spline {}
namespace Systems {}
namespace UI {}

using namespace Brolt::BroltEcsSceneIntegration;
using namespace BroltGame::CameraSystems;
using namespace BroltGame::Character;
using namespace BroltGame::Components;
using namespace BroltGame::Localization;
using namespace BroltGame::SerializedComponents;
using namespace BroltGame::SharedData;
using namespace BroltGame::Sound;
using namespace BroltGame::Spline;
using namespace BroltGame::Systems;
using namespace BroltGame::Templates::Spline;
using namespace BroltGame::UI;
using namespace Game;
using namespace TheGame::Creative;
}  // namespace BroltGame

namespace Game {
using namespace BroltGame;
}

namespace TheGame {
using namespace BroltGame;
using namespace TheGame::Character::Components;
}  // namespace TheGame

namespace BroltPlugins {
using namespace Brolt::BroltEcsSceneIntegration;
}
