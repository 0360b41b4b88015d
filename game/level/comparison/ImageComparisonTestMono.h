#pragma once

#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/TextStyle.h"
#include "game/shell/Namespaces.h"

namespace BroltGame::Mono {

/// Shows how alike the comparison finds each pair of some pictures.
class ImageComparisonTestMono final : public Behaviour {
public:
    std::vector<std::shared_ptr<Texture>> texture2Ds;
    /// Lays out what is added to it: two pictures and a text for each pair.
    Ref<RectTransform> imageContainer;
    int textureSize = 32;
    Font font = Font::Bold;

    void Fields(FieldVisitor& field) override;
    void Awake() override;

private:
    std::shared_ptr<Texture> GetTexture(const Texture& source) const;
    void ShowPair(int j, int i);
};

}  // namespace BroltGame::Mono
