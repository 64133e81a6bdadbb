/*
 * Runs a building site from foundation to finished object. Init or InitFromSaveData sets the
 * target, the timer and the speed-up price; AddProgress then moves the timer and calls
 * FinishBuilding once it is done. Update only looks after the progress bar, which exists while
 * work is going on. A paid speed-up moves the timer on and leaves it to a later AddProgress to
 * notice that the time is up.
 */
#include "game/economy/shop/Component_Constructible.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/catalog/CatalogItem.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/economy/spend/Spend.h"
#include "game/persistence/records/objects/ComponentRecords.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/Track.h"
#include "game/ui/dialogs/ModalDialogDefinition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/meters/Component_ProgressMeter.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_COMPONENT(Component_Constructible);

namespace {

// The bar stays for this many frames after the last progress.
constexpr int kFramesToKeepBuildBar = 2;

} // namespace

void Component_Constructible::OnCreate() {
    m_foundation = GetComponent<DrawnObject>();
}

void Component_Constructible::Init(const Shared<BuildMenu_ItemDefinition>& item) {
    m_targetDefinition = item->ObjectDef;
    // The price is copied and later saved with the site, so a loaded site keeps the price it was
    // placed with.
    m_speedUpCost = item->SpeedUpCost;
    m_timeLeft = Timer(item->BuildSeconds());
}

void Component_Constructible::AddProgress(float secondsOfProgress) {
    if (Done)
        return;
    // A site with no timer or no target can never become a building, so it is removed. Done is set
    // first, which makes further calls return at the top.
    if (!m_timeLeft || !m_targetDefinition) {
        Done = true;
        Destroy(Object());
        return;
    }
    m_updatesSinceLastProgress = 0;
    // The bar is made on the first progress, and again when work resumes after Update has taken it
    // away, so the speed-up button has to be hooked up each time.
    if (!m_progressMeter) {
        m_progressMeter = m_foundation->AttachProgressBar("KIVO/InWorld/WorldUI_Slider_Build");
        m_progressMeter->KeepClearOfTheHud();
        m_progressMeter->TryInitSpeedUpButton(Bind(this, [this] { Event_SpeedUpClicked(); }));
    }
    m_timeLeft->Update(secondsOfProgress);
    if (m_timeLeft->Done())
        FinishBuilding();
}

void Component_Constructible::Update() {
    if (!m_progressMeter)
        return;
    // AddProgress sets the count to 0. The next two updates raise it to 1 and 2 and keep the bar;
    // a third without progress makes it 3, and the bar goes.
    if (++m_updatesSinceLastProgress > kFramesToKeepBuildBar)
        DetachBar();
    else
        m_progressMeter->SetFill(m_timeLeft->PercentElapsed());
}

void Component_Constructible::DetachBar() {
    // The member is emptied before the bar is detached, so a second call finds nothing to do.
    if (const auto bar = std::exchange(m_progressMeter, {}))
        bar->DetachProgressBar();
}

void Component_Constructible::FinishBuilding() {
    // Done is set before the replacement, so neither more progress nor a speed-up confirmed late
    // acts on a finished site.
    Done = true;
    DetachBar();
    if (m_spedUp)
        Tween::ShakeCamera();
    m_foundation->DestroyAndReplaceWith(m_targetDefinition, true);
    AudioManager::Play(AudioManager::Instance()->SFX_BuildingFinished);
}

void Component_Constructible::Event_SpeedUpClicked() {
    UIManager::Show(ModalDialogDefinition::Presets::PurchaseConfirmation(
        ScriptLocalization::Get("Script/Dialog_SpeedUpConstruction_Title"),
        ScriptLocalization::Get("Script/Dialog_SpeedUpConstruction_Body"), CurrencyID::Premium, m_speedUpCost, true, {},
        false, Bind(this, [this] { Event_SpeedUpConfirmed(); })));
}

void Component_Constructible::Event_SpeedUpConfirmed() {
    // The site may finish while the dialog is still open, or the confirmation may come twice; in
    // both cases nothing more is charged.
    if (Done || m_spedUp)
        return;
    if (!Currencies::CanAfford(CurrencyID::Premium, m_speedUpCost)) {
        Currencies::ReportShortfall(CurrencyID::Premium);
        GuiManager::ErrorMessage(Concat("Somehow confirmed a speed up when the player can't afford it. Cost: ",
                                        m_speedUpCost, " ", CurrencyID::Premium));
        return;
    }
    m_spedUp = true;
    if (m_progressMeter)
        m_progressMeter->ActivateSpeedUp();
    Globals::CreateFromPrefabAt("ParticleRoot_SpeedUp", m_foundation->RootPosition());
    Spend{.cost = m_speedUpCost,
          .spendType = EnumEconSpendType::SPEEDUP,
          .object = m_foundation->Definition,
          .grant =
              [this] {
                  // This runs as the grant of the spend, which ties the jump in time to the
                  // payment; returning true reports it as given.
                  m_timeLeft->TimeTravelTo(1);
                  return true;
              }}
        .Make();
    AudioManager::PlayAt(AudioManager::Instance()->SFX_SpeedUpBuild, m_foundation->Root());
    Track::SpendGems(PlayState::CurrentLevelID(), m_speedUpCost, "Build Speed Up");
    Track::SpendGems_SpeedUpBuild(m_speedUpCost);
}

Shared<SaveData_Constructible> Component_Constructible::GetSaveDataObject() const {
    const auto data = MakeShared<SaveData_Constructible>();
    if (m_targetDefinition)
        data->m_targetPrefabName = m_targetDefinition->PrefabName;
    // The timer is optional in the record too: a site saved without one loads with an empty timer,
    // and the next AddProgress removes it.
    if (m_timeLeft)
        data->m_timeLeft = m_timeLeft->GetSaveDataObject();
    data->m_speedUpCost = m_speedUpCost;
    return data;
}

void Component_Constructible::InitFromSaveData(const Shared<SaveData_Constructible>& data) {
    m_targetDefinition = MatchObjectDefinition::GetDefinition(data->m_targetPrefabName);
    m_timeLeft = data->m_timeLeft ? std::optional(Timer(data->m_timeLeft)) : std::nullopt;
    m_speedUpCost = data->m_speedUpCost;
}
