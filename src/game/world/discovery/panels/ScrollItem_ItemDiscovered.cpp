/*
 * Shows a discovery card in one of three states, locked, waiting for a tap or revealed, chosen
 * from the discovery state held in the card's definition. SetInfo stores the definition and hands
 * over to InitSubPageItem, which reads that state and switches the matching parts on and off. A
 * tap on a waiting card writes the new state into the shared definition and runs InitSubPageItem
 * again, so the card keeps no copy of the state. The reward is claimed after that redraw, and the
 * shop tip and HUD count are refreshed if the claim succeeds.
 */
#include "game/world/discovery/panels/ScrollItem_ItemDiscovered.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/time/Timer.h"
#include "game/creatures/behaviour/MonsterDefinition.h"
#include "game/economy/premium/PremiumShopSystem.h"
#include "game/economy/spend/Purchases.h"
#include "game/hud/buttons/HUD_Button_Discovery.h"
#include "game/level/Level.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/discovery/ItemDiscoveries.h"
#include "game/world/discovery/panels/Menu_ItemsDiscovered.h"
#include "game/world/globals/Globals.h"

namespace {

// For five minutes after a reveal sound, further reveals play just the short unlock sound.
constexpr float kSecondsBetweenRevealSounds = 300;

// The order of the tests matters: an egg shows the egg word even if it also has a visible level,
// and the wonder line is reached only by types without one. With VisibleLevel 3 the result is the
// level label, a space and 3.
std::string LevelLineOf(const Shared<MatchObjectDefinition>& type) {
    if (type->IsEgg)
        return ScriptLocalization::Get("Script/Egg");
    if (type->HasVisibleLevel())
        return Concat(ScriptLocalization::Get("Script/ObjectLevelLabel"), " ", type->VisibleLevel);
    return type->IsWonder() ? ScriptLocalization::Get("Script/HeroItem") : "";
}

} // namespace

REGISTER_PANEL(ScrollItem_ItemDiscovered::k_template, ScrollItem_ItemDiscovered);

// The unlocked and locked columns both fill the same card; both are built here once, and
// InitSubPageItem later shows one and hides the other.
void ScrollItem_ItemDiscovered::Build(PanelBuilder<ScrollItem_ItemDiscovered>& ui) {
    ui.Size(Menu_ItemsDiscovered::cardWidth, 600);
    const UiNode card = ui.Card("Face").Size(336, 580).Padding(16).OnClick(&ScrollItem_ItemDiscovered::Event_Clicked);
    ui->m_button = card;
    ui->m_arrow = ui.Image("Arrow", "Arrow_Down", 56).Rotate(90).At(Menu_ItemsDiscovered::cardWidth / 2.0f, 60);
    ui->newCountTip = card.Badge("New").Term("SceneUI/DiscoveryBook/New");

    const UiNode unlocked = card.Column("Unlocked").Fill().Align(Side::Top).Gap(6);
    ui->m_unlockedStateContainer = unlocked;
    ui->m_labelLevel = unlocked.Small("", "Level").Height(36);
    ui->m_drawnIcon_main = GameUi::Icon(unlocked, "Icon", 200);
    ui->m_labelName = unlocked.Text("", "Name").Height(84);
    ui->m_labelRarity = unlocked.Label("Rarity").FontSize(30);
    const UiNode plate = unlocked.Column("Plate").Fill().Background("Theme_Pill").Padding(14, 8);
    ui->m_itemDesc = plate.Small("", "Description").Height(146).Tint(Color());

    const UiNode locked = card.Column("Locked").Fill();
    ui->m_lockedStateContainer = locked;
    ui->lockGO = locked.Image("Lock", "Icon_Lock", 160);
    ui->m_questionMarks = locked.Text("SceneUI/DiscoveryBook/Undiscovery", "Unknown").Tint(Theme::kFaintInk);
    ui->m_tapToUnlock = locked.Label("TapToUnlock").Term("Script/TapToUnlock").FontSize(32).Tint(Theme::kGood);
    const UiNode reward = locked.Pill("Reward");
    reward.Image("Gem", "Icon_Gem", 54);
    reward.Number("Amount", Concat("+", ItemDiscoveries::k_gemsForDiscovery));
    ui->tapToGetGO = reward;
}

// A null definition is reported and the card stays as it was, with its previous definition and
// arrow.
void ScrollItem_ItemDiscovered::SetInfo(const Shared<MatchObjectDefinition>& def, bool isLastInChain) {
    if (!def) {
        GuiManager::ErrorMessage("Trying to SetInfo() on a discovery Scroll Item, but MatchObjectDefinition def that "
                                 "was passed in is null!");
        return LogUtils::Log("def is null");
    }
    m_def = def;
    m_arrow->SetActive(!isLastInChain);
    InitSubPageItem();
}

