/*
 * Gives the returned player's record its starting values, its key names and its sync and byte
 * forms. Keys are plain numbers, and the power under key 3 travels as text in the sync form but as
 * an integer in the byte forms.
 */
#include "game/persistence/records/files/SaveData_ReturnedPlayer.h"

#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"
#include "game/ui/helpers/UIGlobal.h"

std::string SyncData_ReturnedPlayer::GetKeyString(const std::string& itemKey) const {
    // The text "1" becomes loginRewardsState, while "3" and text that is no number come back
    // unchanged.
    if (const std::optional<int> number = Parse::Int(itemKey)) {
        switch (*number) {
        case 0: return EnumName(Keys::returnedRewardStartTime);
        case 1: return EnumName(Keys::loginRewardsState);
        case 2: return EnumName(Keys::giftPackBuyNum);
        default: return itemKey;
        }
    }
    return itemKey;
}

// Starts with seven false flags, sixteen zero counts and the power at the moment of construction.
SaveData_ReturnedPlayer::SaveData_ReturnedPlayer()
    : loginRewardsState(kLoginDays, false),
      giftPackBuyNum(kPackSlots, 0),
      tumlinPower(UIGlobal::GetHomeTumlinsPower()) {}

void SaveData_ReturnedPlayer::VisitSync(SyncArchive& sync) {
    sync.Value(0, returnedRewardStartTime);
    sync.Value(1, loginRewardsState);
    sync.Value(2, giftPackBuyNum);
    std::string power = ToText(tumlinPower);
    // A missing or unparsable power reads as 0, replacing the one the constructor took.
    if (sync.IsReading())
        tumlinPower = sync.Node().ContainsKey(3) ? Parse::Int(sync.Node().GetString(3)).value_or(0) : 0;
    else
        sync.Value(3, power);
}

void SaveData_ReturnedPlayer::VisitBytes(ByteArchive& bytes) {
    // Keeps the format that was met, but no field depends on it: every format is read with the
    // same layout.
    getFormat = bytes.Version(Format);
    bytes.Values(returnedRewardStartTime, loginRewardsState, giftPackBuyNum, tumlinPower);
}
