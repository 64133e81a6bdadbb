/*
 * Loads the tips of the table "Dialogs", decides whether one may show, turns its pages and records
 * it as read. Game events hooked at start-up ask for tips by id or by an object's definition. Show
 * checks the settings, earlier reading and open panels, then hands the tip to the HudWindow or
 * leaves a retry with UIManager. Advance moves through the pages until Complete saves the progress
 * and informs the level and the source object. The wait queue is a second way in that skips those
 * checks. LoadTips has to run before InitFromSaveData, which marks tips already in the registry.
 */
#include "game/goals/tips/TomeTip.h"

#include "game/core/config/ConfigService.h"
#include "game/core/data/ConfigRow.h"
#include "game/core/play/GameStateID.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tips/BouncingArrow.h"
#include "game/goals/tips/Component_TomeTipObj.h"
#include "game/goals/tips/TipIDs.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/Level.h"
#include "game/level/PlayLevel.h"
#include "game/level/challenge/ChallengeLevelController.h"
#include "game/persistence/records/files/SaveData_Tutorial.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/persistence/stores/MMUtils.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/animation/Component_Kivo_UITransition.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/GuiManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/fog/Component_FogArea.h"
#include "game/world/globals/Globals.h"
#include "game/world/handling/SelectionTips.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"
#include "game/world/taps/CustomCalls.h"

// A coin taken up during the tutorial explains itself, and after it the item store's lesson follows; the universal
// egg explains itself once.
AT_START_UP((SelectionTips::OnSelected.Add([](Ref<DrawnObject> object) {
    const std::string& tip = object->Definition->Selected_GameTip;
    if (tip == "Tip_TapCoin") {
        if (PlayState::TutorialOn)
            TomeTip::ShowGameTip(object->Definition);
        else if (UI_TutorManager::GetTutorState(TutorStep::Tip_ItemStore) && !UI_TutorManager::Instance()->IsTutoring())
            UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_ItemStore);
    } else if (tip == "Tip_Universal_Egg" && !MMUtils::GetBool(tip)) {
        // The flag is set whether or not the tip gets to show, so it is asked for at most once.
        MMUtils::SetBool(tip, true);
        TomeTip::ShowGameTip(object->Definition);
    }
}),
             true));
AT_START_UP((
    SelectionTips::OnUnmatchableMarked.Add([] { TomeTip::ShowGameTip(GameTipTypeID::Tip_NonMatchingObjects); }), true));
AT_START_UP((Component_OnTapBehavior::OnRefundedForLackOfRoom.Add([] {
    TomeTip::ShowGameTip(GameTipTypeID::Tip_LandFull);
}),
             true));
// The first fog that the tutorial opens points on to the land beyond, or, before the view was dragged, to the lock.
AT_START_UP((Component_FogArea::OnGoneInTheTutorial.Add([] {
    if (TomeTip::EverShown(GameTipTypeID::Tip_ScreenDragLock)) {
        BouncingArrow::Disable(HelpArrowTypeID::ExitLevel);
        TomeTip::ShowGameTip(GameTipTypeID::Tip_FirstUnfog);
    } else {
        BouncingArrow::Enable(HelpArrowTypeID::ScrollLock);
    }
}),
             true));
AT_START_UP(CustomCalls::RegisterObjectHook("Created_DragonGrass_1_Root", [](Ref<DrawnObject>) {
    if (PlayState::GameState != GameStateID::InLevel || PlayState::CurrentLevelID() != "Level_1_3")
        return;
    // The tip needs one of these flowers on the board, since TomeTipFinishedShowing later looks
    // for the same two to put an arrow on.
    if (DrawnObject::DrawnObjectLists.ContainsKey(MatchObjectDefinition::GetDefinition("Dreamflower_4")) ||
        DrawnObject::DrawnObjectLists.ContainsKey(MatchObjectDefinition::GetDefinition("Dreamflower_3")))
        TomeTip::ShowDialog(std::string(EnumName(GameTipTypeID::Tip_DoubleTap)));
}));

namespace {
const TomeTip::HudWindow* s_hudWindow = nullptr;

const TomeTip::HudWindow* TipWindow() {
    return TomeTip::HudWindow::Get();
}

std::string LocalizedOrEmpty(const std::string& key) {
    // An empty key means that the page has no such text, so it is not looked up.
    return key.empty() ? key : ScriptLocalization::Get(key);
}

// The challenge asks the tips of the tip of its shop.
constexpr auto kChallengeShopTip = GameTipTypeID::Tip_Challenge_Levels_Shop;
// The variable exists for its initializer, which sets the three callbacks as the program starts
// and then yields true.
[[maybe_unused]] const bool kChallengeAnswered =
    (ChallengeLevelController::ShopTipEverShown = [] { return TomeTip::EverShown(kChallengeShopTip); },
     ChallengeLevelController::ShowShopTip = [] { return TomeTip::ShowGameTip(kChallengeShopTip); },
     ChallengeLevelController::AnyLessonShowing = &TomeTip::AnyTutorialShowing, true);
} // namespace

