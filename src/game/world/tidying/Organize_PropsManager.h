#pragma once

#include "game/core/patterns/Singleton.h"

// Keeps the count of organize props, each good for one run of the auto merge.
// The count is a balance of the wallet's kind (docs/economy.md, One wallet): it changes only through its ways in, each
// saved as it is made, and its raw count is private. A reward's claim grants props (`AddAmount`); a run of the auto
// merge spends one (`ReduceAmount(1)`). The saves read it as the camp loads; `Amount` reads it.
class Organize_PropsManager : public SingletonClass<Organize_PropsManager> {
public:
    static constexpr const char* SaveId = "Organize_Props_Data";
    static constexpr const char* SaveId_Tip = "Organize_Props_Data_Tip";
    static constexpr const char* TipStr_1 = "Tip_OrganizeProps";
    static constexpr const char* TipStr_2 = "Tip_OrganizeProps_2";

    // While the daily merge pass runs, no props are spent.
    static bool IsMergePassActive();
    // The pass gives the answer while statics are initialised.
    static inline bool (*MergePassRuns)() = nullptr;

    void Info();
    void ReInfo();
    void LoadData();
    void SaveData() const;
    // A grant of props for a claim, saved; nothing for a count below 1. The claim's once-only mark is the caller's
    // record, saved with them.
    void AddAmount(int count);
    // The props of a run of the auto merge (one a run), saved: none while the daily merge pass runs, and never below
    // no props. A count below 1 outside the pass changes and saves nothing.
    void ReduceAmount(int count);
    int Amount() const { return nowAmount; }
    void StartGuide_1() {}
    void StartGuide_2();

    // The camp's land of the props goes out of sight as the count is first read; the HUD shows the count.
    static inline Event<> OnInfo;
    static inline Event<int> OnAmountShown;

    bool isGuided = false;
    bool isInfoed = false;

private:
    int nowAmount = 0;

    void ChangeAmountBy(int delta);
    void ShowAmount() const;
};
