#pragma once

#include "engine/core/Asset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace Engine {

/// How the world is lit and what lies behind it.
class RenderPipelineAsset final : public Asset {
public:
    /// A gradient from the horizon up to `top`, and down to `bottom`.
    struct Sky {
        Color top{0.36f, 0.68f, 0.98f};
        Color horizon{0.86f, 0.94f, 1};
        Color bottom{0.86f, 0.94f, 1};
        /// The height of the horizon, and of the gradient on either side of it, as sines of the elevation.
        float level = 0;
        float spread = 0.3f;

        void Fields(FieldVisitor& field);
    };

    /// The distances from the camera between which things fade into the sky.
    struct Fog {
        float start = 400;
        float end = 1000;

        void Fields(FieldVisitor& field);
    };

    struct Sun {
        /// The way its light travels.
        Vector3 direction{0.45f, -0.8f, 0.4f};
        Color color{0.36f, 0.33f, 0.26f};

        void Fields(FieldVisitor& field);
    };

    /// The light on faces that look up and down.
    struct Ambient {
        Color above{0.72f, 0.74f, 0.8f};
        Color below{0.58f, 0.58f, 0.66f};

        void Fields(FieldVisitor& field);
    };

    struct Shadows {
        /// How far from the camera they reach; 0 for none. The shorter, the sharper.
        float distance = 100;
        /// Multiplies what lies in shadow.
        Color tint{0.72f, 0.76f, 0.88f};

        void Fields(FieldVisitor& field);
    };

    void Fields(FieldVisitor& field) override;
    void OnLoaded() override;

    Sky sky;
    Fog fog;
    Sun sun;
    Ambient ambient;
    Shadows shadows;
};

}  // namespace Engine
