/*
 * Draws challenge stages as cards, either three in a row or a single one, with the time limit of
 * the current stage in a label. Each card is built with both a prize column and a trophy column,
 * and its Init shows one and hides the other. The holders read the level's data and pass it on to
 * their cards. Build has to run before Init, because Init writes to the widgets that Build
 * creates.
 */
#include "game/level/challenge/panels/Component_Kivo_ChallengeReward.h"

#include "game/level/LevelData.h"
#include "game/level/challenge/ChallengeLevelData.h"
#include "game/level/challenge/panels/Component_Kivo_LevelTimer.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"

namespace {

// Asks TimeLimit rather than a stored number, so the text agrees with the variant in force.
std::string TimeLimitText(const ChallengeLevelData& stage) {
    return Concat(ScriptLocalization::Get("Script/Time Limit"), " ",
                  Component_Kivo_LevelTimer::FormatTimeSpan(stage.TimeLimit()));
}

} // namespace

void Component_Kivo_ChallengeReward::Build(PanelBuilder<Component_Kivo_ChallengeReward>& ui) {
    const UiNode card = ui.FitContent().Card().Size(270, 340).Gap(6);
    ui->RewardHeader = card.Label("Header");
    const UiNode prize = card.Column("Prize").FillWidth().Gap(6);
    ui->PrizeContainer = prize;
    ui->RewardIcon = GameUi::Icon(prize, "Icon", 150);
    ui->RewardDescription = prize.Small("", "Description").Height(76);
    const UiNode trophy = card.Column("Trophy");
    ui->TrophyContainer = trophy;
    trophy.Image("Icon", "Icon_Trophy", 160);
    ui->TimeTakenLabel = trophy.Label("TimeTaken");
}

// The two columns are exclusive: isComplete shows the trophy, anything else the prize.
void Component_Kivo_ChallengeReward::Init(const Shared<MatchObjectDefinition>& reward, bool isComplete, int timeTaken) {
    TrophyContainer->SetActive(isComplete);
    PrizeContainer->SetActive(!isComplete);
    TimeTakenLabel->SetText(Component_Kivo_LevelTimer::FormatTimeSpan(static_cast<float>(timeTaken)));
    // A finished stage has its prize column hidden, and without a reward there is nothing to read,
    // so the icon and description are left as they were.
    if (isComplete || !reward)
        return;
    RewardIcon->Show(reward->PrefabName);
    // A monster gets a second line with its power in brackets; other rewards show just the name.
    RewardDescription->SetText(reward->IsAMonsterDef()
                                   ? Format("{0}\n({1} {2})", reward->Name(),
                                            ScriptLocalization::Get("Script/DragonPower"), reward->DragonPower)
                                   : reward->Name());
}

void Component_Kivo_ChallengeUIHolder_v2::Build(PanelBuilder<Component_Kivo_ChallengeUIHolder_v2>& ui) {
    const UiNode stages = ui.FitContent().Gap(Theme::kGap).Row("Stages");
    for (int i = 0; i < Lists::Count(ui->Rewards); ++i) {
        // Indexes run from 0 but names from 1: index 0 becomes "Stage1" with the term
        // "Script/Challenge_Stage1".
        ui->Rewards[i] = AddPart<Component_Kivo_ChallengeReward>(stages, Concat("Stage", i + 1));
        ui->Rewards[i]->RewardHeader->SetTerm(Concat("Script/Challenge_Stage", i + 1));
    }
    ui->ChallengeTimeLimit = ui.Label("TimeLimit").FontSize(Theme::kHeadingText);
}

void Component_Kivo_ChallengeUIHolder_v2::Init(const Shared<LevelData>& currentLevelData) {
    // Stages are won in order, so the number of wins marks the finished ones: with TimesWon at 1,
    // index 0 shows the trophy and indexes 1 and 2 their prizes.
    for (int i = 0; i < Lists::Count(Rewards); ++i)
        Rewards[i]->Init(currentLevelData->GetChallengeReward(i), i < currentLevelData->TimesWon,
                         static_cast<int>(currentLevelData->GetChallengeTimeLimit(i)));
    // Without a current stage the label keeps the text it had.
    if (const auto stage = currentLevelData->GetChallengeV2Data())
        ChallengeTimeLimit->SetText(TimeLimitText(*stage));
}

void Component_Kivo_ChallengeUIHolder_v1::Build(PanelBuilder<Component_Kivo_ChallengeUIHolder_v1>& ui) {
    ui->m_reward = AddPart<Component_Kivo_ChallengeReward>(ui.FitContent().Gap(Theme::kGap), "Reward");
    ui->ChallengeTimeLimit = ui.Label("TimeLimit").FontSize(Theme::kHeadingText);
}

void Component_Kivo_ChallengeUIHolder_v1::Init(const Shared<LevelData>& currentLevelData) {
    if (const auto stage = currentLevelData->GetChallengeV2Data()) {
        // The fixed false keeps this card on its prize; the 0 only fills the label in the hidden
        // trophy column.
        m_reward->Init(stage->Reward, false, 0);
        ChallengeTimeLimit->SetText(TimeLimitText(*stage));
    }
}
