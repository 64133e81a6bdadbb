/*
 * Builds and fills the card that explains one goal: title, objective, progress, reward, and the
 * buttons to skip it or go on to the next. Build creates the widgets once; Fill then rewrites them
 * for a given slot and moves the whole panel beside it. Two small predicates on the goal decide
 * which button appears, and the reward's width and the skip itself depend on them as well. The
 * panel does not keep the goal it was filled with, so SkipQuest looks it up again by the active
 * slot index.
 */
#include "game/goals/level/panels/UI_GoalInfo.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlayState.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/spend/Purchases.h"
#include "game/goals/actions/GameActionTypeID.h"
#include "game/goals/level/Goal.h"
#include "game/goals/level/GoalManager.h"
#include "game/goals/level/panels/UI_GoalContainer.h"
#include "game/hud/area/InLevel_UIEventHandler.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/level/LevelData.h"
#include "game/level/PlayLevel.h"
#include "game/services/analytics/EconomyReasons.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

// Used for the button, for the width of the reward name and again at the click, so that what is
// offered and what is accepted follow one rule.
bool CanBeSkipped(const Goal& goal) {
    return goal.CanPayToSkip() && !goal.Complete();
}

// Requires a complete goal, whereas CanBeSkipped requires an unfinished one, so the Next and Skip
// buttons are never shown together. A goal outside any chain has no next goal.
bool HasNextGoal(const Goal& goal) {
    return goal.Complete() && goal.ChainID != GoalChainID::NONE &&
           PlayLevel::CurrentLevelData()->HasUncompletedGoals(goal.ChainID);
}

// Outside the home camp the number is the slot's, so index 0 gives 1. In the camp it is the goal's
// number within its chain, and chains other than A and B, NONE included, get the third title.
std::string TitleOf(const Goal& goal, int goalIndex) {
    if (!PlayState::InHomeCampArea())
        return ScriptLocalization::Get("Script/Goal_QuestTitle") + " " + ToText(goalIndex + 1);
    const char* chain = goal.ChainID == GoalChainID::A   ? "Script/Goal_CreationTitle"
                        : goal.ChainID == GoalChainID::B ? "Script/Goal_ActionTitle"
                                                         : "Script/Goal_FlourishTitle";
    return ScriptLocalization::Get(chain) + " " + ToText(goal.ChainQuestNumber);
}

// Fill can run repeatedly for the same goal; comparing names first avoids showing the same icon
// anew.
void ShowIconOnce(Ref<Component_Kivo_DrawnObjectIcon> icon, const std::string& prefabName) {
    if (icon->PrefabNameOfDrawnObject() != prefabName)
        icon->Show(prefabName);
}

} // namespace

void UI_GoalInfo::Build(PanelBuilder<UI_GoalInfo>& ui) {
    constexpr float kTextWidth = 400;
    // The root is a mere 1 by 1 point that Fill moves to the slot's position. The card hangs from
    // it by its top left corner, at a fixed offset.
    ui->Universal_Goals_InfoPanel = ui.Size(1, 1);
    const auto card = ui.Card("Card")
                          .Width(620)
                          .Gap(12)
                          .Pivot(Side::TopLeft)
                          .At(76, 70)
                          .OnClick([] { InLevel_UIEventHandler::Instance()->GoalInfoPanelClicked(); }, false);
    ui->m_card = card.Get<Widget>();
    ui->Universal_Goals_GoalTitle = card.Heading("", "Title").FontSize(38);

    const auto objective = card.Row("Objective");
    const auto picture = objective.Slot("IconSlot", 140);
    ui->GoalIcon_Container = picture;
    ui->GoalIcon_DrawnObject = GameUi::Icon(picture, "Icon", 112);
    const auto texts = objective.Column("Texts").Gap(6).Width(kTextWidth);
    // This label and the wide one below take the same place in the column, and FillTexts keeps
    // exactly one of them active.
    ui->Universal_Goals_GoalText = texts.Text("", "GoalText").FontSize(32);
    ui->Universal_Goals_GoalTextWide = texts.Text("", "GoalTextWide").FontSize(34);
    ui->Universal_Goals_ObjectiveCount = texts.Label("Count").FontSize(36).Tint(Theme::kGood);
    ui->Universal_Goals_HelpText = card.Small("", "Help");

    const auto footer = card.Row("Footer");
    const auto reward = footer.Row("Reward").Gap(8);
    ui->Universal_Goals_RewardContainerObj = reward;
    ui->UniversalGoals_RewardIcon_DrawnObject = GameUi::Icon(reward, "Icon", 84);
    ui->Universal_Goals_RewardItemName = reward.Label("Name").FontSize(26).Size(200, 40).OneLine();
    const auto skip = footer.PriceButton("Skip", &UI_GoalInfo::SkipQuest);
    // Both fields refer to the one skip button: SkipQuestPanel switches it on and off,
    // m_skipButton sets its caption and price.
    ui->SkipQuestPanel = skip;
    ui->m_skipButton = skip;
    ui->Universal_Goals_NextGoalButton = footer.Button("NextGoal", "Goals/Next", &UI_GoalInfo::OnNextQuestClick);
    ui->Universal_Goals_CompleteStamp = card.Image("CompleteStamp", "Icon_Check", 96).Anchor(Side::TopRight, 16, 16);
}

