#include "game/app/Game.h"
#include "game/hud/settings/SettingOptions.h"
#include "game/world/objects/DrawnObject.h"
#include "support/GameFixture.h"

namespace {

const SettingOption& Option(const std::string& name) {
    for (const SettingOption& option : SettingOption::All())
        if (option.name == name)
            return option;
    throw Error("no setting " + name);
}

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

} // namespace
