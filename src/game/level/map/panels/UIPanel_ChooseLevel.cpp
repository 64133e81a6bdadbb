/*
 * Shows the scrolling level map and, after a win, plays the progress step by step: the portrait
 * leaves its old button, the new stars land, the unlocked buttons pop up and the portrait appears
 * at its new place. OnRefresh works out what has changed, and OnShowBegin makes the pages, which
 * RefreshItem fills from that result. The buttons to be moved are shared through the static
 * ChooseLevelPageContainer::Tweened, and OnShowEnd starts the routine that moves them.
 * LevelManager's isNeedPlayChooseLevelBtnTween gates the playback and is cleared once the stars
 * are done or the panel begins to hide.
 */
#include "game/level/map/panels/UIPanel_ChooseLevel.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlaySession.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/premium/panels/PremiumShopButtons.h"
#include "game/events/passes/LevelPassManager.h"
#include "game/events/passes/ProgressPass.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/map/panels/ChooseLevelPageContainer.h"
#include "game/level/map/panels/ChooseLevelPageItem.h"
#include "game/level/map/panels/UIWrapContent_ChooseLevelPage.h"
#include "game/level/panels/Component_Kivo_LevelInfoPanel.h"
#include "game/level/panels/Component_Kivo_LevelLootWorldButton.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/widgets/ScreenFitting.h"

namespace {
constexpr char kLevelMapTemplate[] = "Kivo/UIPanel_ChooseLevel";
// Added below the first page and above the last one.
constexpr float kMapEndMargin = 130;
constexpr float kStarBeatSeconds = 0.3f;
constexpr float kUnlockBeatSeconds = 0.6f;
constexpr int kChallengeStages = 3;

// A page without an entry gives an empty value, where at() alone would throw.
template <class Map>
typename Map::mapped_type EntryOfPage(const Map& byPage, int page) {
    return byPage.contains(page) ? byPage.at(page) : typename Map::mapped_type();
}

// Takes the first level under the highest index; with no levels at all the answer is false.
bool IsLastLevelWon() {
    const auto& levels = LevelDataManager::LevelIndexInfoDict;
    return !levels.empty() && LevelDataManager::EverCompleted(levels.rbegin()->second[0]);
}
} // namespace

REGISTER_PANEL(kLevelMapTemplate, UIPanel_ChooseLevel);

void UIPanel_ChooseLevel::Build(PanelBuilder<UIPanel_ChooseLevel>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    ui.Mask();
    const UiNode screen = ui.Layer("Container").BlockPointer();
    Component_LoadingAspect::AddBackdrop(screen, "Map_Backdrop");
    const UiNode content = screen.ScrollColumn("ScrollView", UiRoot::kHeight);
    ui->scrollView = content;
    // Sits on the scrolled content itself, so the pages it creates become children of what the
    // scroll view moves.
    ui->wrapContent = content.Add<UIWrapContent_ChooseLevelPage>();

    const UiNode figures = screen.Column("Figures").Align(Side::TopLeft).Anchor(Side::TopLeft, 30, -30);
    const auto addFigure = [&](const char* name, Picture icon) {
        const UiNode pill = figures.Pill(name);
        pill.Image("Icon", icon, 64);
        return pill.Number("Value").FontSize(Theme::kHeadingText);
    };
    ui->m_starTotal = addFigure("Stars", "Icon_Star");
    ui->m_energy = addFigure("Energy", "Icon_Energy");
    screen.IconButton("Close", "Icon_Camp", &UIPanel_ChooseLevel::ClosePanel, 150).Anchor(Side::BottomRight, -30, 30);
    UiNode(AddPart<Component_Kivo_LevelLootWorldButton>(screen, "Loot")->Object()).Anchor(Side::BottomRight, -45, 200);
    UiNode(AddPart<Component_Kivo_WorldPremiumShortcut>(screen, "PremiumShortcut")->Object())
        .Anchor(Side::BottomRight, -45, 340);
}

void UIPanel_ChooseLevel::InitPanel() {
    PopupUIBase::InitPanel();
    isFirstOpenOrJustLoadDataFromCloud = true;
}

