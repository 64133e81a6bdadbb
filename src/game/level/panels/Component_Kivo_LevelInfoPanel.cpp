/*
 * Shows a level's details before play: rewards, best figures, progress, and a play button with its
 * energy price. The widgets are built first, then Fill copies one level into them, and the click
 * handlers read the same m_currentLevelData to explain a figure or start the level. The home area
 * uses the same widgets with other contents, so several methods branch on IsAHomeArea: best
 * creatures replace rewards, and power, running score and healed land replace time, score and
 * progress. A challenge level swaps the standard part for its own view.
 */
#include "game/level/panels/Component_Kivo_LevelInfoPanel.h"

#include "game/core/data/CurrencyID.h"
#include "game/core/play/PlaySession.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/Timer.h"
#include "game/economy/currency/Currencies.h"
#include "game/economy/gifts/VictoryChestManager.h"
#include "game/goals/guide/GuidePlayManager.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/level/Level.h"
#include "game/level/LevelData.h"
#include "game/level/LevelDataManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayLevel.h"
#include "game/level/challenge/panels/Component_Kivo_ChallengeReward.h"
#include "game/persistence/records/level/StatsRecords.h"
#include "game/services/ads/ZoPlayer.h"
#include "game/services/analytics/ZoAnalyticsHelper.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/Component_Kivo_IsModal.h"
#include "game/ui/framework/UIEnums.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/definitions/Rarity.h"

namespace {
using InfoPanel = Component_Kivo_LevelInfoPanel;

constexpr char kLevelInfoTemplate[] = "Kivo/UIPanel_LevelInfo";
constexpr char kHealedLandPrefab[] = "HomeInfo_HealLand";
constexpr char kNoFigure[] = " - ";
// Slots 0 and 2 are the side slots; the main reward or best creature goes here.
constexpr int kMiddleSlot = 1;

Shared<MatchObjectDefinition> DefinitionOrNone(const std::string& prefabName) {
    // Stays empty when no such prefab is known, so callers either pass that on or hide the slot.
    Shared<MatchObjectDefinition> definition;
    MatchObjectDefinition::TryGetValue(prefabName, definition);
    return definition;
}

std::string TermWith(const std::string& term, const std::string& field, const std::string& value) {
    // The whole marker is replaced, braces included: {WINSNEEDED} with 3 gives 3.
    return Text::Replace(ScriptLocalization::Get(term), field, value);
}

std::string WithSeparators(int number) {
    return Format("{0:n0}", number);
}

void Explain(const std::string& header, const std::string& body, const std::string& buttonTerm,
             const Shared<MatchObjectDefinition>& focalObject, bool rays) {
    UIManager::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
        header, body, ScriptLocalization::Get(buttonTerm), true, focalObject, rays, {}, UIShowLayer::PopupFront));
}

// Explains a figure from the terms that start with `prefix`; without a value, that there is none yet.
void ExplainFigure(const std::string& prefix, const std::string& field, const std::optional<std::string>& value,
                   const std::string& focalPrefab) {
    // With a value, the prefix Script/Dialog_LevelInfo_Points leads to
    // Script/Dialog_LevelInfo_Points_Tally; without one, to the term ending in _None.
    Explain(ScriptLocalization::Get(prefix + "_Title"),
            value ? TermWith(prefix + "_Tally", field, *value) : ScriptLocalization::Get(prefix + "_None"),
            "Script/Button_Okay", DefinitionOrNone(focalPrefab), false);
}

bool HasUnfinishedPlay(const Shared<LevelData>& level) {
    // A save flagged with IsDeleteCurrentLevel does not count as a play that can be continued.
    return Level::LevelSaveFileExists(level->LevelID) && !level->IsDeleteCurrentLevel;
}
} // namespace

REGISTER_PANEL(kLevelInfoTemplate, InfoPanel);

LevelInfoModalDialogDefinition::LevelInfoModalDialogDefinition(const Shared<LevelData>& levelData,
                                                               bool isNotNeedLoadingScene)
    : ModalDialogDefinition(kLevelInfoTemplate), levelData(levelData), isNotNeedLoadingScene(isNotNeedLoadingScene) {}