std::string TomeTipStep::Header() const {
    return LocalizedOrEmpty(m_locKey_header);
}

std::string TomeTipStep::Text() const {
    return LocalizedOrEmpty(m_locKey_body);
}

TomeTip::TomeTip(const ConfigRow& firstRow)
    : ID(firstRow.GetString("Dialog ID")),
      m_showInWorldMapAfterLevel(firstRow.GetString("Show In World Map After Level")),
      m_locKey_header(firstRow.GetString("Key - Header")),
      OnlyOnce(firstRow.GetBool("Once Only?")),
      ForceEvenIfTutorialIsOff(firstRow.GetBool("Force?")),
      Code(firstRow.GetInt("Code")) {
    // The first row serves twice: its columns describe the whole tip, and it is also page one.
    AddPage(firstRow);
}

void TomeTip::AddPage(const ConfigRow& row) {
    TomeTipStep& page = Steps.emplace_back();
    // The page is already in Steps, so the count is its own number from 1: the third page gets 3.
    // OnLastPage relies on this.
    page.PageNumber = NumPages();
    page.m_locKey_header = row.GetString("Key - Header");
    page.SpeakerPrefab = row.GetString("Speaker Prefab");
    page.FocalObjectPrefab = row.GetString("Focal Object Prefab");
    // A body of "CINEMATIC_ONLY" leaves the key empty, so Text returns an empty string.
    if (const std::string body = row.GetString("Key - Body"); body != "CINEMATIC_ONLY")
        page.m_locKey_body = body;
    if (row.ContainsKey("Arrow ID"))
        page.ArrowID = Globals::GetEnumValue<HelpArrowTypeID>(row.GetString("Arrow ID"));
}

AT_START_UP(Engine::OnWorldEnd(&TomeTip::ForgetReadAndWaiting));

void TomeTip::ForgetReadAndWaiting() {
    TipsShownBefore.clear();
    for (const auto& [id, tip] : Tips)
        tip->ClearProgress();
    waitQueue.clear();
    waitQueueAction.clear();
}

void TomeTip::LoadTips(int& loadState, float& scriptLoadPercent) {
    loadState = 1;
    scriptLoadPercent = 1;
    // An earlier game of the process read the same tips.
    Tips.Clear();
    // The codes have to go along with the tips, or AddRow would throw on the first code that it
    // meets again.
    tipCodeDict.Clear();
    s_lastTipCreated = {};
    for (const ConfigRow& row : ConfigService::GetTable(k_DataResourceFileName))
        AddRow(row);
}

void TomeTip::AddRow(const ConfigRow& row) {
    // A row without an id continues the tip above it: the ids A, blank, blank, B give A three
    // pages and B one. A blank row before the first tip is dropped.
    if (row.GetString("Dialog ID").empty()) {
        if (s_lastTipCreated)
            s_lastTipCreated->AddPage(row);
        return;
    }
    const auto tip = MakeShared<TomeTip>(row);
    Tips.Add(tip->ID, tip);
    if (tipCodeDict.ContainsKey(tip->Code))
        throw Error(Format("The tips {0} and {1} have the same code.", tipCodeDict.At(tip->Code), tip->ID));
    tipCodeDict.Set(tip->Code, tip->ID);
    s_lastTipCreated = tip;
}

void TomeTip::InitFromSaveData(const Shared<SaveData_Tutorial>& data) {
    TipsShownBefore = data->m_tipsShownBefore;
    // Ids that match no loaded tip stay in TipsShownBefore and are written back with the next
    // save.
    for (const std::string& id : TipsShownBefore)
        if (const Shared<TomeTip> tip = GetTip(id))
            tip->EverViewed = true;
}

Shared<SaveData_Tutorial> TomeTip::GetSaveDataObject() {
    const auto data = MakeShared<SaveData_Tutorial>();
    data->m_tipsShownBefore = TipsShownBefore;
    return data;
}

void TomeTip::ResetAllProgress() {
    TipsShownBefore.clear();
    for (const auto& [id, tip] : Tips)
        tip->ClearProgress();
    // Unlike ForgetReadAndWaiting, this also closes an open tip and leaves the wait queue as it
    // is.
    HideShowingTmomTip();
}