void UIPanel_ChooseLevel::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<ModalChooseLevelDefinition>();
    // A definition of another kind leaves the target level and the tween settings as they were.
    if (!record)
        return;
    showLevelID = record->showAssignLevel ? record->showLevelID : "";
    isShowUseTween = record->isShowUseTween;
    isHideUseTween = record->isHideUseTween;
    LevelManager::Instance()->isNeedPlayChooseLevelBtnTween = record->isNeedPlayChooseLevelBtnTween;
}

void UIPanel_ChooseLevel::OnRefresh() {
    const bool isTaught = UI_TutorManager::Instance()->IsRunning(TutorStep::Tip_AllAsleep);
    SetUIInfo(isTaught ? UITweenSpeed::Immediate : UITweenSpeed::Slow, UICycleType::Cycle);
    GetRefreshLevelData();
    LevelPassManager::Instance()->RefreshPip();
    m_starTotal->SetText(
        Concat(LevelDataManager::TotalLevelStarsEarned, " / ", LevelDataManager::LevelStarsOnTheMap()));
}

// Rewritten on every update, so the figure follows energy that is spent or refilled while the map
// is open. The star total changes only on a refresh.
void UIPanel_ChooseLevel::Update() {
    m_energy->SetText(Concat(Currencies::Energy(), " / ", Currencies::GetCurrencyCaps(CurrencyID::Energy)));
}

void UIPanel_ChooseLevel::GetRefreshLevelData() {
    const Ref<LevelManager> manager = LevelManager::Instance();
    manager->RefreshUnlockLevelData();
    // Must be read before the next line overwrites it, or no change would ever be seen. If 7 was
    // stored and 8 can now be played, the portrait info is {true, 7, 8}; a further refresh without
    // progress gives {false, 8, 8}.
    const int furthestBefore = LevelManager::GetLastEnterMaxcanPlayLevelIndex();
    LevelManager::SetLastEnterMaxCanPlayLevelIndex(manager->maxCanPlayLevelIndex);
    manager->avatarUIInfo = {furthestBefore != manager->maxCanPlayLevelIndex, furthestBefore,
                             manager->maxCanPlayLevelIndex};
    // Drops the buttons of an earlier showing; laying out the pages finds the present ones.
    ChooseLevelPageContainer::Tweened.oldChooseLevelPageItem = {};
    ChooseLevelPageContainer::Tweened.newChooseLevelPageItem = {};
    // Emptied even when nothing is to be played, so that RefreshItem does not hold back levels
    // from an earlier win.
    newUnlockDataDict.clear();
    if (manager->isNeedPlayChooseLevelBtnTween)
        newUnlockDataDict = GetNewUnlockDict(manager->lastEnterLevelInfo.lastEnterLevelID);
}

std::map<int, std::vector<int>> UIPanel_ChooseLevel::GetNewUnlockDict(const std::string& lastLevelID) {
    std::map<int, std::vector<int>> unlocked;
    const Shared<LevelData> last = LevelDataManager::Find(lastLevelID);
    // Only a first win unlocks anything, so a replay, with TimesWon at 2 or more, gives an empty
    // result.
    if (!last || !last->IsUnLock() || last->TimesWon != 1)
        return unlocked;
    // Leaves out `last` itself, which is won by now and would otherwise rule out each of its
    // children.
    const auto isOtherWonLevel = [&](const Shared<LevelData>& parent) {
        return parent != last && parent->IsUnLock() && parent->EverCompleted();
    };
    // A child with another won parent was open before this win and is not new. If level 9 follows
    // both 7 and 8, winning 8 first lists 9, and winning 7 later does not. Challenge children are
    // not listed.
    for (const Shared<LevelData>& child : last->Children)
        if (!child->IsChallenge && !Lists::Any(child->Parents, isOtherWonLevel))
            unlocked[child->LevelPageIndex].push_back(child->LevelIndex);
    return unlocked;
}

void UIPanel_ChooseLevel::OnShowBegin() {
    CreateLevelPage();
    CommonUISystem::MainPanel()->SetPremiumBtnDepth(false, true);
    CommonUISystem::MainPanel()->SetVictoryChestDepth(false);
}

