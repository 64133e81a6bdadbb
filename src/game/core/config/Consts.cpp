/*
 * Defines constants that need code to build them: a map of offsets by number, the name lists of
 * the lands, and the default avatar name. The name lists are filled during static initialisation,
 * so static initialisers in other files must not read them.
 */
#include "game/core/config/Consts.h"

#include "game/core/patterns/GlobalAsset.h"

namespace {
// Each character of `variants` ends one name: Level_Home_PremiumLand1 with ABC gives
// Level_Home_PremiumLand1A, Level_Home_PremiumLand1B and Level_Home_PremiumLand1C.
std::vector<std::string> LandVariantNames(const std::string& land, std::string_view variants) {
    return Lists::Select(variants, [&](char variant) { return land + variant; });
}
} // namespace

const OrderedMap<int, IntVector2> Consts::LevelHomeMapOffsetDict = {
    {1, {0, 0}}, {2, {-7, -7}}, {3, {-7, -7}}, {4, {-7, -7}}, {5, {-7, -7}}};

const std::vector<std::string> Consts::Land_1_Names = LandVariantNames("Level_Home_PremiumLand1", "ABC");
const std::vector<std::string> Consts::Land_2_Names = LandVariantNames("Level_Home_PremiumLand2", "ABCD");
const std::vector<std::string> Consts::Land_3_Names = LandVariantNames("Level_Home_PremiumLand3", "ABC");
const std::vector<std::string> Consts::Land_4_Names = LandVariantNames(Land_4_P3Name, "ABCD");
const std::vector<std::string> Consts::Land_5_Names = LandVariantNames(Land_5_A4Name, "ABCD");

// With no GlobalAsset instance the name ends in 16, otherwise in that instance's
// playerProfileCount.
std::string Consts::playerDefaultAvator() {
    constexpr int kUsualProfileCount = 16;
    const auto assets = GlobalAsset::Instance();
    return playerAvatorPicturePrefix + ToText(assets ? assets->playerProfileCount : kUsualProfileCount);
}
