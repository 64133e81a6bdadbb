/*
 * Carries out and describes rewards on behalf of the UI, which reaches the game's systems through
 * the UIGlobal::Rewards interface. Lookups turn a reward's name into facts from its object
 * definition, with an empty optional when there is none. The giving methods pass rewards on to
 * counters, packs, the saved bring-home list, the board or a loot orb. Install registers the
 * single stateless instance, and each call works on the live singletons.
 */
#include "game/app/RewardHooks.h"

#include "game/core/play/PlayState.h"
#include "game/economy/currency/TumlinInfinityEnergy.h"
#include "game/economy/gifts/CycleGiftConfig.h"
#include "game/economy/rewards/DefinitionUtils.h"
#include "game/economy/rewards/RewardDrop.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/events/collections/OpenCollectPackage.h"
#include "game/events/maps/WonderLandManager.h"
#include "game/events/seasonal/SeasonIslandSystem.h"
#include "game/level/Level.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/rewards/UIPanel_RewardsPanel.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootBundle.h"
#include "game/world/loot/LootOrb.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/tidying/Organize_PropsManager.h"

namespace {

class LiveRewards final : public UIGlobal::Rewards {
public:
    // Handles just these three types; a type outside them is ignored without an error. For the
    // infinite energy the count is passed on as an amount of time.
    void CreditCounter(RewardNameType type, int count) const override {
        if (type == RewardNameType::TumlinInfinityEnergy)
            TumlinInfinityEnergy::Instance()->AddInfinityTime(count);
        else if (type == RewardNameType::Organize_Props)
            Organize_PropsManager::Instance()->AddAmount(count);
        else if (type == RewardNameType::Coin_Tower)
            WonderLandManager::Instance()->AddAmount(count);
    }
    // The name is tested before the definition is fetched, so an unknown name ends as an empty
    // optional.
    std::optional<std::string> ObjectPrefab(const std::string& name) const override {
        const auto definition =
            MatchObjectDefinition::ContainsKey(name) ? MatchObjectDefinition::GetDefinition(name) : nullptr;
        return definition ? std::optional(definition->PrefabName) : std::nullopt;
    }
    std::optional<float> ObjectStrength(const std::string& name) const override {
        const auto definition = MatchObjectDefinition::GetDefinition(name);
        return definition ? std::optional(definition->Strength) : std::nullopt;
    }
    std::optional<ObjectFacts> Facts(const std::string& name) const override {
        Shared<MatchObjectDefinition> definition;
        return MatchObjectDefinition::TryGetValue(name, definition) ? std::optional(definition->Facts()) : std::nullopt;
    }
    int CurrentSeason() const override { return static_cast<int>(SeasonIslandSystem::Instance()->CurrentSeason()); }
    // Copies just the prefab name and the number out of the parsed reward; text that yields no
    // reward gives an empty optional.
    std::optional<GiftReward> ParseReward(const std::string& text) const override {
        const auto reward = DefinitionUtils::SplitReward(text);
        return reward ? std::optional(GiftReward{reward->prefabName, reward->num}) : std::nullopt;
    }
    bool IsObject(const std::string& name) const override { return MatchObjectDefinition::ContainsKey(name); }
    std::optional<std::string> ObjectDisplayName(const std::string& name) const override {
        Shared<MatchObjectDefinition> definition;
        return MatchObjectDefinition::TryGetValue(name, definition) ? std::optional(definition->Name()) : std::nullopt;
    }

    void GivePuzzlePieces(const GiftReward& pieces) const override {
        RewardPackSystem::Instance()->GiveReward(RewardPackItem(pieces.name, pieces.num));
    }
    void OpenCardPacks(const std::string& name, int count) const override {
        UIManager::Instance()->OpenUIPanel(MakeShared<OpenCollectPackage>(name, count), UIShowLayer::PopupFront);
    }
    // The name must belong to a known object definition. With dropHere false the rewards are only
    // saved to be brought home, and nothing appears on the board.
    void DropObjects(const std::string& name, int count, bool dropHere) const override {
        for (int i = 0; i < count; ++i) {
            // A record is made in each round, so a count of 3 yields three records and not one
            // shared by three objects.
            const auto record = RewardDrop::PaidRecord(MatchObjectDefinition::GetDefinition(name));
            if (!dropHere) {
                SaveLoad::AddItemToSavedBringHomeRewards(record);
            } else if (const auto object = DrawnObject::LoadFromSave_Entity(record, true)) {
                // The object is put at the centre of the screen before it is sent on to a free
                // cell or an orb.
                object->SetRootPosition(GuiManager::GetScreenCenterInWorldSpace().XY());
                Globals::JumpDropToFreeMetaCell_OrShoveIntoOrb(object, true, RewardDrop::kImpactParticles);
            }
        }
    }
    // Packs all the rewards into one orb, with one record for each single object: rewards with
    // numbers 2 and 3 give an orb of five records. A reward whose number is zero adds none.
    void DropOrb(const std::string& tipName, const std::vector<GiftReward>& objects, bool isLockCamera) const override {
        constexpr float kOrbScale = 1.5f;
        std::vector<Shared<SaveData_DrawnObject>> records;
        for (const GiftReward& reward : objects) {
            for (int i = 0; i < reward.num; ++i)
                records.push_back(RewardDrop::PaidRecord(MatchObjectDefinition::GetDefinition(reward.name)));
        }
        const Ref<DrawnObject> orb = LootOrb::Create(records);
        orb->ScaleRestingScale(kOrbScale);
        orb->RestoreLocalScale();
        orb->SetLabel(tipName);
        // The bundle is marked before the orb is handed to the level's drop.
        orb->CustomLootBundle()->IsLevelReward = true;
        Level::DropLevelLootOrb_UseForGiveReward(orb);
        // The position is set after the drop call, so this one stands: the spring in a home area,
        // a default position elsewhere.
        orb->SetRootPosition(PlayState::InAHomeArea() ? Level::Level_Home_Spring_Position : Vec2());
        // A locked camera means that the orb is not followed.
        if (!isLockCamera)
            RewardDrop::Follow(orb);
    }
    void ReceiveInHome(const RewardLine& reward) const override {
        RewardItem(reward.prefabName, reward.count, reward.source).ReceiveInHome();
    }
};

// Kept for the whole run, because UIGlobal holds on to rewards by address.
const LiveRewards s_liveRewards;

} // namespace

void RewardHooks::Install() {
    UIGlobal::SetRewards(&s_liveRewards);
    // The third kind of gift chain draws its own panel above the others of its layer.
    UIPanel_RewardsPanel::StandsAboveItsLayer = [] {
        // The event type is read at each call and not at installation, so a later change of the
        // gift chain is taken into account.
        return CycleGiftConfig::Instance()->cycleEventType == CycleEventType::Cycle3;
    };
}
