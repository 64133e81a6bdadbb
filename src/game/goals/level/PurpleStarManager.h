#pragma once

// Decides whether a goal's fallen star comes down as a purple one.
class PurpleStarManager {
public:
    static bool CanCreatePurpleStar();
    // The chance under one variant of the "purple_star_drop_rate" setting, for a level of that energy cost.
    static float Chance(int variant, int energyCost);
};