Shared<TomeTip> TomeTip::GetTip(GameTipTypeID id) {
    const Shared<TomeTip> tip = GetTip(std::string(EnumName(id)));
    // A missing tip is reported here, while the overload that takes a string returns null without
    // a word.
    if (!tip)
        GuiManager::ErrorMessage(Concat("Trying to show gameTip that isn't in the Tips Dictionary: ", EnumName(id)));
    return tip;
}

Shared<TomeTip> TomeTip::GetTip(const std::string& tipId) {
    return Tips.ContainsKey(tipId) ? Tips.At(tipId) : nullptr;
}

bool TomeTip::EverShown(GameTipTypeID id) {
    const Shared<TomeTip> tip = GetTip(id);
    // A tip counts once it was read to its last page, not when it was merely opened.
    return tip && tip->WasRead();
}

bool TomeTip::IsCanShowGameTip(GameTipTypeID tipID) {
    const Shared<TomeTip> tip = GetTip(std::string(EnumName(tipID)));
    if (!tip)
        GuiManager::ErrorMessage(Concat("check to show gameTip that isn't in the Tips Dictionary: ", EnumName(tipID)));
    return tip && tip->AllowedBySettings() && tip->IsCanShow();
}

bool TomeTip::AnyTutorialShowing() {
    const auto window = TipWindow();
    return window && window->IsShowing();
}

bool TomeTip::ShowDialog(const std::string& id) {
    const Shared<TomeTip> tip = GetTip(id);
    return tip && tip->Show();
}

bool TomeTip::ShowDialog(const Shared<MatchObjectDefinition>& def) {
    const Shared<TomeTip> tip = GetTip(def->Selected_GameTip);
    return tip && tip->AllowedBySettings() && tip->Show(def);
}

bool TomeTip::ShowGameTip(GameTipTypeID tipID, const Shared<MatchObjectDefinition>& def) {
    const Shared<TomeTip> tip = GetTip(tipID);
    return tip && tip->AllowedBySettings() && tip->Show(def);
}

void TomeTip::SetGuideControl(const std::string& id) {
    // The mark lets the tip past all the checks in Show, and Complete takes it off again, so it
    // holds for one reading.
    if (const Shared<TomeTip> tip = GetTip(id))
        tip->IsGuideControlTip = true;
}

void TomeTip::HideShowingTmomTip() {
    if (AnyTutorialShowing())
        TipWindow()->Hide();
}

void TomeTip::AddWaitShowQueue(const std::string& name, Action<> action) {
    waitQueue.push_back(name);
    // The first action stored under a name wins: if a name is queued twice with two actions before
    // it shows, the second action is dropped.
    if (action)
        waitQueueAction.try_emplace(name, std::move(action));
    TryShowWaitTips();
}

void TomeTip::TryShowWaitTips() {
    const auto window = TipWindow();
    // The queue is left as it is, so the names wait for a later call.
    if (!window || window->IsMoving())
        return;
    const Ref<UIManager> panels = UIManager::Instance();
    if (waitQueue.empty() || panels->HasUIShow() || panels->HasUIInStack()) {
        EndAction();
        return;
    }

    const std::string name = waitQueue.front();
    waitQueue.pop_front();
    if (const Shared<TomeTip> tip = GetTip(name)) {
        // This goes straight to Present, so a queued tip shows even if it was read before or the
        // tutorial is off.
        tip->ShowWithKivo();
        panels->SetPopupRootActive(false, name == kPassiveTipID);
    }
    // The action runs as soon as the tip is up, not when it has been read, and even if no tip has
    // that name. It is taken out first, so that it may queue the same name again with a new
    // action.
    if (const auto stored = waitQueueAction.extract(name))
        stored.mapped()();
}

void TomeTip::EndAction() {
    UIManager::Instance()->SetPopupRootActive(true, false);
}

void TomeTip::CLear() {
    if (AnyTutorialShowing())
        TipWindow()->EndMoving();
    waitQueue.clear();
}

bool TomeTip::AllowedBySettings() const {
    return PlayState::TutorialOn || ForceEvenIfTutorialIsOff;
}

bool TomeTip::WasRead() const {
    return Lists::Contains(TipsShownBefore, ID);
}

bool TomeTip::IsCanShow() const {
    // A once-only tip that was read is refused. Any other may show again, unless a tip is already
    // up in a level or at home.
    return IsGuideControlTip || !((OnlyOnce && WasRead()) || (PlayState::InLevelOrHome() && AnyTutorialShowing()));
}

bool TomeTip::Show(const Shared<MatchObjectDefinition>& def) {
    return Show(nullptr, false, true, def);
}

