/*
 * Runs small levels in a real playthrough and reads the painted flag back as text. Restart builds
 * the game and registers the pictures, and Open defines a level, loads it and takes a new view of
 * it, which the other helpers then use. Begin and Play add steering on top of Open, and the Run
 * methods step the game while moving the finger, if there is one. The Cloth methods squeeze one
 * line of a canvas into a strip of samples and turn it into runs of letters.
 */
#include "tests/game/level/LevelTest.h"

#include <algorithm>
#include <sstream>

#include "engine/content/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "game/LevelController.h"
#include "game/shell/flow/CustomSceneManager.h"
#include "scene/binding/EntityExtensions.h"
#include "tools/playtest/LevelRun.h"

namespace BroltGame {
namespace {

// A sample stands for 0.1 units, so run lengths come in tenths: 15 equal samples read as 1.5.
constexpr float SamplesPerUnit = 10;

// The picture stays 256 by 256 whatever the rectangle's size, so 128 by 128 covers a quarter and
// the rest stays transparent.
std::string WhiteRectangle(int width, int height) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256"><rect fill="#ffffff" width=")" +
           std::to_string(width) + R"(" height=")" + std::to_string(height) + R"("/></svg>)";
}

void DefinePictures() {
    const std::string mark = "extends: materials/canvas/paint.yaml\ntextures: {_Texture: stamps/corner.svg}\n";
    Resources::Define("flags/white.svg", WhiteRectangle(256, 256));
    Resources::Define("stamps/corner.svg", WhiteRectangle(128, 128));
    Resources::Define("materials/canvas/passed.yaml", mark + "color: '#00ff00'");
    Resources::Define("materials/canvas/failed.yaml", mark + "color: '#000000'");
}

std::string WithDefaults(const std::string& level) {
    std::string text = "extends: LevelBase\nworld: Nowhere\n";
    // The defaults are added as a whole or not at all. A level with its own settings has to name
    // its flag and horizontalFlag itself.
    if (level.find("settings:") == std::string::npos)
        text += "settings: {flag: flags/white.svg, horizontalFlag: true}\n";
    return text + level;
}

// Each channel counts as 0 below 128 and as 1 from there on, which gives an index of 4r + 2g + b.
// Red 255, green 215, blue 0 gives 4 + 2 + 0 = 6, a Y.
char LetterOf(Color32 pixel) { return "KBGCRMYW"[pixel.r / 128 * 4 + pixel.g / 128 * 2 + pixel.b / 128]; }

/// Reads a line of the canvas, which is one sample wide or one high.
std::string RunsOfColor(const RenderTexture& canvas, Vector2 size, Vector2 scale, Vector2 offset) {
    // The side that the caller passes as 0 still needs one pixel, or there would be no line to
    // read.
    RenderTexture line(std::max(RoundToInt(size.x * SamplesPerUnit), 1),
                       std::max(RoundToInt(size.y * SamplesPerUnit), 1));
    Graphics::Blit(canvas, line, scale, offset);
    const std::shared_ptr<Texture> picture = Graphics::ReadPixels(line);
    std::string letters;
    for (const Color32 pixel : picture->Pixels()) letters += LetterOf(pixel);

    std::ostringstream runs;
    for (std::size_t start = 0, end = 0; start < letters.size(); start = end) {
        // In the last run no other letter follows and the search gives npos, which min cuts down
        // to the end of the string.
        end = std::min(letters.find_first_not_of(letters[start], start), letters.size());
        runs << (start > 0 ? " " : "") << letters[start] << static_cast<float>(end - start) / SamplesPerUnit;
    }
    return runs.str();
}

Playtest::Route RouteOf(std::vector<Playtest::Route::Move> moves) {
    Playtest::Route route;
    route.moves = std::move(moves);
    return route;
}

}  // namespace

void LevelTest::Restart() {
    // The steering belongs to the game that is about to be replaced. The level view stays as it
    // was until the next Open.
    finger.reset();
    Playtest::Options options;
    options.application.dataDir = dataFolder.Path();
    game.emplace(options);

    DefinePictures();
    Resources::Define("templates/Nowhere.yaml", "name: World");
}

std::string LevelTest::Define(const std::string& levelText) {
    // The counter survives Restart, so a fixture never takes the name of an earlier one in the
    // same test.
    const std::string name = "Fixture" + std::to_string(++definedLevels);
    Resources::Define("levels/" + name + ".yaml", WithDefaults(levelText));
    return name;
}

void LevelTest::Open(const std::string& levelText) {
    constexpr float LoadingSeconds = 0.5f;

    // A finger left from an earlier level would otherwise go on steering in RunUntil.
    finger.reset();
    CustomSceneManager::currentLevel = 0;
    CustomSceneManager::LoadScene(Define(levelText));
    game->Wait(LoadingSeconds);
    // By now the level has to be found, as value() throws on an empty result. Opening again
    // replaces the view, so nothing keeps looking at the previous level.
    level = Playtest::LevelView::Find().value();
}

void LevelTest::Begin(const std::string& levelText, Moves moves) {
    Open(levelText);
    finger.emplace(RouteOf(std::move(moves)));
    game->WaitUntil([this] { return !level->IsBehindStartScreen(); }, "the run");
}

Playtest::LevelOutcome LevelTest::Play(const std::string& levelText, Moves moves) {
    Open(levelText);
    return Playtest::PlayLevel(*game, RouteOf(std::move(moves)));
}

void LevelTest::RunUntil(const std::function<bool()>& done) {
    const auto steer = [&] {
        // The finger moves before the condition is checked, and after LiftFinger the run simply
        // goes on unsteered.
        if (finger) finger->Update(*level);
        return done();
    };
    game->WaitUntil(steer, "the test's next point");
}

void LevelTest::RunTo(float distance) {
    RunUntil([&] { return level->Distance() >= distance; });
}

void LevelTest::LiftFinger() {
    finger.reset();
    // The game needs a frame to notice that the pointer is up.
    game->Step();
}

std::string LevelTest::ClothAlong(float band) const { return ClothAlong(level->Canvas(), Flag().length, band); }

std::string LevelTest::ClothAlong(const RenderTexture& picture, float length, float band) const {
    // A scale of 0 across keeps all samples in one column, and the offset picks it. On a flag 6
    // wide, band -3 gives 0, band 0 gives 0.5 and band 1.5 gives 0.75.
    return RunsOfColor(picture, {0, length}, {0, 1}, {band / Flag().width + 0.5f, 0});
}

std::string LevelTest::ClothAcross(float distance) const {
    return RunsOfColor(level->Canvas(), {Flag().width, 0}, {1, 0}, {0, distance / Flag().length});
}

Vector3 LevelTest::PlayerPosition() const { return EntityExtensions::GetTransform(Player()).Position(); }

const LevelState& LevelTest::State() { return Scene::FindObjectOfType<LevelController>()->State(); }

SceneObject& LevelTest::Named(const std::string& name) { return *Scene::Find(name); }

}  // namespace BroltGame