// Stacks the slots upward from the foot of the list. Pages 2000 and 1500 high get their centres at
// 130 + 1000 = 1130 and 2130 + 750 = 2880, and the list is 3630 + 130 = 3760 high.
void UIPanel_ChooseLevel::CreateLevelPage() {
    const Ref<LevelManager> manager = LevelManager::Instance();
    std::vector<WrapContent_ChooseLevelPageData> slots;
    float top = kMapEndMargin;
    for (int index = manager->minLevelPageIndex; index <= manager->maxLevelPageIndex; ++index) {
        // Every number from the lowest to the highest page needs an entry, since at() throws on a
        // gap.
        const LevelPageData& page = LevelDataManager::LevelPageDataDict.at(index);
        const int height = page.PageSize + page.PageOffset;
        slots.push_back({height, "Kivo/" + page.PrefabPath, top + height / 2.f});
        top += height;
    }
    // Has to come before ScrollToLevel, which looks for its button among these slots.
    wrapContent->Init(scrollView, std::move(slots), top + kMapEndMargin, Bind(this, &UIPanel_ChooseLevel::RefreshItem));

    // When the assigned ID leads to no level, the map opens at the manager's maxLevelData.
    const Shared<LevelData> assigned = LevelDataManager::Find(showLevelID);
    ScrollToLevel(assigned ? assigned : manager->maxLevelData);
    isFirstOpenOrJustLoadDataFromCloud = false;
}

// Pages and buttons are numbered from 1 but slots from 0, so page 3, button 1 becomes (2, 0);
// without a level the first button is taken. AddNewStars puts the stars on the button kept here,
// so the map must open on the level just played when stars are to be shown.
void UIPanel_ChooseLevel::ScrollToLevel(const Shared<LevelData>& level) {
    ChooseLevelPageContainer::Tweened.lastEnterPageItem =
        level ? wrapContent->SetCurrentItemPositionY(level->LevelPageIndex - 1, level->LevelPageBtnIndex - 1)
              : wrapContent->SetCurrentItemPositionY(0, 0);
}

// Runs each time a page is made, also when it is scrolled back into reach, so it must draw on the
// state of that moment. An index of -1 means that the page has no coming-soon button.
void UIPanel_ChooseLevel::RefreshItem(Ref<ChooseLevelPageContainer> page, int index) {
    const int number = index + 1;
    const bool showsComingSoon = number == LevelDataManager::ComingSoonPageIndex && IsLastLevelWon();
    page->SetLevelItem(EntryOfPage(LevelManager::Instance()->unlockLevelDataDict_ByPageIndex, number),
                       EntryOfPage(newUnlockDataDict, number),
                       showsComingSoon ? LevelDataManager::ComingSoonInCurrentPageIndex : -1);
}

Routine UIPanel_ChooseLevel::ShowPopupTween() {
    // The exchange uses up the flag, so it skips the opening animation just once.
    if (std::exchange(CommonUISystem::Instance()->isCanelLevelChooseAnimation, false))
        ShowAtRest();
    else
        co_await PopupUIBase::ShowPopupTween();
}

void UIPanel_ChooseLevel::OnShowEnd() {
    const Ref<LevelManager> manager = LevelManager::Instance();
    if (manager->isNeedPlayChooseLevelBtnTween)
        m_progressAnimation = StartRoutine(ShowLevelUnlockTween());
    const Shared<LevelData> last = LevelDataManager::Find(manager->lastEnterLevelInfo.lastEnterLevelID);
    // The flag is cleared by the first test, whatever the others say, so a card that is not opened
    // now will not turn up on a later showing. The current versus level gets no card.
    if (std::exchange(manager->opensLastLevelCard, false) && last &&
        !ActivitySystem_PKLevel::Instance()->IsCurrentPKLevel(last->LevelIndex))
        UIManager::Instance()->OpenUIPanel(MakeShared<LevelInfoModalDialogDefinition>(last, true));
}

