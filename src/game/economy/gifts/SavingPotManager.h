#pragma once

#include "game/core/patterns/Singleton.h"
#include "game/goals/actions/GameActionTypeID.h"

class DrawnObject;

NAMED_ENUM(PotType, none = 0, Gems = 1)

// One pot of the remote value "SavingPotGift": its first window, the merges per gem and the most it holds.
struct SavingPotDefinition {
    // Reads what it can of the object; a field that fails stops the reading and keeps the fields before it.
    static SavingPotDefinition Read(const Json& object, DateTimeOffset today);

    DateTimeOffset startTime;
    DateTimeOffset endTime;
    float Rate = 0;
    int buyCount = 0;
    int maxCount = 0;
    int loopDay = 0;
    int payID = 0;
};

// A piggy bank of gems. While its window runs, every merge adds 1 / rate gems, up to the maximum; from two thirds of
// it the player may buy the pot for real money and gets the gems it holds. A bought pot stays closed until a start-up
// in a later window empties it. Kept under "Pot_*" in the save set and copied to the cloud document "SavePotData" once
// that is on disk.
class SavingPotManager : public SingletonClass<SavingPotManager> {
public:
    static constexpr const char* PanelKey = "Kivo/UIPanel_PiggyGift";
    static constexpr const char* TutorKey = "Kivo/UIPanel_PiggyGift_tutor";
    static constexpr const char* CloudCollection = "SavePotData";

    void Init();
    void Load(bool needDownLoadData);
    // Reads the remote value and places the current window.
    void ChickOpenState();
    bool IsOpenSavingPot() const;
    void MatchActionCB(GameActionTypeID action, Ref<DrawnObject> target);
    void AddPotValue(PotType type, int cost);
    void Save(bool needUpdate);
    void SaveDataToFirestore();
    // Applies a cloud copy, unless it is older than what the device saved since.
    void ApplyCloudData(const std::string& json);
    int GetPotValue(PotType type) const;
    int GetPotMaxValue() const { return m_maxValue; }
    int GetCanBuyValue() const { return m_canBuyValue; }
    PotType GetPotType() const { return m_openType; }
    float Rate() const { return m_gRate; }
    bool GemsBuy() const { return gemsBuy; }
    int PayID() const { return payID; }
    TimeSpan GetLeftTime() const;
    DateTimeOffset StartTime() const { return m_startTime; }
    DateTimeOffset EndTime() const { return m_endTime; }
    void CleanPot(PotType type);
    // The store's product that buys a pot, and what its order marks as it is delivered: the pot bought, in the save
    // that holds its gems.
    static std::string ProductId(PotType type);
    void OnDelivered(const std::string& productId);
    void FullAndShowPop();
    void CanbuyAndShowPop();
    void Reset();
    bool AddRefreshEvent(Action<> callback);
    bool RemoveRefreshEvent(Action<> callback);
    void Refresh();
    void SetFlyTweenStartPos(Vec2 position) { m_flyStart = position; }
    void ShowIconFlyTween(PotType /*type*/) {}

    float gemsPotValue = 0;
    bool autoShowPopup = false;
    bool showPopup_canBuy = false;
    DateTimeOffset m_lastSaveData;
    DateTimeOffset m_firstTime;
    // Raised after each change of the value or of the bought flag.
    std::vector<Action<>> DataRefreshAction;

private:
    // Opens the pot's panel once: the flag that says it opened is set and saved first.
    void PopOnce(bool& shown);
    void SetDataFromFirestore();

    int m_openlv = 19;
    int m_canBuyValue = 200;
    int m_maxValue = 300;
    float m_gRate = 10;
    bool loadRemoteData = false;
    bool gemsBuy = false;
    bool m_listening = false;
    OrderedMap<PotType, SavingPotDefinition> m_definitionDict;
    PotType m_openType = PotType::none;
    DateTimeOffset m_startTime;
    DateTimeOffset m_endTime;
    int payID = 15;
    Vec2 m_flyStart;
};
