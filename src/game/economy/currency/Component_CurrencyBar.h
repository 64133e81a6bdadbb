#pragma once

#include "game/core/data/CurrencyID.h"
#include "game/presentation/effects/CountBar.h"

// The HUD bar of one currency. Its number counts toward the balance, with a sparkle and a sound at each step.
class Component_CurrencyBar : public CountBar {
public:
    void Update() override;

    int MaxValue() const;
    int CurrencyAmount() const;
    // Redraws from the shown count.
    void RefreshInfo();
    // Redraws from the real balance.
    void RefreshInfoAbsolute();
    void Update_Fill(bool forceUpdate);
    bool Update_NumberLabel();
    bool UpdateNumIncrementally_FromTo(CurrencyID currencyID, int toAmount);
    void SetInInfiniteEnergyTime(bool inInfinite);

    Ref<Slider> m_progressBar;
    CurrencyID m_currencyType = CurrencyID::NONE;
    int m_previousMax = 0;
    Ref<Label> maxLabel;
    Ref<Label> label_infinite;
    int currentSelfCount = -1; // What this bar last wrote into its label.

private:
    void Redraw(int count);
    void WriteCount(int count);
};
