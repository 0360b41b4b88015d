/*
 * Lists the enabled drawables in the order of enabling; the raw pointers rely on `OnDisable`
 * preceding destruction.
 */
#include "engine/render/Drawable.h"

namespace Engine {
namespace {

std::vector<Drawable*> enabledDrawables;

}  // namespace

void Drawable::OnEnable() { enabledDrawables.push_back(this); }

void Drawable::OnDisable() { std::erase(enabledDrawables, this); }

const std::vector<Drawable*>& Drawable::All() { return enabledDrawables; }

}  // namespace Engine
