#pragma once

#include "game/core/collections/UberDictionary.h"
#include "game/goals/tips/TipIDs.h"

class Component_TomeTipObj;
class ConfigRow;
class MatchObjectDefinition;
class SaveData_Tutorial;

// One page of a tip.
struct TomeTipStep {
    std::string Header() const;
    std::string Text() const;
    bool HasSpeaker() const { return !SpeakerPrefab.empty(); }
    bool HasFocalObject() const { return !FocalObjectPrefab.empty(); }

    std::string m_locKey_header;
    std::string m_locKey_body;
    std::string SpeakerPrefab;
    std::string FocalObjectPrefab;
    HelpArrowTypeID ArrowID = HelpArrowTypeID::NONE;
    int PageNumber = 1;
};

// A short speaker dialog of one or more pages from the table "Dialogs". The class-level members are the registry of
// all tips and decide when one may show.
class TomeTip : public EnableShared<TomeTip> {
public:
    // The HUD's window of the tips, which the HUD gives as the program starts.
    class HudWindow {
    public:
        virtual ~HudWindow() = default;
        // None while the HUD has no window.
        static const HudWindow* Get();
        static void Give(const HudWindow& window);

        virtual bool Stands() const = 0;
        virtual bool IsShowing() const = 0;
        // Whether it is still coming in or going out, and an end to that at once.
        virtual bool IsMoving() const = 0;
        virtual void EndMoving() const = 0;
        virtual void Show(const Shared<TomeTip>& tip, const Shared<MatchObjectDefinition>& def) const = 0;
        virtual void Hide() const = 0;
    };

    static constexpr char k_DataResourceFileName[] = "Dialogs";
    // This tip stands beside an open panel and takes no taps of its own.
    static constexpr char kPassiveTipID[] = "Tip_TumlinHouse_2";

    static inline UberDictionary<std::string, Shared<TomeTip>> Tips{"Tips", "TomeTip"};
    static inline std::vector<std::string> TipsShownBefore; // read to the end, in the order read
    static inline OrderedMap<int, std::string> tipCodeDict; // the compact save form stores codes

    static void LoadTips(int& loadState, float& scriptLoadPercent);
    static void CleanUpAfterLoad() { s_lastTipCreated = {}; }
    static void InitFromSaveData(const Shared<SaveData_Tutorial>& data);
    static Shared<SaveData_Tutorial> GetSaveDataObject();
    static void ResetAllProgress();
    // The tips read and waiting in a world that ends go with it, as the next world reads its own camp's.
    static void ForgetReadAndWaiting();

    static Shared<TomeTip> GetTip(GameTipTypeID id);
    static Shared<TomeTip> GetTip(const std::string& tipId);
    static bool EverShown(GameTipTypeID id);
    static bool IsCanShowGameTip(GameTipTypeID tipID);
    static bool AnyTutorialShowing();

    static bool ShowDialog(const std::string& id);
    static bool ShowDialog(const Shared<MatchObjectDefinition>& def);
    static bool ShowGameTip(const std::string& tipID) { return ShowDialog(tipID); }
    static bool ShowGameTip(const Shared<MatchObjectDefinition>& def) { return ShowDialog(def); }
    static bool ShowGameTip(GameTipTypeID tipID, const Shared<MatchObjectDefinition>& def = {});
    static void SetGuideControl(const std::string& id);
    static void HideShowingTmomTip();

    static void AddWaitShowQueue(const std::string& name, Action<> action = {});
    static void TryShowWaitTips();
    static void EndAction();
    static void CLear();

    explicit TomeTip(const ConfigRow& firstRow);

    const TomeTipStep& CurrentStep() const { return Steps.at(m_page); }
    bool HasMultiplePages() const { return NumPages() > 1; }
    int NumPages() const { return static_cast<int>(Steps.size()); }
    bool OnLastPage() const { return CurrentStep().PageNumber == NumPages(); }

    bool IsCanShow() const;
    bool Show(const Shared<MatchObjectDefinition>& def = {});
    bool Show(Ref<Component_TomeTipObj> obj, bool tipRequestedManuallyByPlayer, bool showCinematic,
              const Shared<MatchObjectDefinition>& def = {});
    void ShowWithKivo();
    void Advance();
    void GoBackOnePage();
    void ResetCurrentStep();
    void TomeTipFinishedShowing();
    void ClearProgress() { EverViewed = false; }

    std::string ID;
    std::string m_showInWorldMapAfterLevel;
    std::string m_locKey_header; // of the last page shown that has one
    bool OnlyOnce = false;
    bool ForceEvenIfTutorialIsOff = false;
    bool EverViewed = false;
    std::vector<TomeTipStep> Steps;
    int Code = 0;
    bool DialogComplete = false;

private:
    static void AddRow(const ConfigRow& row);

    void AddPage(const ConfigRow& row);
    bool AllowedBySettings() const;
    bool WasRead() const;
    void Present(const Shared<MatchObjectDefinition>& def);
    void TurnToPage(size_t page);
    void Complete();
    void SaveCompletedState();

    static inline Ref<Component_TomeTipObj> s_mostRecentTomeTipObjectComponent;
    static inline Shared<TomeTip> s_lastTipCreated;
    static inline std::deque<std::string> waitQueue;
    static inline std::map<std::string, Action<>> waitQueueAction;

    size_t m_page = 0;
    bool IsGuideControlTip = false;
};
