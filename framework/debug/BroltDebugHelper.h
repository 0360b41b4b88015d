#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "framework/Namespaces.h"

namespace BroltLib::DebugUtils {

/// Holds a frame's debug texts until labels can be drawn.
class BroltDebugHelper final : public Behaviour {
public:
    struct TextInfo {
        std::string text;
        int fontSize = 0;
        Vector3 pos;
        Color color;
    };

    /// Made on first use and kept across scene loads.
    static BroltDebugHelper& Helper();

    void Add(TextInfo info);
    void OnGUI() override;

private:
    std::vector<TextInfo> textInfos;
    std::int64_t frame = 0;
};

}  // namespace BroltLib::DebugUtils
