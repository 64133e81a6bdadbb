#pragma once

#include "game/core/patterns/Singleton.h"

// Keeps the count of organize props, each good for one run of the auto merge.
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
    void AddAmount(int count);
    void ReduceAmount(int count);
    void StartGuide_1() {}
    void StartGuide_2();

    // The camp's land of the props goes out of sight as the count is first read; the HUD shows the count.
    static inline Event<> OnInfo;
    static inline Event<int> OnAmountShown;

    int nowAmount = 0;
    bool isGuided = false;
    bool isInfoed = false;

private:
    void ChangeAmountBy(int delta);
    void ShowAmount() const;
};