void InfoPanel::Build(PanelBuilder<InfoPanel>& ui) {
    ui.Add<Component_Kivo_IsModal>();
    const UiNode body = ui.TitledDialog(&InfoPanel::HidePanel, 1080);
    ui->Label_LevelName = ui.Find("Title");
    ui->m_banner = body.Heading("", "Banner");
    const UiNode standard = body.Column("Standard").FillWidth();
    ui->StandardUI = standard;
    BuildRewards(ui, standard);
    BuildFigures(ui, standard);
    ui->ChallengeLevelUI_v2 = AddPart<Component_Kivo_ChallengeUIHolder_v2>(body, "Challenge");
    ui->BUttonPay = body.PriceButton("Play", &InfoPanel::PlayLevelButtonClicked, ButtonStyle::Green);
}

void InfoPanel::BuildRewards(PanelBuilder<InfoPanel>& ui, const UiNode& parent) {
    const UiNode well = parent.Well("Rewards").FillWidth().Height(290).Gap(8);
    ui->m_rewardsCaption = well.Label("Caption").FontSize(Theme::kSmallText);
    const UiNode locked = well.Column("Locked").FillWidth().Gap(8);
    ui->RewardsLockIconObj = locked;
    locked.Image("Lock", "Icon_Lock", 120);
    ui->m_rewardsLockedText = locked.Small("Script/LevelInfo_RewardsLocked");
    ui->Label_NoIndigenousEggs = well.Small("Script/LevelInfo_NoEggs", "NoEggs");

    const UiNode row = well.Row("Slots").Gap(36);
    for (RewardSlot& slot : ui->m_rewardSlots) {
        // The handler holds a reference into m_rewardSlots and reads the definition at the click,
        // so it follows later refills. It depends on the slots staying in place for the life of
        // the panel.
        const UiNode column = row.Column("Reward").Gap(2).OnClick([&slot] { ExplainObject(slot.definition); });
        slot.object = column;
        slot.icon = GameUi::Icon(column.Slot("Slot", 150), "Icon", 120);
        slot.rarityLabel = column.Label("Rarity").FontSize(24);
    }

    // Captures the panel and not the definition, which is unset until ShowVictoryChest has run.
    const UiNode chest =
        row.Row("VictoryChest").OnClick([panel = ui.Panel()] { ExplainObject(panel->m_chestDefinition); });
    ui->m_victoryChest = chest;
    ui->VictoryChestIcon = GameUi::Icon(chest, "Icon", 130);
    const UiNode texts = chest.Column("Texts").Width(200).Gap(2);
    ui->Label_Guaranteed = texts.Small("", "Guaranteed");
    ui->VictoryChestDescription = texts.Small("", "Description").FontSize(22);
    ui->VictoryChestTimeStamp = texts.Small("", "UnlockTime").FontSize(22);
}

void InfoPanel::BuildFigures(PanelBuilder<InfoPanel>& ui, const UiNode& parent) {
    const UiNode row = parent.Row("Figures");
    // Shared by the three figure cards, so that their frames differ in name, width and click
    // handler alone.
    const auto addCard = [&](const char* name, float width, UiHandler<> explain) {
        return row.Card(name).AsRow().Size(width, 110).Gap(12).OnClick(explain);
    };
    const UiNode time = addCard("BestTime", 270, &InfoPanel::TimeDragonPowerClicked);
    ui->m_timeIcon = time.Image("Icon", "Icon_Clock", 64);
    ui->Label_BestTime = time.Label("Value").FontSize(32);
    const UiNode score = addCard("HighScore", 270, &InfoPanel::PointsClicked);
    score.Image("Icon", "Icon_Points", 64);
    ui->Label_HighScore = score.Label("Value").FontSize(32);
    const UiNode progress = addCard("Progress", 370, &InfoPanel::RewardHealProgressClicked);
    ui->Slot3Container = progress;
    ui->DrawnIcon3 = GameUi::Icon(progress, "Icon", 76);
    ui->Slot3ProgressSlider = progress.ProgressBar("Bar", 230, 44);
}

