#pragma once

// Registers the game's two scenes with the engine.
namespace GameScenes {
void Register();
}
