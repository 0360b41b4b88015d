/*
 * Follows taps against a set sequence of screen sides and brings up the console when the last one
 * matches. `matchedTaps` carries the progress between frames.
 */
#include "game/screens/console/DevWindowListener.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/screens/console/DevWindow.h"

namespace BroltGame::DeveloperWindow {

void DevWindowListener::Fields(FieldVisitor& field) { field("sequence", sequence); }

void DevWindowListener::OnValidate() {
    const auto isSide = [](int side) { return side == left || side == right; };
    // An empty list would make `sequence.at` throw at the first tap.
    if (sequence.empty() || !std::all_of(sequence.begin(), sequence.end(), isSide)) {
        throw std::invalid_argument("sequence takes a list of sides: 0 for left, 1 for right");
    }
}

void DevWindowListener::Update() {
    if (!Input::PointerDown() || devWindow) return;
    const Vector2 fromCenter = Input::PointerPosition() - Screen::Size() / 2.0f;
    // A tap in the lower half neither advances nor resets the progress.
    if (fromCenter.y <= 0) return;

    // A wrong tap does not count as the first of the next attempt.
    const int side = fromCenter.x >= 0 ? right : left;
    matchedTaps = side == sequence.at(matchedTaps) ? matchedTaps + 1 : 0;
    if (matchedTaps < sequence.size()) return;

    // Cleared so that reopening the console takes the whole sequence again.
    matchedTaps = 0;
    devWindow = DevWindow::Instance()->GetSceneObject();
}

}  // namespace BroltGame::DeveloperWindow
