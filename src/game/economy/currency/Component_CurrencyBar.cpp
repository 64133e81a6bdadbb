/*
 * Moves a currency's displayed number toward its real balance, one step at each Update, and keeps
 * label, fill and hit effects in line with it. The displayed number lives in
 * Currencies::currentShowCountDict and is shared by the bars of that currency, while
 * currentSelfCount remembers what this bar wrote last. Update deals with infinite energy first,
 * then the number, then the fill, and redraws when the cap has changed.
 */
#include "game/economy/currency/Component_CurrencyBar.h"

#include "game/core/assets/PrefabDB.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/currency/InfiniteEnergySystem.h"
#include "game/presentation/animation/Tween.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/world/globals/Globals.h"

int Component_CurrencyBar::MaxValue() const {
    return Currencies::GetCurrencyCaps(m_currencyType);
}

int Component_CurrencyBar::CurrencyAmount() const {
    return Currencies::GetCurrencyAmount(m_currencyType);
}

void Component_CurrencyBar::RefreshInfo() {
    Redraw(Currencies::currentShowCountDict.Get(m_currencyType));
}

void Component_CurrencyBar::RefreshInfoAbsolute() {
    // Writes the balance into the label but leaves the shared count alone, so the next Update
    // carries on from that count.
    Redraw(CurrencyAmount());
}

void Component_CurrencyBar::Redraw(int count) {
    // Currencies without a shown count, such as Life and the boosters, are not drawn.
    if (!Currencies::currentShowCountDict.ContainsKey(m_currencyType))
        return;
    // Noted before drawing, so that Update does not see the same cap change again.
    m_previousMax = MaxValue();
    WriteCount(count);
    Update_Fill(true);
}

void Component_CurrencyBar::WriteCount(int count) {
    currentSelfCount = count;
    // Gems show no cap, since theirs is simply raised whenever the balance passes it.
    if (m_valueLabel)
        m_valueLabel->SetText(m_currencyType == CurrencyID::Premium ? Format("{0:n0}", count)
                                                                    : Format("{0:n0}/{1:n0}", count, MaxValue()));
}

void Component_CurrencyBar::Update() {
    if (PlayState::GameState != GameStateID::InLevel || PauseCurrentShowCount)
        return;
    const bool infinite = m_currencyType == CurrencyID::Energy && InfiniteEnergySystem::Instance()->IsInInfiniteTime();
    SetInInfiniteEnergyTime(infinite);
    if (infinite)
        return;
    // A step of the number forces the fill to follow it.
    Update_Fill(Update_NumberLabel());
    if (m_previousMax != MaxValue())
        RefreshInfo();
}

bool Component_CurrencyBar::Update_NumberLabel() {
    if (PlayState::GameState != GameStateID::InLevel ||
        !UpdateNumIncrementally_FromTo(m_currencyType, CurrencyAmount()))
        return false;
    if (!m_iconSprite)
        return true;
    const Ref<SceneObject> icon = m_iconSprite->Object();
    if (const std::string particles = PrefabDB::s_currencyHitUIParticles.Get(m_currencyType); !particles.empty())
        Globals::CreateUIParticles(particles, icon);
    AudioManager::PlayAtGui(AudioManager::CurrencyHitUI_SFX(m_currencyType), icon);
    // A punch that began on top of another would take the swollen size for the resting one.
    const std::string punch = Concat("Punch ", m_currencyType);
    if (Tweens::CountNamed(icon, punch) == 0)
        Tween::PunchScale(icon, punch, 1.0f, 0.25f);
    return true;
}

bool Component_CurrencyBar::UpdateNumIncrementally_FromTo(CurrencyID currencyID, int toAmount) {
    constexpr int kRisingDivisor = 25;
    constexpr int kFallingDivisor = 5;
    if (!Currencies::currentShowCountDict.ContainsKey(currencyID))
        return false;
    int& shown = Currencies::currentShowCountDict[currencyID];
    const int gap = toAmount - shown;
    if (gap == 0) {
        // Another bar of this currency may have taken the last step of the shared count. This
        // bar's label is then behind and is brought up to date here.
        if (currentSelfCount != toAmount)
            Redraw(toAmount);
        return false;
    }
    // A gap of 100 rises by 4 and a gap of -100 falls by 20. Integer division turns small gaps
    // into 0, so a step is at least 1 and the count always arrives, without overshooting.
    shown += gap > 0 ? std::max(1, gap / kRisingDivisor) : std::min(-1, gap / kFallingDivisor);
    WriteCount(shown);
    return true;
}

void Component_CurrencyBar::Update_Fill(bool forceUpdate) {
    if (!Currencies::currentShowCountDict.ContainsKey(m_currencyType) || PauseCurrentShowCount)
        return;
    const int shown = Currencies::currentShowCountDict.Get(m_currencyType);
    const int cap = MaxValue();
    // Nothing to draw once the number has arrived and the cap is unchanged, unless the caller
    // insists.
    if (!forceUpdate && shown == CurrencyAmount() && cap == m_previousMax)
        return;
    if (shown < 0)
        GuiManager::ErrorMessage(Concat("Error in ", ObjectName(), ": amount (", shown, ") is negative."));
    SetActive(maxLabel, shown >= cap);
    // A cap of 0, or -1 for a currency without one, shows a full bar and avoids the division.
    // Overfilled amounts are held at 1.
    if (m_progressBar)
        m_progressBar->SetValue(cap > 0 ? Math::Clamp01(static_cast<float>(shown) / cap) : 1);
}

void Component_CurrencyBar::SetInInfiniteEnergyTime(bool inInfinite) {
    SetActive(label_infinite, inInfinite);
    if (m_progressBar && inInfinite) {
        // The value -1 below matches no balance, so the check for a stale label in
        // UpdateNumIncrementally_FromTo fires even if the balance stayed the same.
        m_progressBar->SetValue(1);
        currentSelfCount = -1; // Redraws the bar when the window ends.
    }
    SetActive(m_valueLabel, !inInfinite);
}