// A state other than the two tested here counts as locked: both flags are false, the button is off
// and the question marks show.
void ScrollItem_ItemDiscovered::InitSubPageItem() {
    const bool discovered = m_def->m_discoveryState == DiscoveryItemStateID::Discovered;
    const bool unlockable = m_def->m_discoveryState == DiscoveryItemStateID::JustDiscoveredAndUnlockable;
    m_button->SetEnabled(unlockable);
    newCountTip->SetActive(unlockable);
    m_unlockedStateContainer->SetActive(discovered);
    m_lockedStateContainer->SetActive(!discovered);
    if (discovered)
        ShowAsSubPageDiscovered();
    else
        ShowAsLocked(unlockable);
}

void ScrollItem_ItemDiscovered::ShowAsLocked(bool unlockable) {
    // A kind already met is not unknown: it waits only for its tap.
    m_questionMarks->Object()->SetActive(!unlockable);
    tapToGetGO->SetActive(unlockable);
    m_tapToUnlock->SetActive(unlockable);
    if (!unlockable)
        return;
    // These looping tweens start just for a card that can be tapped, as the return above leaves an
    // unknown one still.
    Tweens::ScaleTo(m_tapToUnlock, {1.2f, 1.2f, 1}, 0.5f).SetEase(Ease::InOutQuad).SetLoops(LoopType::PingPong);
    Tweens::RotateTo(lockGO, 20, 0.8f).SetEase(Ease::InOutQuad).SetLoops(LoopType::PingPong);
}

void ScrollItem_ItemDiscovered::ShowAsSubPageDiscovered() {
    // If the icon cannot show the prefab, the whole card is hidden and none of its texts are
    // filled in.
    if (!m_drawnIcon_main->Show(m_def->PrefabName))
        return Object()->SetActive(false);
    m_labelLevel->SetText(LevelLineOf(m_def));
    m_labelName->SetText(m_def->Name());
    // Rarity is optional, so it is tested before its name is read.
    if (m_def->Rarity)
        m_def->Rarity->FormatRarityLabel(m_labelRarity, "(" + m_def->Rarity->Name() + ")");
    UpdateDescriptionState();
    Tween::PunchScale(m_drawnIcon_main->Object(), "ObjectDiscover");
}

void ScrollItem_ItemDiscovered::UpdateDescriptionState() {
    // Null for a type that is not a monster, which then gets its short description instead of the
    // two lines of power and work capacity.
    const Shared<MonsterDefinition> creature = m_def->AsMonsterDef();
    m_itemDesc->SetText(creature
                            ? Concat(ScriptLocalization::Get("Script/DragonPower"), ": [FFF858]", creature->DragonPower,
                                     "[-]\n", ScriptLocalization::Get("Script/CampActionsLabel"), ": [EDAEFF]",
                                     creature->WorkCapacity, "[-]")
                            : m_def->DescriptionShort_Base());
}

void ScrollItem_ItemDiscovered::Event_Clicked() {
    ZoAnalyticsHelper::SendUIEvent("Discover", "Item");
    // The event above is sent for a tap in whatever state; the unlock itself depends on the state
    // at this moment.
    if (m_def->m_discoveryState == DiscoveryItemStateID::JustDiscoveredAndUnlockable)
        TriggerUnlock();
}

void ScrollItem_ItemDiscovered::TriggerUnlock() {
    TryPlayAudioCueForDiscovery();
    Globals::CreateParticlesOverUI("ParticleRoot_ChestUnlock", GetComponent<Widget>());
    // Set before the redraw, which reads it to pick the revealed layout and disable the button. A
    // second tap then fails the test in Event_Clicked.
    m_def->m_discoveryState = DiscoveryItemStateID::Discovered;
    InitSubPageItem();

    // The card is already revealed here, so a refused claim skips just the refreshes below.
    if (!Purchases::ClaimDiscovery(m_def))
        return;
    PremiumShopSystem::Instance()->RefreshShowMainPanelTip();
    if (const Ref<HUD_Button_Discovery> button = HUD_Button_Discovery::Instance())
        button->RefreshDiscoveryPipCount();
}

void ScrollItem_ItemDiscovered::TryPlayAudioCueForDiscovery() const {
    AudioManager::Play(AudioManager::SFX_Unlock);
    // A reference, so that the assignment at the end replaces the timer in Level, which all cards
    // share. With reveals at 0, 200 and 310 seconds, the first and third play the reveal sound.
    // The one at 200 returns early and does not restart the timer.
    Shared<Timer>& quiet = Level::TimeUntilCanReplayDiscoverySound;
    if (quiet && quiet->Going())
        return;
    AudioManager::Play(m_def->IsAMonsterDef() ? AudioManager::SFX_DiscoverNewDragonReveal
                                              : AudioManager::SFX_DiscoverNewObjectReveal);
    quiet = MakeShared<Timer>(kSecondsBetweenRevealSounds);
}