void InfoPanel::InitPanel() {
    PopupUIBase::InitPanel();
    SetUIInfo(UITweenSpeed::Normal, UICycleType::Destory);
}

void InfoPanel::OnRefresh() {
    const bool isTaught = UI_TutorManager::Instance()->IsRunning(TutorStep::Tip_AllAsleep);
    SetTweenType(isTaught ? UITweenSpeed::Immediate : UITweenSpeed::Normal);
}

void InfoPanel::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    // A definition of another type gives no record; the panel then shows the home level and does
    // not ask to skip the loading scene.
    const auto record = definition.As<LevelInfoModalDialogDefinition>();
    m_skipsLoadingScene = record && record->isNotNeedLoadingScene;
    ShowForLevel(record ? record->levelData : LevelDataManager::Find(Level::LevelHomeID));
}

void InfoPanel::ShowForLevel(const Shared<LevelData>& levelData) {
    // Opened this way, level 1 shows its rewards as locked even if rewards are unlocked in
    // general; the overload that takes an ID leaves that to UnlockedRewardsYet.
    Fill(levelData, levelData->LevelIndex == 1);
}

void InfoPanel::ShowForLevel(const std::string& levelID) {
    Fill(LevelDataManager::Find(levelID), false);
}

std::string InfoPanel::GetCurrentLevelID() const {
    // An inactive panel still holds its last level, so without the activity test that ID would be
    // returned for a panel nobody sees.
    return m_currentLevelData && Object()->IsActiveInHierarchy() ? m_currentLevelData->LevelID : "";
}

void InfoPanel::HidePanel() {
    ClickCloseBtnEvent();
}

void InfoPanel::Fill(const Shared<LevelData>& levelData, bool lockRewards) {
    m_currentLevelData = levelData;
    const bool isCamp = levelData->IsAHomeArea;
    // The home area is never locked. Another level is locked when the caller asks for it or while
    // rewards are not yet unlocked, so lockRewards wins even after the unlock.
    const bool locked = !isCamp && (lockRewards || !LevelDataManager::UnlockedRewardsYet());
    Label_LevelName->SetText(
        isCamp ? ScriptLocalization::Get("Script/LevelInfo_Camp")
               : Concat(ScriptLocalization::Get("Script/GameLevel_Singular"), " ", levelData->LevelIndex));
    m_banner->SetText(levelData->LevelBanner());

    // Emptied first, because a locked level fills no slot and the creature list may stop early;
    // otherwise the previous level's icons would stay.
    for (int slot = 0; slot < Lists::Count(m_rewardSlots); ++slot)
        FillSlot(slot, {});
    RewardsLockIconObj->SetActive(locked);
    ShowRewardsLock();
    m_rewardsCaption->SetTerm(isCamp ? "Script/LevelInfo_BestCreatures" : "Script/LevelInfo_Rewards");
    if (isCamp)
        ShowBestCreatures();
    else
        ShowRewards(locked);
    // A level without a free egg promises no chest either.
    ShowVictoryChest(!isCamp && !locked && levelData->FreeRewardEgg);
    ShowTimeAndScore();
    ShowThirdSlot();
    SetCostBtnState();
    // The standard part is filled for a challenge too, and hidden here.
    SetUpForChallengeLevel();
    PlaySession::Current()->player->ResetRvChaliceCount();
}

// Says which win opens the rewards, so that a player knows how far they are from it.
void InfoPanel::ShowRewardsLock() {
    const Shared<LevelData> opener = LevelDataManager::RewardsUnlockLevel();
    // With no such level, or with it already won, there is no win left to name, so the general
    // text is used.
    if (!opener || opener->EverCompleted()) {
        m_rewardsLockedText->SetTerm("Script/LevelInfo_RewardsLocked");
        return;
    }
    m_rewardsLockedText->SetText(
        Format(ScriptLocalization::Get("Script/LevelInfo_RewardsLockedUntil"), opener->LevelIndex));
}

