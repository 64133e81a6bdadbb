/*
 * Shows what a won level offers and records what the player takes: it rolls an offer, makes one
 * card per offered item and slides in, or reports itself done at once when nothing is offered.
 * Cards report back through static methods that update the selection count, refresh prices and
 * write paid picks to disk. The card list and count are static and shared with the cards, so they
 * are cleared on opening and again once the sheet has slid out. The save record and the purchase
 * tracking read the cards and must be made before that.
 */
#include "game/level/panels/Component_Kivo_BringHomeMenu.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/level/Level.h"
#include "game/level/LevelDataManager.h"
#include "game/level/PlayLevel.h"
#include "game/level/panels/BringHomeOffer.h"
#include "game/level/panels/Component_Kivo_BringHomeMenuItem.h"
#include "game/persistence/records/objects/BringHomeRecords.h"
#include "game/persistence/records/objects/SaveData_DrawnObject.h"
#include "game/persistence/records/player/SaveData_PlayerData.h"
#include "game/persistence/service/SaveLoad.h"
#include "game/persistence/service/ZoSaveLoad.h"
#include "game/services/analytics/Track.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/framework/UIManager.h"
#include "game/world/definitions/MatchObjectAnalytics.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"

namespace {
constexpr Vec3 kSheetBelowScreen{0, -1100, 0};
constexpr float kSheetSlideSeconds = 0.3f;
} // namespace

Ref<Component_Kivo_BringHomeMenu> Component_Kivo_BringHomeMenu::Create(Ref<SceneObject> parent) {
    s_menu = BuildPanel<Component_Kivo_BringHomeMenu>(SceneObject::CreateInactive("UIPanel_BringHomeMenu", parent));
    return s_menu;
}

void Component_Kivo_BringHomeMenu::Build(PanelBuilder<Component_Kivo_BringHomeMenu>& ui) {
    const UiNode body = ui.Dialog("Script/BringHome_Title", {}, Theme::kWideDialogWidth);
    ui->m_shade = ui.Find("BgMaskContainer");
    ui->m_sheet = ui.Find("Container");
    body.Text("Script/BringHome_Hint");
    const UiNode grid = body.ScrollRow("Scroll View", 520);
    ui->BringHomeMenu_Grid = grid;
    ui->scrollView = grid;
    const UiNode footer = body.Row("Footer").Gap(40);
    const UiNode gems = footer.Pill("Gems");
    gems.Image("Icon", "Icon_Gem", 56);
    ui->m_gems = gems.Number("Balance");
    ui->BringHomeMenu_SelectedObjectCount = footer.Label("SelectedCount").FontSize(Theme::kHeadingText);
    footer.Button("Done", "Script/BringHome_Done", &Component_Kivo_BringHomeMenu::PressDone);
}

void Component_Kivo_BringHomeMenu::TriggerBringHomeMenu() {
    ClearItems();
    const Shared<SaveData_BringHome> waiting = ZoSaveLoad::LoadBringHomeData();
    // Kept apart from the picks, so that each save can be rebuilt from this list plus the current
    // selection without adding anything twice.
    m_alreadyWaiting = waiting ? waiting->m_drawnObjectsData : std::vector<Shared<SaveData_DrawnObject>>();
    Object()->SetActive(true);
    AddAllMenuItems();
    if (Kivo_MenuItems.empty()) {
        Object()->SetActive(false);
        PlayLevel::ActiveLevel()->BringHomeMenuDone();
        return;
    }

    m_open = true;
    // A chest collected while the cards were being added wrote an early total, such as 1/1; a
    // delta of 0 redraws it with the full number, such as 1/5.
    UpdateNumSelected(0);
    scrollView->ResetPosition();
    StartRoutine(SlideIn());
    if (IsRewardsTutorialDue())
        StartRoutine(CheckLevelRewardTutor());
}

// Decides both the contents of the offer and the start of the lesson, so the two go together.
bool Component_Kivo_BringHomeMenu::IsRewardsTutorialDue() {
    return PlayLevel::CurrentLevelData()->levelIdxForTutor == UI_TutorManager::kRewardsTutorLevelIndex &&
           UI_TutorManager::GetTutorState(TutorStep::SD_Rewards);
}

Routine Component_Kivo_BringHomeMenu::CheckLevelRewardTutor() {
    // Waits for a running lesson to end before it starts this one.
    co_await Until([] { return !UI_TutorManager::Instance()->IsTutoring(); });
    UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::SD_Rewards);
}

void Component_Kivo_BringHomeMenu::AddAllMenuItems() {
    // Home goals have to be set up before the cards, because SetInfo looks through them to decide
    // on the goal star.
    if (!UI_TutorManager::GetTutorState(TutorStep::Tip_HomeLevelGoal))
        GoalManager::InitActiveGoalsWithSaveFileData(Level::LevelHomeID);
    const auto offer =
        BringHomeOffer::Roll(PlayLevel::CurrentLevelData(), LevelDataManager::GetNumPickAndChooseRewardsAllowed(),
                             IsRewardsTutorialDue(), DrawnObject::GetCanBringHomeList());
    for (const BringHomeOffer::Item& offered : offer) {
        const auto item = AddPart<Component_Kivo_BringHomeMenuItem>(UiNode(BringHomeMenu_Grid, this),
                                                                    Concat("Item", Kivo_MenuItems.size()));
        Kivo_MenuItems.push_back(item);
        item->SetInfo(offered.instance, offered.definition, offered.free, offered.count);
    }
}

