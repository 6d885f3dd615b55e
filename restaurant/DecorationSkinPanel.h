#pragma once

// The skin panel of a piece of furniture, where the player previews, buys and
// applies its looks.
class DecorationSkinPanel {
public:
    // Whether the panel is open: the top bar's buttons do nothing while it is.
    static bool IsOpen();
};
