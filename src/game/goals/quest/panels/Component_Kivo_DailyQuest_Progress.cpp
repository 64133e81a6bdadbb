/*
 * Builds the bubble that shows what a daily quest asks for, and keeps it in step with the quest.
 * Component_DailyQuest_Ship reaches it through two callbacks set at start-up: one sets the icon,
 * the other refreshes the give button and then the progress. Once the request is met, the item
 * gives way to a checkmark and the whole bubble is switched off. A press of the button hands the
 * collecting to DailyQuestManager, and the numbers here change when the second callback next runs.
 */
#include "game/goals/quest/panels/Component_Kivo_DailyQuest_Progress.h"

#include "game/goals/quest/Component_DailyQuest_Ship.h"
#include "game/goals/quest/DailyQuestManager.h"
#include "game/presentation/audio/AudioManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("KIVO/InWorld/WorldUI_DailyQuest_Progress", Component_Kivo_DailyQuest_Progress);
// The two lambdas fill Popup by position, so their order has to match that of its fields.
AT_START_UP((Component_DailyQuest_Ship::Popup = {
                 [](Ref<SceneObject> popup, const std::string& prefab) {
                     popup->GetComponent<Component_Kivo_DailyQuest_Progress>()->SetItemIcon(prefab);
                 },
                 [](Ref<SceneObject> popup, int current, int requested) {
                     const auto progress = popup->GetComponent<Component_Kivo_DailyQuest_Progress>();
                     progress->ToggleGiveButton(true);
                     progress->SetProgress(current, requested);
                 }},
             true));

void Component_Kivo_DailyQuest_Progress::Build(PanelBuilder<Component_Kivo_DailyQuest_Progress>& ui) {
    const auto bubble = ui.FitContent().Pivot(Side::Bottom).Bubble().Gap(8);
    const auto request = bubble.Row("Request").Gap(8);
    const auto icon = GameUi::Icon(request, "Item", 90);
    ui->itemIcon = icon;
    // The capture copies the reference, so itemIcon has to be set before this line. The prefab
    // name is asked for at the click, and so follows later calls of SetItemIcon.
    icon.OnClick([item = ui->itemIcon] { UIGlobal::ShowDrawnObjectInfoWindow(item->PrefabNameOfDrawnObject()); });
    ui->doneCheckmark = request.Image("Done", "Icon_Check", 80).Hidden();
    ui->m_progress = request.ProgressBar("Progress", 200);
    const auto give = bubble.Button("GiveNow", "", &Component_Kivo_DailyQuest_Progress::OnClickGiveNow);
    ui->giveNowButton = give;
    const auto pip = give.Badge("Pip");
    // One badge is kept twice: as an object to show or hide, and as the label that takes the
    // count.
    ui->m_pip = pip;
    ui->pipCount = pip;
}

void Component_Kivo_DailyQuest_Progress::SetItemIcon(const std::string& itemId) {
    if (DailyQuestManager::Current()->ShouldShowCompleteQuestButton())
        return ShowCheckmarkIcon();
    itemIcon->Object()->SetActive(true);
    itemIcon->Show(itemId);
    doneCheckmark->SetActive(false);
}

void Component_Kivo_DailyQuest_Progress::ShowCheckmarkIcon() {
    itemIcon->Clear();
    itemIcon->Object()->SetActive(false);
    doneCheckmark->SetActive(true);
    // This hides the checkmark along with the rest. Nothing in this class switches the bubble on
    // again, so that is left to its callers.
    Object()->SetActive(false);
}

void Component_Kivo_DailyQuest_Progress::SetProgress(int current, int requested) {
    // With 3 of 12 the bar stands at a quarter and its label reads "3/12".
    m_progress->SetValue(Math::InverseLerp(0, requested, current));
    m_progress->label->SetText(current == requested ? ScriptLocalization::Get("Script/Daily_Quest_Complete")
                                                    : Format("{0}/{1}", current, requested));
    if (current == requested)
        ShowCheckmarkIcon();
}

void Component_Kivo_DailyQuest_Progress::ToggleGiveButton(bool isShown) {
    giveNowButton->Object()->SetActive(isShown);
    if (!isShown)
        return;
    // The count is read anew at each showing. With 4 items in camp the badge reads 4; with none it
    // is hidden and the caption changes, though the button stays up.
    const int count = DailyQuestManager::Current()->GetCountOfRequestedItemAvailableInCamp();
    pipCount->SetText(ToText(count));
    m_pip->SetActive(count != 0);
    giveNowButton->Caption()->SetTerm(count != 0 ? "UI/Main/DailyTrade/GiveNow" : "Dialogs/Daily_Quest NotEnough");
}

void Component_Kivo_DailyQuest_Progress::OnClickGiveNow() {
    DailyQuestManager::Current()->CollectAvailableItemsFromCamp();
    AudioManager::Play(AudioManager::SFX_Divo_TapGiveButton);
}
