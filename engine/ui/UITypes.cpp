/*
 * Binds the concrete UI behaviour classes to string names in the given registry.
 */
#include "engine/ui/UITypes.h"

#include "engine/content/ContentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/WorldText.h"

namespace Engine {

void RegisterUITypes(ContentTypes& types) {
    // The names are literals, independent of the class names: renaming a class leaves its entry as
    // it was, while changing a literal changes the name by which the type is registered. A new UI
    // behaviour needs its own line here.
    types.AddBehaviour<Button>("Button");
    types.AddBehaviour<Canvas>("Canvas");
    types.AddBehaviour<CanvasScaler>("CanvasScaler");
    types.AddBehaviour<GridLayout>("GridLayout");
    types.AddBehaviour<Image>("Image");
    types.AddBehaviour<InputField>("InputField");
    types.AddBehaviour<RawImage>("RawImage");
    types.AddBehaviour<RectMask>("RectMask");
    types.AddBehaviour<Text>("Text");
    types.AddBehaviour<WorldText>("WorldText");
}

}  // namespace Engine