void InfoPanel::ShowRewards(bool locked) {
    // The lock text and this line never show together.
    Label_NoIndigenousEggs->SetActive(!locked && !m_currentLevelData->FreeRewardEgg);
    if (locked)
        return;
    FillSlot(kMiddleSlot, m_currentLevelData->FreeRewardEgg);
    FillSlot(0, m_currentLevelData->FreeReward_Chance1);
    FillSlot(2, m_currentLevelData->FreeReward_Chance2);
}

void InfoPanel::ShowBestCreatures() {
    const Shared<SaveData_HomeStats> stats = m_currentLevelData->HomeStats;
    // Without stats or a first creature, the no-eggs line is shown for the home area.
    Label_NoIndigenousEggs->SetActive(!stats || stats->m_bestDragon1.empty());
    if (!stats)
        return;
    for (const auto& [slot, prefab] : {std::pair(kMiddleSlot, stats->m_bestDragon1), std::pair(0, stats->m_bestDragon2),
                                       std::pair(2, stats->m_bestDragon3)}) {
        // The names are read in order of rank, so the first empty one ends the list: with two
        // creatures, slot 2 stays hidden.
        if (prefab.empty())
            return;
        FillSlot(slot, DefinitionOrNone(prefab));
    }
}

void InfoPanel::FillSlot(int index, const Shared<MatchObjectDefinition>& definition) {
    RewardSlot& slot = m_rewardSlots[index];
    slot.definition = definition;
    // A hidden slot cannot be clicked, so ExplainObject is not handed an empty definition from
    // here.
    slot.object->SetActive(static_cast<bool>(definition));
    if (!definition)
        return;
    slot.icon->Show(definition->PrefabName);
    if (definition->Rarity)
        definition->Rarity->FormatRarityLabel(slot.rarityLabel);
}

void InfoPanel::ShowVictoryChest(bool available) {
    const std::vector<std::string>& chests = m_currentLevelData->TimedChests_BasicSize;
    const int tier = VictoryChestManager::GetCurrentTierIndex();
    // A tier past the end of the list shows no chest: tier 3 needs at least four entries. The
    // empty definition then hides the chest's row, which also keeps it from being clicked.
    m_chestDefinition = available && tier < Lists::Count(chests) ? DefinitionOrNone(chests[tier]) : nullptr;
    m_victoryChest->SetActive(static_cast<bool>(m_chestDefinition));
    if (!m_chestDefinition)
        return;
    const bool hasRoom = VictoryChestManager::IsThereFreeSpace();
    VictoryChestIcon->Show(m_chestDefinition->PrefabName);
    // Without room the chest is dimmed but still shown, and its caption changes to match.
    VictoryChestIcon->GetComponent<Widget>()->SetAlpha(hasRoom ? 1 : 0.5f);
    Label_Guaranteed->SetTerm(hasRoom ? "Script/Chest_Guaranteed" : "Script/Chest_Full");
    VictoryChestDescription->SetText(m_chestDefinition->InfoPanelHeadlineText());
    VictoryChestTimeStamp->SetText(UIGlobal::GetFormatTime(static_cast<int>(m_chestDefinition->TimedUnlockSeconds), 2));
}

void InfoPanel::ShowTimeAndScore() {
    const LevelData& level = *m_currentLevelData;
    m_timeIcon->picture = level.IsAHomeArea ? "Icon_Power" : "Icon_Clock";
    // Missing home stats count as 0, while a level never completed shows kNoFigure in place of a
    // number.
    if (level.IsAHomeArea) {
        Label_BestTime->SetText(ToText(level.HomeStats ? level.HomeStats->m_dragonPower : 0));
        Label_HighScore->SetText(WithSeparators(level.HomeStats ? level.HomeStats->m_runningScore : 0));
    } else {
        Label_BestTime->SetText(level.EverCompleted() ? Timer(level.BestTime).GetDisplayString() : kNoFigure);
        Label_HighScore->SetText(level.EverCompleted() ? WithSeparators(level.HighScore) : kNoFigure);
    }
}

