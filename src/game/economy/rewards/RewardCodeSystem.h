#pragma once

#include "game/core/data/RewardPack.h"
#include "game/core/patterns/Singleton.h"

// Grants the gifts of a redemption code, or says why the backend refused it.
class RewardCodeSystem : public SingletonClass<RewardCodeSystem> {
public:
    // Asks the backend for a code's gifts. The code is saved as asked first: the backend counts a claim at once, and a
    // kill before its gifts are saved leaves the code to be asked for again at the next start. A code whose ask the
    // disk refused is not sent at all.
    void Ask(const std::string& code);
    // Asks again, without a word to the player, for a code whose answer the last run did not save: once the player
    // is signed in, as the backend answers no one else, and again after each call that failed before an answer came.
    void AskAgainForUnanswered();
    void ParseRewardCode(const std::string& result);
    // A call of the code's function failed on its way: the backend may have counted the claim, so the code that the
    // saves hold as asked is asked again, quietly.
    void OnAskFailed();

private:
    void SendAgain();

    bool m_askingAgain = false;
    // The answer awaited is for a code that the saves hold as asked for and unanswered.
    bool m_unansweredAskedAgain = false;
};

NAMED_ENUM(RewardCodeResult, Success = 0, Fail_Claimed = 1, Fail_MaxLimit = 2, Fail_Expired = 3, Fail_Not_Started = 4,
           Fail_Not_Exists = 5, Fail_Others = 6, Error = 7);

namespace Oxa::RewardCode {

// The callback-style client of the same cloud function. It reads the gifts and leaves granting to its caller.
class RewardCodeSystem : public SingletonClass<RewardCodeSystem> {
public:
    void CollectRewardCodeAsync(const std::string& code, Action<RewardCodeResult, RewardPackContainer> completedCB);
    static RewardCodeResult ParseRewardCode(const std::string& result, RewardPackContainer& container);

    static constexpr const char* CLOUDFUNCTION_REWARDCODE = "admin-claim_cdk";
};

} // namespace Oxa::RewardCode
