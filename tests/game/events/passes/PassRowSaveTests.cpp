#include "game/core/data/ConfigRow.h"
#include "game/events/passes/BattlePassActivity.h"
#include "game/events/passes/BattlePassData.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/panels/UIPanel_ProgressPass.h"
#include "game/persistence/records/files/SaveData_BattlePassActivity.h"
#include "game/persistence/records/files/SaveData_CampKeys.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/CampKeys.h"
#include "game/persistence/service/SaveSet.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "support/GameFixture.h"

namespace {

// What a write of the set holds of one claim: whether it holds the claim's mark, and whether it holds what the claim
// gave.
struct ClaimHeld {
    bool mark = false;
    bool reward = false;
    bool operator==(const ClaimHeld&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ClaimHeld& held) {
    return out << "mark " << held.mark << ", reward " << held.reward;
}

// Every write to the store from its making on, as what it holds of the claim.
class ClaimWrites : public Tracked {
public:
    explicit ClaimWrites(std::function<ClaimHeld(const SaveFiles&)> read) {
        SaveSet::OnWriting.Add(this, [this, read](const SaveFiles& files) { seen.push_back(read(files)); });
    }
    ~ClaimWrites() override { SaveSet::OnWriting.RemoveAll(this); }

    std::vector<ClaimHeld> seen;
};

int SavedGems(const SaveFiles& files) {
    const auto player = files.Get(ZoSaveLoad::PLAYER).As<SaveData_PlayerData>();
    return player ? player->m_premium : -1;
}

std::string SavedCampKey(const SaveFiles& files, const std::string& key) {
    const auto values = files.Get(CampKeys::FILE).As<SaveData_CampKeys>();
    return values ? values->Export().TryGetString(key).value_or("") : "";
}

// A battle pass whose every row gives gems: one on the free track, two on the gold one.
void GemsOnEveryPassRow() {
    BattlePassData::Clear();
    for (int level = 1; level <= BattlePassData::LEVEL_MAX; ++level) {
        ConfigRow row;
        row.Set("Level", ToText(level));
        row.Set("Objective Type", "Match");
        row.Set("Object Target Category", "ANY");
        row.Set("Count", "2");
        for (int month = 1; month <= 12; ++month) {
            row.Set("FreeItem" + ToText(month), "gems");
            row.Set("FreeItemCount" + ToText(month), "1");
            row.Set("BattlePassItem" + ToText(month), "gems");
            row.Set("BattlePassItemCount" + ToText(month), "2");
        }
        BattlePassData::LoadExcelRowData(row);
    }
}

using PassRowSave = GameTest;

} // namespace

// A row's claim of a pass has no other party: the claim writes no save of its own within the frame of the press, and
// the next save, which the frame asks for and which is written behind play, holds the row's reward and its mark
// together, so that a kill at any moment finds the row claimed and paid, or neither.
TEST_F(PassRowSave, AClaimWritesNoSaveInItsFrameAndTheNextSaveHoldsTheRewardWithItsMark) {
    Play("skip-tutorial");
    GemsOnEveryPassRow();
    const auto battlePass = BattlePassActivity::Instance();
    battlePass->SetLevel(2);
    battlePass->m_isPayGoldPass = true;
    // A pass at its second level with the gold pass bought, set by hand: the saves hold it before any claim.
    ASSERT_TRUE(SaveSet::SaveNow());
    Play(R"(sdk remote levelpass_reward {"unlock":1,"payid":"705","text_1":"t","rewards":[)"
         R"({"lv":0,"free":"gems,7","gold":"gems,30"},{"lv":0,"free":"gems,9","gold":"gems,40"}]})");
    const auto levelPass = LevelPassManager::Instance();
    levelPass->ReadConfig();
    levelPass->LoadGameFromSave();
    UIManager::Instance()->ShowUI(MakeShared<UIPanelDataBase>(levelPass->PanelKey(), UIShowLayer::Popup));
    Play("wait 1");
    Ref<UIPanel_LevelPass> levelPanel;
    ASSERT_TRUE(UIManager::Instance()->TryGetUI(levelPass->PanelKey(), levelPanel));

    const auto battleRow = [](bool gold, int level) {
        return [gold, level](const SaveFiles& files) {
            const auto record = files.Get(ZoSaveLoad::Activity_BattlePass).As<SaveData_BattlePassActivity>();
            const std::vector<bool> flags =
                record ? (gold ? record->receivePay : record->receiveNormal) : std::vector<bool>();
            return std::pair(Lists::HasIndex(flags, level - 1) && flags[size_t(level - 1)], gold ? 2 : 1);
        };
    };
    const struct {
        const char* name;
        std::function<void()> claim;
        // Whether the files hold the row's mark, and the gems that the row gives.
        std::function<std::pair<bool, int>(const SaveFiles&)> marked;
    } cases[] = {
        {"the battle pass's free row", [&] { battlePass->ReceiveNormal(1); }, battleRow(false, 1)},
        {"the battle pass's gold row", [&] { battlePass->ReceivePay(1); }, battleRow(true, 1)},
        {"the battle pass's daily box",
         [&] {
             battlePass->SetLevel(BattlePassData::LEVEL_MAX);
             battlePass->NowBoxPoint = BattlePassActivity::NeedBoxPoint;
             battlePass->GiveBoxReward();
         },
         [](const SaveFiles& files) {
             // The box opens again at a time to come, and gives one gem, as the gold row pays.
             const auto record = files.Get(ZoSaveLoad::Activity_BattlePass).As<SaveData_BattlePassActivity>();
             return std::pair(record && record->boxTime > DateTimeOffset::UtcNow(), 1);
         }},
        {"the level pass's row", [&] { levelPanel->Receive(1); },
         [](const SaveFiles& files) {
             return std::pair(SavedCampKey(files, "LevelPass_IsFreeReceived") == "[false,true]", 9);
         }},
    };
    for (const auto& [name, claim, marked] : cases) {
        SCOPED_TRACE(name);
        Play("wait 3");
        const int gems = DescribeGame(session)["balances"]["gems"].AsInt();
        const ClaimWrites writes([&](const SaveFiles& files) {
            const auto [mark, given] = marked(files);
            return ClaimHeld{mark, SavedGems(files) == gems + given};
        });
        const int64_t stamp = SaveSet::Stamp();
        claim();
        EXPECT_EQ(SaveSet::Stamp(), stamp) << "the claim's frame saved the set";
        EXPECT_THAT(writes.seen, testing::IsEmpty());
        Play("wait 1");
        ASSERT_THAT(writes.seen, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(writes.seen.front(), (ClaimHeld{true, true}));
    }
}
