#pragma once

// The framework library's namespaces, each opened to what it builds on. Nothing leaks into the global one.

namespace Engine {}

namespace Brolt {
namespace Ecs {}
namespace BroltLib::Math {}
}  // namespace Brolt

namespace BroltLib {
namespace Core {}
namespace DataManagement {}
namespace DataStructures {}
namespace DebugUtils {}
namespace Math {}
namespace Mono {}
namespace Utils {}
}  // namespace BroltLib

namespace BroltGame::Templates::Spline {
using namespace Engine;
}

namespace BroltLib {
using namespace Engine;
using namespace Brolt::Ecs;
using namespace Brolt::BroltLib::Math;
using namespace Core;
using namespace DataManagement;
using namespace DataStructures;
using namespace DebugUtils;
using namespace ::BroltLib::Math;
using namespace Mono;
using namespace Utils;
}  // namespace BroltLib

// Inside `Brolt`, a plain `BroltLib::` names the nested namespace.
namespace Brolt::BroltLib {
using namespace ::BroltLib;
}
