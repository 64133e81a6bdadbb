#include "game/economy/rewards/RewardCodeSystem.h"

#include "game/core/play/PlayState.h"
#include "game/persistence/service/CampKeys.h"

#include "game/persistence/service/SaveSet.h"
#include "game/persistence/service/SavedFirst.h"

#include "game/backend/CloudFunctionDispatcher.h"
#include "game/backend/ServerAsks.h"
#include "game/backend/ServerUtils.h"
#include "game/backend/account/FirebaseSystem.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/logging/LogUtils.h"
#include "game/economy/rewards/RewardPackItem.h"
#include "game/economy/rewards/RewardPackSystem.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/sdk/listener/ZentaSdkListener.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

using CodeClient = Oxa::RewardCode::RewardCodeSystem;

void ShowCodeRefusal(RewardCodeResult result) {
    static const OrderedMap<RewardCodeResult, std::string> kSuffixes = {{RewardCodeResult::Fail_Expired, "1"},
                                                                        {RewardCodeResult::Fail_Not_Started, "2"},
                                                                        {RewardCodeResult::Fail_MaxLimit, "3"},
                                                                        {RewardCodeResult::Fail_Claimed, "4"}};
    const std::string body = ScriptLocalization::Get("Dialogs/Redemption_Code/NotTip" + kSuffixes.Get(result));
    UIManager::Instance()->OpenUIPanel(
        MakeShared<UIPanelData_CommonPopupSmall>(ScriptLocalization::Get("Dialogs/Redemption_Code"), body,
                                                 UIBtnType::Red, ScriptLocalization::Get("UI/Btn/OK")),
        UIShowLayer::PopupFront);
}

constexpr const char* kAskedKey = "rewardCodeAsked";

std::string GrantOfCode(const std::string& code) {
    return "code:" + code;
}

void Give(const RewardPackContainer& gifts) {
    RewardPackSystem::Instance()->GiveReward(Lists::Select(gifts.Rewards, [](const RewardPack& gift) {
        return RewardPackItem(gift.Name, gift.Num, gift.Target(), gift.Source());
    }));
}

} // namespace

void RewardCodeSystem::Ask(const std::string& code) {
    const std::string asked = Text::ToUpper(Text::Trim(code));
    if (asked.empty())
        return;
    // Asking again for a code whose answer never came may find it claimed by this very ask.
    m_unansweredAskedAgain = CampKeys::GetString(kAskedKey) == asked;
    CampKeys::SetString(kAskedKey, asked);
    // A code the backend counted while the saves lack the ask would be refused at the next start as another's claim:
    // it goes out once a save that holds the ask, written behind play, is on disk, and never when the disk refused it.
    SavedFirst::Then(
        [asked] {
            ZentaSdk::Instance()->CloudFunction(PlayState::CLOUDFUNCTION_REWARDCODE,
                                                Json::Object({{"cdk", asked}}).Dump());
        },
        {});
}

void RewardCodeSystem::AskAgainForUnanswered() {
    ServerAsks::AskOnceSignedIn(PlayState::CLOUDFUNCTION_REWARDCODE, Bind(this, &RewardCodeSystem::SendAgain));
}

void RewardCodeSystem::SendAgain() {
    const std::string asked = CampKeys::GetString(kAskedKey);
    if (asked.empty() || SaveSet::WasGranted(GrantOfCode(asked)))
        return;
    m_askingAgain = true;
    m_unansweredAskedAgain = true;
    ZentaSdk::Instance()->CloudFunction(PlayState::CLOUDFUNCTION_REWARDCODE, Json::Object({{"cdk", asked}}).Dump());
}

void RewardCodeSystem::OnAskFailed() {
    m_askingAgain = false;
    m_unansweredAskedAgain = false;
    ServerAsks::AskAgainLater(PlayState::CLOUDFUNCTION_REWARDCODE, Bind(this, &RewardCodeSystem::SendAgain));
}