// Sets contents and position only; it does not open the panel. The index serves both as the slot
// to stand beside and, outside the home camp, as the number in the title.
void UI_GoalInfo::Fill(int goalIndex, const Shared<Goal>& goal) {
    Object()->SetLocalPosition(UI_GoalContainer::SlotPosition(goalIndex));
    FillTexts(goalIndex, *goal);
    FillReward(*goal);
    SkipQuestPanel->SetActive(CanBeSkipped(*goal));
    m_skipButton->SetCaption(ScriptLocalization::Get("Goals/Skip"));
    GameUi::SetPrice(m_skipButton, CurrencyID::Premium, goal->SkipCostGems);
    Universal_Goals_CompleteStamp->SetActive(goal->Complete());
    Universal_Goals_NextGoalButton->SetActive(HasNextGoal(*goal));
    // The whole icon slot is switched off for a goal without an icon, and the last picture stays
    // loaded inside it.
    GoalIcon_Container->SetActive(goal->HasIcon());
    if (goal->HasIcon())
        ShowIconOnce(GoalIcon_DrawnObject, goal->IconPrefabName);
}

// The check covers the parents too, so a card inside a closed panel yields no rectangle even
// though the card itself is never switched off.
std::optional<Rect> UI_GoalInfo::OpenCardScreenRect() const {
    if (!m_card || !m_card->Object()->IsActiveInHierarchy())
        return std::nullopt;
    return m_card->ScreenRect();
}

void UI_GoalInfo::FillTexts(int goalIndex, const Goal& goal) {
    // An unfinished goal that takes one step uses the wide label. Once it is complete, it goes
    // back to the normal one.
    const bool singleStep = goal.TimesToComplete == 1 && !goal.Complete();
    Universal_Goals_GoalTitle->SetText(TitleOf(goal, goalIndex));
    Universal_Goals_HelpText->SetText(goal.HelpText());
    // Visibility follows the localization key, not the resolved text.
    Universal_Goals_HelpText->Object()->SetActive(!goal.m_locKey_helpText.empty());
    Universal_Goals_GoalTextWide->Object()->SetActive(singleStep);
    Universal_Goals_GoalTextWide->SetText(goal.Text());
    Universal_Goals_GoalText->Object()->SetActive(!singleStep);
    // Texts of DragonPower goals hold a placeholder for the target, so with TimesToComplete at 3
    // the "{0}" here becomes "3".
    Universal_Goals_GoalText->SetText(goal.GoalType == GameActionTypeID::DragonPower
                                          ? Text::Replace(goal.Text(), "{0}", ToText(goal.TimesToComplete))
                                          : goal.Text());
    // A finished goal of five steps reads "5 / 5" and an unfinished one of a single step "0 / 1".
    // Unfinished goals of two or more steps supply their own wording.
    Universal_Goals_ObjectiveCount->SetText(goal.TimesToComplete < 2 || goal.Complete()
                                                ? Format("{0} / {1}", goal.TimesDoneSoFar, goal.TimesToComplete)
                                                : goal.CountLabelText());
}

void UI_GoalInfo::FillReward(const Goal& goal) {
    // Rewards appear only in the home camp and in event areas of the resource collection type.
    // Elsewhere the container is switched off and the method stops before looking anything up.
    Universal_Goals_RewardContainerObj->SetActive(PlayState::InHomeCampArea() ||
                                                  PlayState::InAnEventArea_Type1_ResourceCollection());
    if (!Universal_Goals_RewardContainerObj->IsActiveSelf())
        return;
    Shared<MatchObjectDefinition> reward;
    // A reward prefab without a definition has no name to show, so a dash stands in and the rest
    // is skipped.
    if (!MatchObjectDefinition::TryGetValue(goal.GetNormalRewardPrefab(), reward))
        return Universal_Goals_RewardItemName->SetText("-");
    // The name shares the footer row with the Skip or Next button, so it is narrowed to 160 when
    // either is shown and may take 400 when neither is.
    Universal_Goals_RewardItemName->SetWidth(CanBeSkipped(goal) || HasNextGoal(goal) ? 160 : 400);
    Universal_Goals_RewardItemName->SetText(reward->Name() + " " + reward->GetVisibleLevelTextShortParenthetical());
    ShowIconOnce(UniversalGoals_RewardIcon_DrawnObject, reward->PrefabName);
}

// The goal comes from the index in CommonUISystem, which must therefore name the slot this panel
// was filled for.
void UI_GoalInfo::SkipQuest() {
    const auto goal = Lists::At(GoalManager::StarGoals(), CommonUISystem::Instance()->m_activeGoalInfoPanel);
    // The goal may have been completed since Fill showed the button, so the condition is tested
    // again before any gems are spent.
    if (!CanBeSkipped(*goal))
        return;
    // When the gems do not suffice, the shortage is reported to analytics and the goal stays
    // unskipped.
    if (!Currencies::CanAffordOrTip(CurrencyID::Premium, goal->SkipCostGems))
        return ZoAnalyticsHelper::ia_analysis_action("ia_gems_lack");
    Purchases::BuySkippedGoal(goal);
}

void UI_GoalInfo::OnNextQuestClick() {
    InLevel_UIEventHandler::Instance()->OnNextQuestClick();
}
