#pragma once

#include "engine/Core/Rect.h"
#include "engine/Core/Vec2.h"

namespace Engine {

// Fits the reference area (922 x 2048) into a window of any size, keeping its aspect: bars on
// the sides or at top and bottom. Maps between window pixels and reference coordinates.
struct Letterbox {
    Rect Viewport;      // the reference area inside the window, in window pixels
    float Scale = 1.0f; // window pixels per reference unit

    static Letterbox Fit(int windowWidth, int windowHeight, int referenceWidth, int referenceHeight);
    // The largest whole-pixel window of the reference aspect inside the available area (the
    // display's usable part): the height rounded down, the width to the nearest pixel within the room.
    struct Size {
        int Width = 0;
        int Height = 0;
    };
    static Size LargestWindow(int availableWidth, int availableHeight, int referenceWidth, int referenceHeight);
    Vec2 WindowToReference(Vec2 window) const;
    Vec2 ReferenceToWindow(Vec2 reference) const;
};

} // namespace Engine
