/*
 * Holds a saved count and a guide flag, and raises OnAmountShown with the count after each load or
 * change. Grants and spending both end in ChangeAmountBy, which reads the stored count, adds to
 * it, stops at 0 and saves.
 */
#include "game/world/tidying/Organize_PropsManager.h"

#include "game/persistence/service/CampKeys.h"
#include "game/persistence/stores/MMUtils.h"

bool Organize_PropsManager::IsMergePassActive() {
    return MergePassRuns && MergePassRuns();
}

void Organize_PropsManager::Info() {
    if (isInfoed)
        return;
    OnInfo.Raise();
    LoadData();
    isInfoed = true;
}

void Organize_PropsManager::ReInfo() {
    // The members are handed to the reads in LoadData as fallbacks, so they are cleared first.
    // With isInfoed false, the next Info raises OnInfo again.
    isGuided = isInfoed = false;
    nowAmount = 0;
    LoadData();
}

void Organize_PropsManager::LoadData() {
    isGuided = CampKeys::GetBool(SaveId_Tip, isGuided, CampKeys::From::KeyValueStore);
    nowAmount = CampKeys::GetInt(SaveId, nowAmount, CampKeys::From::KeyValueStore);
    ShowAmount();
}

void Organize_PropsManager::SaveData() const {
    CampKeys::SetInt(SaveId, nowAmount);
    CampKeys::SetBool(SaveId_Tip, isGuided);
}

void Organize_PropsManager::AddAmount(int count) {
    if (count > 0)
        ChangeAmountBy(count);
}

void Organize_PropsManager::ReduceAmount(int count) {
    // During the pass a change of 0 still rereads, saves and shows the count.
    if (IsMergePassActive())
        ChangeAmountBy(0);
    else if (count > 0)
        ChangeAmountBy(-count);
}

void Organize_PropsManager::ChangeAmountBy(int delta) {
    // A reward may arrive before the camp has loaded the count.
    nowAmount = std::max(CampKeys::GetInt(SaveId, nowAmount, CampKeys::From::KeyValueStore) + delta, 0);
    SaveData();
    ShowAmount();
}

void Organize_PropsManager::StartGuide_2() {
    isGuided = true;
    CampKeys::SetBool(SaveId_Tip, true);
}

void Organize_PropsManager::ShowAmount() const {
    OnAmountShown.Raise(nowAmount);
}
