#include "game/app/Game.h"
#include "game/hud/settings/SettingOptions.h"
#include "game/persistence/service/SaveSet.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/services/ads/AdManager.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

const SettingOption& Option(const std::string& name) {
    for (const SettingOption& option : SettingOption::All())
        if (option.name == name)
            return option;
    throw Error("no setting " + name);
}

// A player who has paid, for as long as it stands.
struct PayingPlayer {
    PayingPlayer() : was(std::exchange(AdManager::IsPayingUser, [] { return true; })) {}
    ~PayingPlayer() { AdManager::IsPayingUser = was; }
    std::function<bool()> was;
};

// The settings can be switched while an area is being left: the objects that went with it stay in the lists of
// objects until the next area has loaded.
TEST_F(GameTest, TheSettingsCanBeSwitchedWhileAnAreaIsLeft) {
    Play("skip-tutorial\n settle");
    const std::vector<Ref<DrawnObject>> objects = DrawnObject::GetAllDrawnObjects();
    ASSERT_FALSE(objects.empty());
    Game::IsChangingScenes = true;
    Destroy(objects.front()->Object());
    Play("wait 0.05");
    ASSERT_FALSE(objects.front());
    for (const char* name : {"HideHighlight", "HideDecorations", "CampAutonomy", "Tutorial"}) {
        const SettingOption& option = Option(name);
        const bool wasOn = option.isOn();
        EXPECT_NO_THROW(option.set(!wasOn)) << name;
        EXPECT_NO_THROW(option.set(wasOn)) << name;
        EXPECT_EQ(option.isOn(), wasOn) << name;
    }
    Game::IsChangingScenes = false;
    Play("enter Level_1_1");
}

// A paying player's choice of ads is stored with the save of the set that holds the options changed beside it: a
// kill before that save finds neither the other option nor the ads changed, and one after it finds both.
TEST_F(GameTest, APayingPlayersAdsAreStoredWithTheSaveOfTheOtherOptions) {
    constexpr const char* kAdsKey = "EnableWatchRewardedADForPaidPlayer";
    Play("skip-tutorial\n settle\n wait 3");
    const PayingPlayer paying;
    const SettingOption& sound = Option("Sound");
    const SettingOption& noAds = Option("NoRewardedAds");
    ASSERT_FALSE(noAds.isOn());
    const bool soundWasOn = sound.isOn();
    sound.set(!soundWasOn);
    AdManager::SetEnableWatchRewardedAD_ForPaidPlayer(false);
    EXPECT_TRUE(noAds.isOn());
    EXPECT_TRUE(SaveSet::IsRequested());
    EXPECT_EQ(MMUtils::GetInt(kAdsKey, 1, true), 1) << "stored before the save of the sound's change";
    Play("wait 3");
    EXPECT_FALSE(SaveSet::IsRequested());
    EXPECT_EQ(MMUtils::GetInt(kAdsKey, 1, true), 0);
    EXPECT_TRUE(noAds.isOn());
    // Turned on again, and off once more before the save: the last choice is the one stored.
    noAds.set(false);
    AdManager::SetEnableWatchRewardedAD_ForPaidPlayer(false);
    noAds.set(false);
    EXPECT_FALSE(noAds.isOn());
    EXPECT_EQ(MMUtils::GetInt(kAdsKey, 1, true), 0);
    Play("wait 3");
    EXPECT_EQ(MMUtils::GetInt(kAdsKey, 1, true), 1);
    EXPECT_FALSE(noAds.isOn());
    sound.set(soundWasOn);
}

// A choice made while the save that holds the one before it is being written is the game's until the save after it
// stores it: the write of the one before neither hides it nor drops it.
TEST_F(GameTest, APayingPlayersAdsChosenWhileASaveIsWrittenAreStoredWithTheSaveAfter) {
    constexpr const char* kAdsKey = "EnableWatchRewardedADForPaidPlayer";
    Play("skip-tutorial\n settle\n wait 3");
    const PayingPlayer paying;
    const SettingOption& noAds = Option("NoRewardedAds");
    ASSERT_FALSE(noAds.isOn());
    bool chosenAgain = false;
    // Steps after a save run in the order they were asked for: this one comes between the save on disk and the
    // store of the choice that it holds.
    SaveSet::AfterNextSave([&] {
        return Action<>([&] {
            EXPECT_TRUE(noAds.isOn()) << "the choice reads as made while its save is written";
            noAds.set(false);
            chosenAgain = true;
        });
    });
    AdManager::SetEnableWatchRewardedAD_ForPaidPlayer(false);
    Play("wait 3");
    ASSERT_TRUE(chosenAgain);
    EXPECT_FALSE(noAds.isOn());
    Play("wait 3");
    EXPECT_EQ(MMUtils::GetInt(kAdsKey, 1, true), 1) << "the later choice is stored";
    EXPECT_FALSE(noAds.isOn());
}

} // namespace