void InfoPanel::ShowThirdSlot() {
    const LevelData& level = *m_currentLevelData;
    // Home without stats does not count as showing land; the slot then depends on
    // HasProgressRewards alone.
    const bool showsLand = level.IsAHomeArea && level.HomeStats;
    Slot3Container->SetActive(showsLand || level.HasProgressRewards());
    if (showsLand) {
        const int healed = level.HomeStats->m_healedLand;
        const int all = healed + level.HomeStats->m_unhealedLand;
        DrawnIcon3->Show(kHealedLandPrefab);
        Slot3ProgressSlider->label->SetText(Concat(healed, " / ", all));
        // Healed 30 and unhealed 90 give 30 / 120 and a bar at 0.25. The cast keeps the fraction,
        // and max avoids a division by zero when there is no land at all.
        Slot3ProgressSlider->SetValue(static_cast<float>(healed) / std::max(all, 1));
    } else if (level.HasProgressRewards()) {
        DrawnIcon3->Show(level.GetProgressRewardPrefab());
        Slot3ProgressSlider->label->SetText(Concat(level.TimesWonSinceLastReward, " / ",
                                                   level.GetTotalWinsNeededForThisProgressReward(), " ",
                                                   ScriptLocalization::Get("Script/Level_Wins")));
        Slot3ProgressSlider->SetValue(level.GetProgressPercentToProgressReward());
    }
}

void InfoPanel::SetCostBtnState() {
    const Shared<LevelData> level = m_currentLevelData;
    // The first match wins: a challenge keeps its own caption even with a saved play, and a level
    // won before but left midway says continue, not play again.
    const char* term = level->IsChallenge         ? "Script/Challenge_PlayChallenge"
                       : HasUnfinishedPlay(level) ? "Script/Level_Continue"
                       : level->EverCompleted()   ? "Script/Level_PlayAgain"
                                                  : "Script/Level_Play";
    // A negative energy cost is treated as free.
    const int cost = std::max(LevelManager::GetEnergyCost(level), 0);
    BUttonPay->SetCaption(ScriptLocalization::Get(term));
    BUttonPay->SetPrice(Format("- {0}", cost), GameUi::CurrencyPicture(CurrencyID::Energy));
    // No energy is taken here; the charge comes with EnterLevelAndChargeEnergy.
    BUttonPay->SetAffordable(Currencies::Energy() >= cost);
}

void InfoPanel::SetUpForChallengeLevel() {
    StandardUI->SetActive(!m_currentLevelData->IsChallenge);
    SetActive(ChallengeLevelUI_v2, m_currentLevelData->IsChallenge);
    if (m_currentLevelData->IsChallenge)
        ChallengeLevelUI_v2->Init(m_currentLevelData);
}

void InfoPanel::PlayLevelButtonClicked() {
    // A press during closing must not enter the level and charge energy.
    if (!m_currentLevelData || IsClosing())
        return;
    // Has to come before entering, because it reads the active level, which entry may replace.
    ReportHomeScore();
    const Ref<PlaySession> game = PlaySession::Current();
    // Both flags are set ahead of the call, so that they hold while the level is being entered.
    game->IsLoadingNormalLevel = static_cast<bool>(GuidePlayManager::Instance()->finishLevel_1_CallBack);
    game->isNotNeedLoadingScene = m_skipsLoadingScene;
    // A failed entry takes both flags back, so they do not carry over into a later load; while a
    // scene change is running they are left alone, as that change may still need them.
    if (!LevelManager::EnterLevelAndChargeEnergy(m_currentLevelData->LevelID) && !PlayState::IsChangingScenes)
        game->IsLoadingNormalLevel = game->isNotNeedLoadingScene = false;
}

