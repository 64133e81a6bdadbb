#pragma once

#include "game/core/patterns/Singleton.h"

class PremiumCurrencyPackDefinition;

// The merge garden's event pass: every finished task level pays a free row, and a gold row once the gold track is
// bought. Counts of paid rows are kept under the "NewYearPass_" keys and start over with each new occurrence.
class NewYearPassManager : public SingletonClass<NewYearPassManager> {
public:
    static constexpr const char* kKeyNormal = "NewYearPass_ReceivedNormalCount";
    static constexpr const char* kKeyGold = "NewYearPass_ReceivedGoldCount";
    static constexpr const char* kKeyPay = "NewYearPass_IsPay";
    static constexpr const char* kKeyLevelName = "NewYearPass_LevelName";
    static constexpr const char* kKeyEndTime = "NewYearPass_EndTime";
    static constexpr const char* kPanelKey = "Vgui/UIPanel_NewYearPass";
    // Raised as the gold pass is paid, when the pass's panel that is open shows it.
    static inline Event<> OnPaid;

    // Reads the keys; while the event is open, a new occurrence starts the counts over (saved with the next `Save`).
    void Load();
    void Info() { Load(); }
    void Save() const;
    // Pays both tracks up to pass level `level`. `finishCB` runs when the rewards panel closes; without rewards no
    // panel opens and it never runs.
    void Receive(int level, Action<> finishCB = {});
    // The gold track was bought, or came by mail (no definition).
    void PaySuccess(const Shared<PremiumCurrencyPackDefinition>& definition);
    void ReloadAction();
    void Clear();

    int NowReceivedNormalCount = 0;
    int NowReceivedGoldCount = 0;
    bool IsPay = false;
    std::string LevelName;
    DateTimeOffset EndTime = DateTimeOffset::MinValue();
};
