#include "game/core/data/GiftReward.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanelData_RewardsPanel.h"
#include "game/ui/rewards/UIPanel_RewardsPanel.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "support/GameFixture.h"

namespace {

// What a row of the panel shows: whether it is shown, where, and the rewards of its slots that are shown.
struct Row {
    bool shown = false;
    Vec2 at;
    std::vector<std::string> names;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& row) {
    return out << (row.shown ? "shown" : "hidden") << " at (" << row.at.x << ", " << row.at.y << ") "
               << Text::Join(",", row.names);
}

Row RowOf(const Ref<SceneObject>& row) {
    Row seen{row->IsActiveSelf(), {row->LocalPosition().x, row->LocalPosition().y}, {}};
    for (const Ref<SceneObject>& slot : row->Children())
        if (seen.shown && slot->IsActiveSelf())
            seen.names.push_back(
                slot->Find("Icon")->GetComponent<Component_Kivo_DrawnObjectIcon>()->PrefabNameOfDrawnObject());
    return seen;
}

} // namespace

// The rows of the rewards panel take the gems first, five to a row, or split where the giver says, with the tips of
// where each row goes; a shop pack shows its gems large, its items under them or a tip in their place.
TEST_F(GameTest, TheRewardsPanelLaysOutItsRowsAsTheRewardsAndTheSplitAsk) {
    Play("skip-tutorial");
    const std::vector<GiftReward> three{{"Key_1", 1}, {"Key_2", 1}, {"Water_4", 1}};
    std::vector<GiftReward> nine, ten;
    for (int index = 0; index < 10; ++index)
        (index < 9 ? nine : ten).push_back({"Key_1", index + 1});
    ten.insert(ten.begin(), nine.begin(), nine.end());
    const std::string gem = "gems";
    const std::string camp = ScriptLocalization::Get("Script/Event/GotoGarden");
    const std::string event = ScriptLocalization::Get("Script/Event/GotoEventLevel");
    const struct {
        const char* name;
        Shared<UIPanelData_RewardsPanel> record;
        Row first, second;
        std::string leftTip;
        std::string rightTip;
        bool shopPack;
    } cases[] = {
        {"three and gems",
         MakeShared<UIPanelData_RewardsPanel>(100, three),
         {true, {0, 0}, {gem, "Key_1", "Key_2", "Water_4"}},
         {false, {0, -130}, {}},
         "",
         "",
         false},
        {"nine and gems",
         MakeShared<UIPanelData_RewardsPanel>(100, nine),
         {true, {0, 130}, {gem, "Key_1", "Key_1", "Key_1", "Key_1"}},
         {true, {0, -130}, {"Key_1", "Key_1", "Key_1", "Key_1", "Key_1"}},
         "",
         "",
         false},
        {"ten and gems: no gems",
         MakeShared<UIPanelData_RewardsPanel>(100, ten),
         {true, {0, 130}, std::vector<std::string>(5, "Key_1")},
         {true, {0, -130}, std::vector<std::string>(5, "Key_1")},
         "",
         "",
         false},
        {"split after two",
         MakeShared<UIPanelData_RewardsPanel>(2, 100, three),
         {true, {0, 87}, {gem, "Key_1"}},
         {true, {0, -223}, {"Key_2", "Water_4"}},
         camp,
         event,
         false},
        {"to the camp",
         MakeShared<UIPanelData_RewardsPanel>(-1, 0, three),
         {true, {0, 0}, {"Key_1", "Key_2", "Water_4"}},
         {false, {0, -130}, {}},
         camp,
         "",
         false},
        {"shop pack",
         MakeShared<UIPanelData_RewardsPanel>(500, three, "Bonus", "", "Bottom"),
         {true, {0, -130}, {"Key_1", "Key_2", "Water_4"}},
         {false, {0, -130}, {}},
         "",
         "",
         true},
    };
    for (const auto& test : cases) {
        UIManager::Show(test.record);
        Play("wait 1");
        const Ref<UIPanel_RewardsPanel> panel = Scenes::FindComponent<UIPanel_RewardsPanel>();
        ASSERT_TRUE(panel) << test.name;
        const Ref<SceneObject> container = panel->Object()->Find("Container");
        const auto pictured = [](Row row) {
            for (std::string& name : row.names)
                name = UIGlobal::GetGiftRewardShowPrefabName(name);
            return row;
        };
        EXPECT_EQ(RowOf(container->Find("Grid1")), pictured(test.first)) << test.name;
        EXPECT_EQ(RowOf(container->Find("Grid2")), pictured(test.second)) << test.name;
        const auto tip = [&](const char* name) {
            const Ref<SceneObject> label = container->Find(name);
            return label->IsActiveSelf() ? label->GetComponent<Label>()->GetText() : std::string();
        };
        EXPECT_EQ(tip("LeftTip"), test.leftTip) << test.name;
        EXPECT_EQ(tip("RightTip"), test.rightTip) << test.name;
        EXPECT_EQ(container->Find("ShopPack")->IsActiveSelf(), test.shopPack) << test.name;
        Play("back\n wait 1");
    }
}

// Puzzle pieces are no object of the board: their slot shows the puzzle's picture and count instead of an icon, so
// that a tier of the task pass that gives pieces alone shows them rather than an empty panel; an object's slot shows
// its icon alone.
TEST_F(GameTest, TheRewardsPanelPicturesPuzzlePieces) {
    Play("skip-tutorial");
    const struct {
        const char* name;
        std::vector<GiftReward> rewards;
        // Each slot shown: the icon's template, or "pieces", and the count.
        std::vector<std::string> slots;
    } cases[] = {
        {"pieces alone", {{"Puzzle_pieces", 3}}, {"pieces x3"}},
        {"pieces and gems", {{"Puzzle_pieces", 2}, {"gems", 30}}, {"pieces x2", "Premium_Currency_Root +30"}},
        {"an object after them", {{"Key_1", 1}}, {"Key_1 x1"}},
    };
    for (const auto& test : cases) {
        UIManager::Show(MakeShared<UIPanelData_RewardsPanel>(0, test.rewards));
        Play("wait 1");
        const Ref<UIPanel_RewardsPanel> panel = Scenes::FindComponent<UIPanel_RewardsPanel>();
        ASSERT_TRUE(panel) << test.name;
        std::vector<std::string> seen;
        for (const Ref<SceneObject>& slot : panel->Object()->Find("Container")->Find("Grid1")->Children()) {
            if (!slot->IsActiveSelf())
                continue;
            const bool pieces = slot->Find("Pieces")->IsActiveSelf();
            const std::string icon =
                slot->Find("Icon")->GetComponent<Component_Kivo_DrawnObjectIcon>()->PrefabNameOfDrawnObject();
            EXPECT_TRUE(pieces != !icon.empty()) << test.name << ": the picture and an icon both or neither";
            seen.push_back(
                Concat(pieces ? "pieces" : icon, " ", slot->Find("Count")->GetComponent<Label>()->GetText()));
        }
        EXPECT_EQ(seen, test.slots) << test.name;
        Play("back\n wait 1");
    }
}