void InfoPanel::ReportHomeScore() {
    constexpr int kRememberedChange = 1000;
    const Shared<Level> level = PlayLevel::ActiveLevel();
    // An unchanged score, or an active level other than home, reports nothing.
    if (!level || !level->IsHomeLevel() || level->Points == last_world_rank_home_score)
        return;
    // The remembered score moves only after a change of more than 1000: from 5000, a score of 5600
    // is posted but 5000 is kept, while 6001 is posted and remembered.
    if (std::abs(level->Points - last_world_rank_home_score) > kRememberedChange)
        last_world_rank_home_score = level->Points;
    ZoAnalyticsHelper::Post_Score(level->Points);
}

void InfoPanel::TimeDragonPowerClicked() {
    const LevelData& level = *m_currentLevelData;
    if (level.IsAHomeArea) {
        const std::string body = level.HomeStats
                                     ? ScriptLocalization::Get("Script/Dialog_LevelInfo_DragonPower_TallyA") + " " +
                                           TermWith("Script/Dialog_LevelInfo_DragonPower_TallyB", "{DRAGONPOWER}",
                                                    WithSeparators(level.HomeStats->m_dragonPower))
                                     : ScriptLocalization::Get("Script/Dialog_LevelInfo_DragonPower_None");
        Explain(ScriptLocalization::Get("Script/TotalDragonPower"), body, "Script/Button_Right",
                DefinitionOrNone("LevelInfo_DragonPowerIcon"), true);
        return;
    }
    // Reads the label that ShowTimeAndScore filled for the same level. The completion test keeps
    // the placeholder dash out of the sentence.
    const std::string body = level.EverCompleted()
                                 ? Concat(ScriptLocalization::Get("Script/Dialog_LevelInfo_FastestTime_Tally"),
                                          " [A804FF]", Label_BestTime->GetText(), "[-]!")
                                 : ScriptLocalization::Get("Script/Dialog_LevelInfo_FastestTime_None");
    Explain(ScriptLocalization::Get("Script/Dialog_LevelInfo_FastestTime_Title"), body, "Script/Button_Okay",
            DefinitionOrNone("LevelInfo_Time"), false);
}

void InfoPanel::PointsClicked() {
    const LevelData& level = *m_currentLevelData;
    // Home without stats shows 0 on the card but counts as no score here, so the text says there
    // is none yet.
    const bool hasScore = level.IsAHomeArea ? static_cast<bool>(level.HomeStats) : level.EverCompleted();
    ExplainFigure(level.IsAHomeArea ? "Script/Dialog_LevelInfo_HomeScore" : "Script/Dialog_LevelInfo_Points",
                  "{HIGHSCOREPOINTS}", hasScore ? std::optional(Label_HighScore->GetText()) : std::nullopt,
                  "TriPhase_6_Root");
}

void InfoPanel::RewardHealProgressClicked() {
    const LevelData& level = *m_currentLevelData;
    // For other levels a click explains the next progress reward, and does nothing when its
    // definition is not found.
    if (level.IsAHomeArea) {
        ExplainFigure("Script/Dialog_LevelInfo_HealedLand", "{TOTALHEALEDLAND}",
                      level.HomeStats ? std::optional(ToText(level.HomeStats->m_healedLand)) : std::nullopt,
                      kHealedLandPrefab);
    } else if (const auto reward = DefinitionOrNone(level.GetProgressRewardPrefabName())) {
        const int wins = level.GetWinsNeededForNextReward();
        // The first pass fills in the number of wins and the second the reward's name; one win
        // left takes the singular text.
        const std::string body = TermWith(wins == 1 ? "Script/Dialog_MultiWinReward_Body_Singular"
                                                    : "Script/Dialog_MultiWinReward_Body_Plural",
                                          "{WINSNEEDED}", ToText(wins));
        Explain(ScriptLocalization::Get("Script/Dialog_MultiWinReward_Progress"),
                Text::Replace(body, "{REWARDNAME}", reward->Name()), "Script/Button_Sweet", reward, true);
    }
}

void InfoPanel::ExplainObject(const Shared<MatchObjectDefinition>& definition) {
    // Rays are for objects above Common; one without rarity gets none.
    Explain(definition->Name(), definition->DescriptionShort_Base(), "Script/Button_Okay", definition,
            definition->Rarity && definition->Rarity->Rareness > RarityID::Common);
}