bool TomeTip::Show(Ref<Component_TomeTipObj> obj, bool tipRequestedManuallyByPlayer, bool showCinematic,
                   const Shared<MatchObjectDefinition>& def) {
    if (!IsGuideControlTip) {
        // A request by the player stands in for the settings alone: a once-only tip already read
        // is still refused.
        if (!(tipRequestedManuallyByPlayer || AllowedBySettings()) || !IsCanShow())
            return false;
        if (UIManager::Instance()->HasUIShow() || UI_TutorManager::Instance()->IsTutoring()) {
            // A tip without a source object is tried again later, and the lambda's shared pointer
            // keeps it alive until then. One opened from an object is dropped, as the player can
            // tap again. Either way false means that it is not up now.
            if (!obj)
                UIManager::Instance()->TryShowTipActionWithoutUI(false, [=, tip = SharedFromThis()] {
                    tip->Show(nullptr, tipRequestedManuallyByPlayer, showCinematic, def);
                });
            return false;
        }
    }
    // Set to null for a tip without a source, so that Complete does not call back an object from
    // an earlier tip.
    s_mostRecentTomeTipObjectComponent = obj;
    Present(def);
    return true;
}

void TomeTip::ShowWithKivo() {
    Present({});
}

void TomeTip::Present(const Shared<MatchObjectDefinition>& def) {
    // The page has to be reset before the window is handed the tip, or a tip left halfway would
    // open where it was left.
    ResetCurrentStep();
    if (const auto window = TipWindow(); window && PlayState::InLevelOrHome())
        window->Show(SharedFromThis(), def);
    AudioManager::Play(AudioManager::SFX_OpenTomeTip);
}

void TomeTip::ResetCurrentStep() {
    DialogComplete = false;
    TurnToPage(0);
}

void TomeTip::TurnToPage(size_t page) {
    m_page = page;
    // A page without a header keeps the one shown before it, so a header given on page one can
    // serve the whole tip.
    if (!CurrentStep().m_locKey_header.empty())
        m_locKey_header = CurrentStep().m_locKey_header;
}

void TomeTip::Advance() {
    // The page index stays on the last page at the end. The window learns from DialogComplete that
    // it should close.
    if (OnLastPage())
        Complete();
    else
        TurnToPage(m_page + 1);
    AudioManager::Play(AudioManager::SFX_Bundle_PageFlipSound[0]);
}

void TomeTip::GoBackOnePage() {
    if (m_page == 0)
        return;
    TurnToPage(m_page - 1);
    AudioManager::Play(AudioManager::SFX_Bundle_PageFlipSound[0]);
}

void TomeTip::Complete() {
    // EverViewed has to be set before the source refreshes its question mark, which shows for as
    // long as the tip is unviewed.
    DialogComplete = EverViewed = true;
    if (const Shared<Level> level = PlayLevel::ActiveLevel())
        level->TomeTipFinishedShowing();
    SaveCompletedState();
    // The exchange clears the source as it is read, so that it is informed once.
    if (const auto source = std::exchange(s_mostRecentTomeTipObjectComponent, nullptr)) {
        source->UpdateQuestionMarkAndEffectsState();
        source->CompletedTheTip();
    }
    IsGuideControlTip = false;
    if (const Ref<PlaySession> game = PlaySession::Current(); game && std::exchange(game->isNeedTips, false))
        GuidePlayManager::Instance()->DestroyObject(GuidePlayManager::kMovingLandTip);
}

void TomeTip::SaveCompletedState() {
    // Keeps each id in the list once, and spares a save when a tip is read again.
    if (WasRead())
        return;
    TipsShownBefore.push_back(ID);
    ZoSaveLoad::SaveTutorial(GetSaveDataObject());
}

void TomeTip::TomeTipFinishedShowing() {
    if (ID != EnumName(GameTipTypeID::Tip_DoubleTap) || !PlayState::InAwayLevel() ||
        PlayState::CurrentLevelID() != "Level_1_3")
        return;
    // Dreamflower_4 is tried first, and the first flower that accepts the arrow ends the search,
    // so at most one gets it.
    for (const char* prefab : {"Dreamflower_4", "Dreamflower_3"})
        for (const Ref<DrawnObject>& flower : DrawnObject::GetDefObject(prefab))
            if (flower && flower->TryAddDoubleTapArrow())
                return;
}

const TomeTip::HudWindow* TomeTip::HudWindow::Get() {
    // A window that was given but does not stand counts as none, so callers have a single null
    // check to make.
    return s_hudWindow && s_hudWindow->Stands() ? s_hudWindow : nullptr;
}

void TomeTip::HudWindow::Give(const HudWindow& window) {
    // Only the address is kept, so the window has to outlive its use here.
    s_hudWindow = &window;
}