void Component_Kivo_BringHomeMenu::ClearItems() {
    s_numSelected = 0;
    Kivo_MenuItems.clear();
    BringHomeMenu_Grid->DestroyChildren();
}

void Component_Kivo_BringHomeMenu::UpdateNumSelected(int delta) {
    s_numSelected += delta;
    // The total counts all cards, including chests that were collected without a press.
    if (s_menu)
        s_menu->BringHomeMenu_SelectedObjectCount->SetText(Concat(s_numSelected, "/", Kivo_MenuItems.size()));
}

void Component_Kivo_BringHomeMenu::UpdateAffordabilityOfAllItems() {
    for (const auto& item : Kivo_MenuItems)
        item->UpdateAffordability();
}

std::vector<Ref<Component_Kivo_BringHomeMenuItem>> Component_Kivo_BringHomeMenu::GetSelectedItems() {
    // Filters a copy; the card list itself must keep the cards that were not taken.
    auto taken = Kivo_MenuItems;
    std::erase_if(taken, [](const auto& item) { return !item->m_selected; });
    return taken;
}

void Component_Kivo_BringHomeMenu::SaveTakenItems() {
    // Free picks are left out here and enter the record through GetSaveDataObject. Player data is
    // written right after, so that the charge reaches the disk along with the item it paid for.
    ZoSaveLoad::SaveBringHomeData(s_menu->MakeRecord(true));
    ZoSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject());
}

Shared<SaveData_BringHome> Component_Kivo_BringHomeMenu::GetSaveDataObject() {
    // Nothing selected gives null even when m_alreadyWaiting holds objects.
    return GetSelectedItems().empty() ? nullptr : MakeRecord(false);
}

Shared<SaveData_BringHome> Component_Kivo_BringHomeMenu::MakeRecord(bool paidOnly) const {
    const auto record = MakeShared<SaveData_BringHome>();
    record->BringLevelID = PlayState::CurrentLevelID();
    record->m_drawnObjectsData = m_alreadyWaiting;
    for (const auto& item : GetSelectedItems()) {
        if (paidOnly && item->Cost() == 0)
            continue;
        // An object from the board is saved with its own state; a rolled reward has no instance
        // and gets fresh data below.
        if (const Ref<DrawnObject> object = item->m_drawnObjectInstance) {
            SaveLoad::ProcessRewardObjectForSave(object);
            record->m_drawnObjectsData.push_back(object->GetSaveDataObject());
            continue;
        }
        // A count of 3 becomes three separate objects, each marked with its tap cost paid.
        for (int i = 0; i < item->m_count; ++i)
            record->m_drawnObjectsData.emplace_back(DrawnObject::Create_SaveData(item->m_drawnObjectDef))
                ->m_onTapCostPaid = true;
    }
    return record;
}

void Component_Kivo_BringHomeMenu::TrackSelectedPurchases() {
    const std::string levelID = PlayState::CurrentLevelID();
    for (const auto& item : Kivo_MenuItems) {
        const Shared<MatchObjectDefinition> definition = item->m_drawnObjectDef;
        if (item->m_selected && item->Cost() > 0) {
            Track::SpendGems(levelID, item->Cost(), "Take Home: " + definition->Name());
            if (item->m_isVictoryChest)
                ZoAnalyticsHelper::SendRewardChestEvent("victory", "purchased", definition->PrefabName,
                                                        VictoryChestManager::NumberOfOccupiedSlots(), -1);
        }
        // Sent for refused cards too, unlike the spending events above.
        ZoAnalyticsHelper::SendLevelRewardEvent(levelID, AnalyticsItem(definition), -1, item->m_selected,
                                                CurrencyID::Premium, definition->TakeHomeCost);
    }
}

void Component_Kivo_BringHomeMenu::PressDone() {
    // Ignores presses while the sheet is sliding out, when m_open is already false.
    if (m_open)
        InLevel_UIEventHandler::Instance()->DoneWithBringHomeMenuClicked();
}

void Component_Kivo_BringHomeMenu::Update() {
    m_gems->SetText(ToText(Currencies::Premium()));
    // Back acts as Done, but leaves the key to another open panel or a running lesson.
    if (PlayState::AndroidBackButtonOrESCPressed() && !UIManager::Instance()->HasUIShow() &&
        !UI_TutorManager::Instance()->IsTutoring())
        PressDone();
}

void Component_Kivo_BringHomeMenu::HideMenu() {
    // The exchange lets a second call do nothing, and shuts the cards to presses before the slide
    // begins.
    if (std::exchange(m_open, false))
        StartRoutine(SlideOut());
}

Routine Component_Kivo_BringHomeMenu::SlideIn() {
    m_shade->SetAlpha(0);
    m_sheet->SetLocalPosition(kSheetBelowScreen);
    Tweens::FadeTo(m_shade, 1, kSheetSlideSeconds);
    co_await Tweens::MoveTo(m_sheet, {}, kSheetSlideSeconds);
}

Routine Component_Kivo_BringHomeMenu::SlideOut() {
    Tweens::FadeTo(m_shade, 0, kSheetSlideSeconds);
    co_await Tweens::MoveTo(m_sheet, kSheetBelowScreen, kSheetSlideSeconds).SetEase(Ease::InQuad);
    // Waits until the sheet is out of sight, so the cards do not vanish on the way down.
    ClearItems();
}
