#pragma once

#include "framework/Namespaces.h"

// The scene layer's namespaces, each opened to the others and to the layers below.

namespace Brolt {
namespace BroltEcsSceneIntegration {
namespace Components {}
namespace SerializedComponents {}
namespace Systems {}
}  // namespace BroltEcsSceneIntegration
namespace Components {}
namespace Systems {}
namespace Tween {}
}  // namespace Brolt

namespace Brolt::BroltEcsSceneIntegration {
using namespace ::BroltLib;
using namespace Brolt::BroltEcsSceneIntegration::Components;
using namespace Brolt::BroltEcsSceneIntegration::SerializedComponents;
using namespace Brolt::BroltEcsSceneIntegration::Systems;
using namespace Brolt::Components;
using namespace Brolt::Systems;
using namespace Brolt::Tween;
}  // namespace Brolt::BroltEcsSceneIntegration

namespace Brolt::Components {
using namespace BroltEcsSceneIntegration;
}

namespace Brolt::Systems {
using namespace BroltEcsSceneIntegration;
}

namespace Brolt::Tween {
using namespace BroltEcsSceneIntegration;
}
