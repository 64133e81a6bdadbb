/*
 * Runs a building's paid upgrade from tap to new tier. A tap shows or hides a floating button,
 * whose click goes back to the building's DirectUpgradeObject. That looks up the next tier and
 * opens a confirmation; on a yes, Confirm checks the gems, starts the effects and a timed routine,
 * and hides the button. The purchase itself comes only at the routine's end, after a second check,
 * so nothing is paid while the delay runs.
 */
#include "game/world/discovery/panels/DirectUpgradeObject.h"

#include "game/core/data/CurrencyID.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Purchases.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/board/Board.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/SpawnBehaviorDefinition.h"
#include "game/world/discovery/DiscoveryChain.h"
#include "game/world/discovery/panels/Component_Kivo_ModalUpgradeConfirm.h"
#include "game/world/globals/Globals.h"
#include "game/world/loot/LootTable.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

namespace {

constexpr const char* kUpgradeButton = "Kivo/InWorld/WorldUI_DirectUpgrade";
constexpr float kUpgradeSeconds = 3;

// The price is the building's strength with its fraction dropped: 12.9 costs 12. It is read anew
// at each step, not kept.
int UpgradeCostOf(Ref<DrawnObject> building) {
    return static_cast<int>(building->Strength());
}

} // namespace

REGISTER_PANEL(kUpgradeButton, Component_Kivo_DirectUpgrade);
REGISTER_COMPONENT(DirectUpgradeObject);
// A tap on the building shows its button, or hides it again.
AT_START_UP(Component_OnTapBehavior::RegisterTapFunction("CustomCall_DirectUpgrade", [](Component_OnTapBehavior& tap) {
    const Ref<Component_Kivo_DirectUpgrade> button = tap.GetComponent<DirectUpgradeObject>()->GetDirectUpgradeUI();
    // The price is written before the button is switched, so that it appears with the present
    // cost.
    button->Init(UpgradeCostOf(tap.Owner()));
    SetActive(button, !button->IsActiveAndEnabled());
}));

void DirectUpgradeObject::OnStart() {
    // An icon only pictures the building, so it gets no button and m_directUpgradeUI stays null.
    if (GetComponent<DrawnObject>()->IsIcon)
        return;
    m_directUpgradeUI = Templates::InstantiateInactive(kUpgradeButton, Board::InWorldUIRoot())
                            ->GetComponent<Component_Kivo_DirectUpgrade>();
    m_directUpgradeUI->SetTarget({0, 1, 0}, Object());
}

void DirectUpgradeObject::OnDestroy() {
    // The button hangs under the board's in-world root, not under the building, so it has to be
    // destroyed separately. An icon has none.
    if (m_directUpgradeUI)
        Destroy(m_directUpgradeUI->Object());
}

void DirectUpgradeObject::OnUpgradeClicked() {
    const Ref<DrawnObject> owner = GetComponent<DrawnObject>();
    const Shared<MatchObjectDefinition> present = owner->Definition;
    // Without a chain, or without a tier after this one, the result is null and no question is
    // asked.
    const Shared<MatchObjectDefinition> upgraded =
        present->ChainObj ? present->ChainObj->GetNextAfter(present) : nullptr;
    if (_isTempleUpgrading || !upgraded)
        return;

    Shared<MatchObjectDefinition> bonusItem;
    int bonusQuantity = 0;
    if (const Shared<SpawnBehaviorDefinition> spawns = upgraded->SpawnDefinition) {
        bonusItem = MatchObjectDefinition::GetDefinition(spawns->SpawnNearby_LootTable()->GetDefaultLootPrefab());
        // Counts the fewest items a full cycle gives: 3 charges with a minimum of 2 per pulse are
        // shown as 6.
        bonusQuantity = spawns->SpawnCycleCharges * spawns->SpawnCountPerPulse.Min;
    }
    const auto question =
        MakeShared<UpgradeConfirmationDefinition>(present, upgraded, bonusItem, bonusQuantity, UpgradeCostOf(owner));
    // The answer comes after this method has returned, so the tier is captured by value.
    question->SetCallbacks(Bind(this, [this, upgraded] { Confirm(upgraded); }),
                           Bind(this, &DirectUpgradeObject::HideButton));
    UIManager::Show(question);
}

void DirectUpgradeObject::Confirm(const Shared<MatchObjectDefinition>& upgraded) {
    const Ref<DrawnObject> owner = GetComponent<DrawnObject>();
    // When the gems fall short, no routine or effect starts and the button stays up.
    if (!Currencies::CanAfford(CurrencyID::Premium, UpgradeCostOf(owner)))
        return Currencies::ShowNotEnoughPremiumCurrency();
    StartRoutine(UpgradeTempleAfterDelay(owner, upgraded));
    Globals::CreateFromPrefabAt("TempleFX", owner->RootPosition());
    AudioManager::PlayAt(AudioManager::SFX_TempleUpgrade, owner->RootPosition(), 1.3f);
    HideButton();
}

void DirectUpgradeObject::HideButton() {
    SetActive(m_directUpgradeUI, false);
}

// Both parameters are taken by value: the coroutine goes on after Confirm returns, when a
// reference could dangle.
Routine DirectUpgradeObject::UpgradeTempleAfterDelay(Ref<DrawnObject> current, Shared<MatchObjectDefinition> upgraded) {
    _isTempleUpgrading = true;
    co_await Seconds(kUpgradeSeconds);
    // Cleared before the check below, so that an upgrade given up there can be asked for again.
    _isTempleUpgrading = false;
    // During the three seconds the gems may have been spent or the building's state may have
    // changed.
    if (!current->IsInAKillableState() || !Currencies::CanAfford(CurrencyID::Premium, UpgradeCostOf(current)))
        co_return;

    // Read before the purchase, so that the effects need nothing from the old building after it.
    const Vec3 place = current->RootPosition();
    Purchases::BuyBuildingUpgrade(current, upgraded);
    Globals::CreateFromPrefabAt("ParticleRoot_OpenChest2", place);
    Globals::CreateFromPrefabAt("ParticleRoot_EarthImpact", place);
    AudioManager::Play(AudioManager::SFX_StarImpact);
    Tween::ShakeCamera();
}

void Component_Kivo_DirectUpgrade::Build(PanelBuilder<Component_Kivo_DirectUpgrade>& ui) {
    const Ref<PriceButton> button =
        ui.FitContent().Pivot(Side::Bottom).PriceButton("Upgrade", &Component_Kivo_DirectUpgrade::OnUpgradeClicked);
    button->SetCaption(ScriptLocalization::Get("Dialogs/Upgrade"));
    button->SetPrice("", GameUi::CurrencyPicture(CurrencyID::Premium));
    ui->UpgradeCost = button->amount;
}

void Component_Kivo_DirectUpgrade::Init(int upgradeCost) {
    UpgradeCost->SetText(ToText(upgradeCost));
}

void Component_Kivo_DirectUpgrade::SetTarget(Vec3 offset, Ref<SceneObject> target) {
    _offset = offset;
    _target = target;
    // Places the button at once, without waiting for the next frame's Update.
    Update();
}

void Component_Kivo_DirectUpgrade::Update() {
    constexpr float kWorldUnitsPerWidgetUnit = 0.006f;
    if (!_target)
        return;
    // Set anew in each Update, so the button follows a building that moves.
    Object()->SetPosition(_target->Position() + _offset);
    Object()->SetLocalScale(kWorldUnitsPerWidgetUnit);
}

void Component_Kivo_DirectUpgrade::OnUpgradeClicked() {
    if (_target)
        _target->GetComponent<DirectUpgradeObject>()->OnUpgradeClicked();
}
