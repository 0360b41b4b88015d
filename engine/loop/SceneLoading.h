#pragma once

#include <memory>
#include <string>
#include <string_view>

/// Replaces all objects, except those kept across loads, with a scene's. The switch happens between two frames: the
/// old objects' disable and destroy callbacks run, then the new ones are made.
namespace Engine::SceneLoading {

class Operation {
public:
    explicit Operation(std::shared_ptr<const bool> done) : done(std::move(done)) {}

    bool IsDone() const { return *done; }

private:
    std::shared_ptr<const bool> done;
};

/// Switches before the next frame. Takes a scene's name or path; an unknown or bad scene throws `ContentError`.
void Load(std::string_view scene);

/// Lets the current frame be shown first, and reads the scene only then. An unknown or bad scene is logged as an error
/// and ends the operation with the old scene in place.
Operation LoadAsync(std::string_view scene);

/// The name of the scene loaded last; empty before the first.
std::string ActiveScene();

/// How many switches there have been, which tells a reloaded scene from its earlier self.
int LoadCount();

/// Carries out the switches that were asked for. The application does this before each frame.
void CompletePending();
void Reset();

}  // namespace Engine::SceneLoading
