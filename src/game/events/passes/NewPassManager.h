#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/events/live_event/PackRemoteConfigPriceInfo.h"
#include "game/events/passes/Activity_TaskPass.h"
#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;

// The game's side of the task pass: it counts game actions and spending into the tasks, picks each cycle's look
// (banner, background, title and the two featured Tumlins that the task pass and the puzzle share) and fetches its
// pictures, and sells the pass. It also keeps each task as it was before its latest progress, so that the panel can
// play the change.
class NewPassManager : public SingletonClass<NewPassManager> {
public:
    // Raised as a task of the pass comes to be claimed, when the HUD's pip of the pass shows.
    static inline Event<> OnClaimDue;

    static constexpr int kFallbackPayID = 53;
    static constexpr const char* SaveID_PremiumPackDef = "newpass";
    static constexpr const char* SaveID_PremiumFreePackDef = "freenewpass";
    static constexpr const char* Key_LastStartTime = "taskpass_laststarttime";
    static constexpr const char* Key_LastStartIndex = "taskpass_laststartindex";
    static constexpr const char* RemoteKey_Looks = "activity_list";
    static constexpr const char* PicturePath = "vorivtumlins/picture/";

    void Info();
    void ReInfo();
    void DownLoadSprite();
    void RegistAction(GameActionTypeID actionId, Ref<DrawnObject> target);
    void RegistSpendAction(GameActionTypeID actionId, int amount);
    // A charge given back: what it added to a task (a key that the task noted for the wallet) comes off again.
    void TakeBackSpent(const std::string& key, int added);
    void PaySuccessCallBack(const Shared<PremiumCurrencyPackDefinition>& definition);
    // The pass product, built again when the pay id changes.
    Shared<PremiumCurrencyPackDefinition> PremiumPackDef();

    // The start of the cycle whose look was last chosen, and that look's number.
    static DateTimeOffset LastStartTime();
    static void SetLastStartTime(DateTimeOffset start);
    static int SkinIndex();
    static void SetSkinIndex(int index);
    // The look's key in a list of `count` looks for a look number.
    static std::string LookKey(int eventId, int count);
    // The picture's address on the asset host; empty while the host is unknown.
    static std::string PictureUrl(const std::string& name);
    // Whether the task pass may be offered: open, its look read and its banner arrived.
    bool IsAvailable() const;

    PackRemoteConfigPriceInfo packRemoteConfigPriceInfo{true, kFallbackPayID, 0};
    bool isAddedTaskCpunt = false;
    OrderedMap<std::string, Shared<TaskInfo>> needEffectSlotsDic;
    std::vector<std::string> effectOverSlot;
    bool isReadError = false;
    int nowEventID = 0;
    std::string Banner, Bg, Tumlin1, Tumlin2, Title;
    Picture BannerSprite, BgSprite;
    bool isDownLoadBannerSprite = false;
    bool isDownLoadBgSprite = false;
    bool isOpenByPuzzleTip = false;
    bool isOpenByOrganizeTip = false;
    std::vector<int> waitAnimationPuzzleSlotList;
    bool isInfoed = false;

private:
    void OnTaskPassChanged();
    void ReadRemoteConfig();
    void DownloadTexture(const std::string& name);
    void OnTexture(const std::string& name, Picture picture);
    void AddEffectDic(const TaskInfo& task);
    void AddToTasks(GameActionTypeID actionId, int amount);

    Shared<PremiumCurrencyPackDefinition> _premiumPackDef;
};
