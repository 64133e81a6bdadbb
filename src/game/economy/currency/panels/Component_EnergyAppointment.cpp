/*
 * Runs the energy countdown of a level: the time to the next point, the label for a full bar and
 * the button that offers an ad for energy. Update picks one of three states each frame: infinite
 * energy, the first update, or the running countdown. The wallet keeps the real appointment, and
 * the timer here is a copy that is set again after each cashing in. Component_EnergyAdVideo, at
 * the end, holds a button that starts hidden.
 */
#include "game/economy/currency/panels/Component_EnergyAppointment.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/InfiniteEnergySystem.h"
#include "game/economy/shop/ShopPurchase.h"
#include "game/presentation/effects/EffectManager.h"
#include "game/presentation/effects/FloatingText.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/UIPanel_Dialogue_AdConfirm.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPanelDataBase.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/text/Toast.h"

void Component_EnergyAppointment::Update() {
    if (PlayState::GameState != GameStateID::InLevel)
        return;
    if (InfiniteEnergySystem::Instance()->IsInInfiniteTime()) {
        UpdateInfiniteEnergy();
    } else if (!m_firstUpdate) {
        FirstUpdate();
    } else {
        // The countdown moves every frame, but the labels are refreshed only when the second timer
        // is done.
        m_timeToAppt.Update(Time::Delta());
        if (m_secondTimer.IsUpdateDone(Time::Delta())) {
            // The countdown goes first because it may cash in energy, and the labels after it then
            // show whether the bar is full.
            UpdateCountdown();
            m_secondTimer.Reset();
            UpdateEnergyLabel();
        }
    }
}

// Energy may have come due while the game was in the background, so it is cashed in at once on
// return, provided that play is loaded.
void Component_EnergyAppointment::OnApplicationPause(bool paused) {
    if (!paused && PlayState::IsLoaded())
        CashInApptAndResetIfDone();
}

// Runs again after each window of infinite energy, since UpdateInfiniteEnergy clears the flag.
void Component_EnergyAppointment::FirstUpdate() {
    m_firstUpdate = true;
    CashInApptAndResetIfDone();
    UpdateCountdown();
    UpdateEnergyLabel();
    AddListenerAD();
}

// The wallet is brought up to date first, so the seconds left are read from the appointment as it
// stands afterwards.
void Component_EnergyAppointment::CashInApptAndResetIfDone() {
    Currencies::UpdateEnergyFromAppointment();
    m_timeToAppt.Set(static_cast<float>(Currencies::s_nextEnergyTime->SecondsLeft()));
}

void Component_EnergyAppointment::UpdateCountdown() {
    // Done before the text is set, so the label shows the new time rather than a finished one.
    if (m_timeToAppt.Done())
        CashInApptAndResetIfDone();
    if (m_labelTime)
        m_labelTime->SetText(m_timeToAppt.GetDisplayString(2));
}

void Component_EnergyAppointment::UpdateEnergyLabel() {
    const bool full = JustifyEnergyCapacity();
    SetActive(m_labelFull, full);
    SetActive(m_labelTime, !full);
    SetActive(m_RewardAdBtn, !full && AdManager::CanShowAD_Normal());
}

// Borrows the countdown's label for the time left in the window, and refreshes it every frame.
void Component_EnergyAppointment::UpdateInfiniteEnergy() {
    m_firstUpdate = false; // The points of the window are cashed in when it ends.
    SetActive(m_labelFull, false);
    SetActive(m_RewardAdBtn, false);
    SetActive(m_labelTime, true);
    if (m_labelTime)
        m_labelTime->SetText(
            UIGlobal::GetFormatTime_BySecond_TwoUnit(InfiniteEnergySystem::Instance()->GetRemainTime()));
}

void Component_EnergyAppointment::AddListenerAD() {
    if (m_RewardAdBtn)
        m_RewardAdBtn->SetOnClick(Bind(this, &Component_EnergyAppointment::OnClickRewardADButton));
}

bool Component_EnergyAppointment::JustifyEnergyCapacity() const {
    return Currencies::IsFull(CurrencyID::Energy);
}

void Component_EnergyAppointment::OnClickRewardADButton() {
    // Asked again at the click, because an ad that was there at the last refresh may be gone; the
    // button then hides instead of opening the offer.
    if (AdManager::CanShowAD_Normal())
        UIManager::Show(MakeAdOffer());
    else
        SetActive(m_RewardAdBtn, false);
}

Shared<UIPanelDataBase> Component_EnergyAppointment::MakeAdOffer() {
    // Captures nothing, so the reward does not depend on this component still being there when the
    // ad ends.
    const auto onWatched = [] {
        ShopPurchase::ClaimAdEnergy();
        EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Energy);
        Toast::ShowTip(ScriptLocalization::Get("Script/RV_Chalice_GotDialog_Header"), InfoTextColorID::Green);
    };
    return MakeShared<UIPanelData_AutoAD>(ScriptLocalization::Get("Script/RV_Chalice_GetDialog_Header"),
                                          ScriptLocalization::Get("SceneUI/AD/AddEnergy/Desc"), ADTag::Energy,
                                          onWatched);
}

// The button is both scaled to 0 and switched off, so showing it takes undoing both.
void Component_EnergyAdVideo::OnCreate() {
    if (!energyBtn)
        return;
    energyBtn->Object()->SetLocalScale(0);
    energyBtn->Object()->SetActive(false);
}

// The middle of the widget's edge at min.y, in world coordinates.
Vec3 Component_EnergyAdVideo::GetUpCenterPos() const {
    const Rect area = GetComponent<Widget>()->WorldRect();
    return {area.Center().x, area.min.y};
}
