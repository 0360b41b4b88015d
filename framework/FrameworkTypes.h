#pragma once

namespace Engine {
class ContentTypes;
}  // namespace Engine

namespace BroltLib {

void RegisterFrameworkTypes(Engine::ContentTypes& types);

}  // namespace BroltLib