void RewardCodeSystem::ParseRewardCode(const std::string& result) {
    const bool quietly = std::exchange(m_askingAgain, false);
    const bool askedAgain = std::exchange(m_unansweredAskedAgain, false);
    if (!quietly)
        UIManager::Instance()->CloseUIPanel("Kivo/UIPanel_RewardCode");
    const std::string code = CampKeys::GetString(kAskedKey);
    CampKeys::DeleteKey(kAskedKey);
    RewardPackContainer gifts;
    const RewardCodeResult outcome = CodeClient::ParseRewardCode(result, gifts);
    // A code that the backend counted for this player, whose gifts a kill kept from the saves, is granted now, once.
    // Only an ask that the saves hold as unanswered can be owed: a code typed afresh that the backend names as
    // claimed was claimed by an older save, another copy of the game or a start that lost its saves.
    const bool owed = outcome == RewardCodeResult::Fail_Claimed && askedAgain && !code.empty() &&
                      !SaveSet::WasGranted(GrantOfCode(code));
    if (gifts.Count() == 0 || (outcome != RewardCodeResult::Success && !owed)) {
        SaveSet::Request(0);
        if (!quietly)
            ShowCodeRefusal(outcome);
        return;
    }
    try {
        // What the code gave is saved with the code's id before the player can act again, written behind play.
        if (code.empty()) {
            SaveSet::Together([&] { Give(gifts); });
        } else {
            SaveSet::GrantOnce(GrantOfCode(code), [&] {
                Give(gifts);
                return true;
            });
        }
    } catch (const std::exception& e) {
        DebugSetting::LogError(Concat("[ParseCDKey error]", e.what()));
        ShowCodeRefusal(RewardCodeResult::Error);
    }
}

void CodeClient::CollectRewardCodeAsync(const std::string& code,
                                        Action<RewardCodeResult, RewardPackContainer> completedCB) {
    if (code.empty())
        return;
    const auto onAnswer = [completedCB](const std::string& answer) {
        ZentaSdk::Instance()->HideProgressBar();
        RewardPackContainer gifts;
        const RewardCodeResult outcome = ParseRewardCode(answer, gifts);
        completedCB(outcome, gifts);
    };
    const auto onError = [completedCB](const std::string&) {
        ZentaSdk::Instance()->HideProgressBar();
        completedCB(RewardCodeResult::Error, RewardPackContainer());
    };
    ZentaSdk::Instance()->ShowProgressBar();
    FirebaseSystem::Instance()->ExecuteCloudFunctionAsync(CLOUDFUNCTION_REWARDCODE, Json::Object({{"cdk", code}}),
                                                          onAnswer, onError);
}

RewardCodeResult CodeClient::ParseRewardCode(const std::string& result, RewardPackContainer& container) {
    static const OrderedMap<std::string, RewardCodeResult> kRefusals = {
        {"claimed", RewardCodeResult::Fail_Claimed},
        {"max_limit", RewardCodeResult::Fail_MaxLimit},
        {"expired", RewardCodeResult::Fail_Expired},
        {"not_started", RewardCodeResult::Fail_Not_Started}};
    container = RewardPackContainer(EnumName(EnumEconEarnType::CDKey));
    try {
        const Json reply = Json::Parse(result);
        const std::string status = reply["result"].ToString();
        // A refusal of a code this player has claimed before names what the code gave.
        const Json gifts = ServerUtils::Nested(ServerUtils::Nested(reply["data"])["gift"]);
        for (const Json& gift : gifts.Items())
            container.AddReward({gift["name"].ToString(), gift["num"].AsInt(), "", gift["target"].ToString()});
        if (status == "error" && !reply["code"].IsNull())
            return kRefusals.Get(reply["code"].ToString(), RewardCodeResult::Fail_Not_Exists);
        if (status != "ok")
            container = RewardPackContainer(EnumName(EnumEconEarnType::CDKey));
        return status != "ok" || gifts.Items().empty() ? RewardCodeResult::Fail_Others : RewardCodeResult::Success;
    } catch (const std::exception& e) {
        LogUtils::LogErrorToSDK("[ParseCDKey error]", e);
        return RewardCodeResult::Error;
    }
}

namespace {

void OnCodeFailed(const std::string& report) {
    if (ServerUtils::SplitReport(report).first == PlayState::CLOUDFUNCTION_REWARDCODE)
        RewardCodeSystem::Instance()->OnAskFailed();
}

void RouteRewardCodes() {
    CloudFunctionDispatcher::Route(PlayState::CLOUDFUNCTION_REWARDCODE, [](const std::string& json) {
        ZentaSdk::Instance()->HideProgressBar();
        RewardCodeSystem::Instance()->ParseRewardCode(json);
    });
    // Once however many games the process starts.
    ZentaSdkListener::OnCloudFunctionFailed.Remove(&OnCodeFailed);
    ZentaSdkListener::OnCloudFunctionFailed.Add(&OnCodeFailed);
}

[[maybe_unused]] const bool kRewardCodesRouted = (CloudFunctionDispatcher::AddRoutes(&RouteRewardCodes), true);

} // namespace
