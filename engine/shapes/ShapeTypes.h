/*
 * Declares the registration of the mesh asset that shapes make.
 */
#pragma once

namespace Engine {

class ContentTypes;

void RegisterShapeTypes(ContentTypes& types);

}  // namespace Engine