// The routine is spread over several seconds, and buttons may be missing, so each reference is
// tested just before it is used.
Routine UIPanel_ChooseLevel::ShowLevelUnlockTween() {
    const Ref<LevelManager> manager = LevelManager::Instance();
    const LevelManager::AvatarUIInfo& portrait = manager->avatarUIInfo;
    co_await Seconds(1);
    const ChooseLevelPageContainer::TweenedItems& tweened = ChooseLevelPageContainer::Tweened;
    if (portrait.isChange && tweened.oldChooseLevelPageItem)
        tweened.oldChooseLevelPageItem->SetAvatar(false, true);
    co_await Seconds(kStarBeatSeconds);
    co_await AddNewStars();

    // Pages that are made from here on show the present state.
    manager->isNeedPlayChooseLevelBtnTween = false;
    newUnlockDataDict.clear();
    // Takes the list out of the shared state: the loop runs over its own copy, and nothing done to
    // the shared list during the waits can disturb it.
    const auto unlocks = std::exchange(ChooseLevelPageContainer::Tweened.newUnlockItemList, {});
    for (const ChooseLevelPageContainer::NewUnlockUIItem& unlock : unlocks) {
        // A missing button loses its pop but still takes its beat.
        if (unlock.chooseLevelPageItem)
            unlock.chooseLevelPageItem->SetLevel(true, unlock.levelData, unlock.levelData->DisplayStars(), true);
        co_await Seconds(kUnlockBeatSeconds);
    }
    // Comes after the unlocks because the portrait's new place can be one of the buttons that have
    // just appeared.
    if (portrait.isChange && tweened.newChooseLevelPageItem)
        tweened.newChooseLevelPageItem->SetAvatar(true, true);
}

Routine UIPanel_ChooseLevel::AddNewStars() {
    const LevelManager::LastEnterLevelInfo last = LevelManager::Instance()->lastEnterLevelInfo;
    const Shared<LevelData> level = LevelDataManager::Find(last.lastEnterLevelID);
    const Ref<ChooseLevelPageItem> button = ChooseLevelPageContainer::Tweened.lastEnterPageItem;
    if (!level)
        co_return;
    // Going from 1 star to 3 calls SetStar with 2 and then 3, a beat apart; without new stars the
    // loop does not run. The button is tested again in each round, as time passes between them.
    for (int stars = last.oldStarCount + 1; stars <= last.newStarCount && button; ++stars) {
        button->SetStar(true, stars, true);
        co_await Seconds(kStarBeatSeconds);
    }
    Shared<LevelData> numbered;
    // Once a challenge has all 3 stars, its button turns into that of the normal level with the
    // same index. This waits until the loop above has shown the last star on the challenge face.
    if (button && level->IsChallenge && level->DisplayStars() >= kChallengeStages &&
        LevelManager::TryGetNormalLevelLevelData(level->LevelIndex, numbered))
        button->SetLevel(true, numbered, numbered->DisplayStars());
    co_await Seconds(kStarBeatSeconds);
}

void UIPanel_ChooseLevel::ClosePanel() {
    ClickCloseBtnEvent();
}

// Stops the playback first, so it cannot resume on state cleared below. Resetting the flag keeps a
// playback that was cut short from starting over at the next showing.
void UIPanel_ChooseLevel::OnHideBegin() {
    m_progressAnimation.Stop();
    LevelManager::Instance()->isNeedPlayChooseLevelBtnTween = false;
    ChooseLevelPageContainer::Tweened.newUnlockItemList.clear();
    newUnlockDataDict.clear();
}

// Pages go only now, since they are still in view while the panel hides.
void UIPanel_ChooseLevel::OnHideEnd() {
    wrapContent->DestroyPages();
}

void UIPanel_ChooseLevel::OnRemove() {
    if (!isOn && GuidePlayManager::Instance()->finishLevel_1_CallBack)
        RunFirstLevelHook();
}

void UIPanel_ChooseLevel::RunFirstLevelHook() {
    // If a normal level is being loaded, the flag is used up and the hook is put off; isOn stays
    // false, so a later removal can still run it.
    if (std::exchange(PlaySession::Current()->IsLoadingNormalLevel, false))
        return;
    const Shared<LevelData> seventh = LevelManager::GetActiveLevelData(UI_TutorManager::kRewardsTutorLevelIndex);
    if (seventh && seventh->EverCompleted())
        return;
    // Marked as run, and the callback emptied, before the call itself, so a removal that happens
    // inside the callback cannot run it twice.
    isOn = true;
    std::exchange(GuidePlayManager::Instance()->finishLevel_1_CallBack, {})();
}
