#pragma once

#include <string>

namespace Engine {

struct AppConfig {
    // No window, no SDL video, nothing drawn; the clock steps FixedStep per frame as fast as
    // frames are asked for.
    bool Headless = false;
    // Headless: each frame still walks the world into the counting renderer (what drawing tests
    // read). A run that only plays turns this off: screenshots still draw on demand.
    bool HeadlessCountsDraws = true;
    std::string Title = "Idle RPG";
    int ReferenceWidth = 922;
    int ReferenceHeight = 2048;
    double FixedStep = 1.0 / 60.0;
    // Real clock (window): a frame never advances more than this (after a stall or a drag).
    double MaxDeltaTime = 0.1;
    // Window: frames per second cap when the display does not pace presents (0: no cap).
    int TargetFps = 60;
    // Window height in pixels; 0 picks one that fits the screen (at most 1000).
    int WindowHeight = 0;
};

} // namespace Engine
