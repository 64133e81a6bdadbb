/*
 * Rolls for a purple star. The roll is refused where purchases are impossible and in event or
 * challenge areas; otherwise a context setting picks a variant, and Chance turns it and the
 * current level's energy cost into a probability.
 */
#include "game/goals/level/PurpleStarManager.h"

#include "game/core/module/Context.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/MDConsts.h"
#include "game/level/PlayLevel.h"
#include "game/world/globals/Globals.h"

bool PurpleStarManager::CanCreatePurpleStar() {
    if (!PlayState::CanMakePurchase() || PlayState::InAnEventArea() || PlayState::InAChallengeArea())
        return false;
    const int dropRate =
        Context::GetInstance()->GetData(MDConsts::SETTINGS__CONTEXT_KEY, "purple_star_drop_rate").AsInt(0);
    return Globals::Chance(Chance(dropRate, PlayLevel::CurrentLevelData()->EnergyCost));
}

float PurpleStarManager::Chance(int variant, int energyCost) {
    constexpr float K_CHANCE_OF_DRAGON_STAR = 0.05f;
    // Variants 1 to 3, then 4 to 6: low, middle and high.
    constexpr float kFlat[] = {0.01f, 0.025f, 0.1f};
    constexpr float kByEnergyCost[][7] = {{0.007f, 0.014f, 0.021f, 0.028f, 0.035f, 0.042f, 0.05f},
                                          {0.014f, 0.028f, 0.0425f, 0.056f, 0.07f, 0.085f, 0.1f},
                                          {0.03f, 0.06f, 0.09f, 0.12f, 0.15f, 0.18f, 0.21f}};
    if (Lists::HasIndex(kFlat, variant - 1))
        return kFlat[variant - 1];
    // Variant 5 at energy cost 3 reads row 1, column 2, giving 0.0425. A cost of 9 is clamped to
    // the last column, giving 0.1.
    if (Lists::HasIndex(kByEnergyCost, variant - 4))
        return kByEnergyCost[variant - 4][Math::Clamp(energyCost - 1, 0, 6)];
    // Variants outside 1 to 6 end here.
    return K_CHANCE_OF_DRAGON_STAR;
}
