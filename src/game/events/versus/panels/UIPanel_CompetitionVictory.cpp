/*
 * Shows how a versus match ended, and announces win streaks and new ranks in a second popup.
 * InitFromDefinition copies a popup's record into fields and OnRefresh draws from those fields, so
 * the record has to be applied first. The result panel fills two player cards and then either the
 * rewards or the defeat tip. Its buttons start or stop the search for the next match in the event
 * system that CompetitionUi::EventOf picks, and wait for server time if it isn't known yet. The
 * upgrade popup holds two layouts in one sheet and shows one of them, depending on isUpdateRank.
 */
#include "game/events/versus/panels/UIPanel_CompetitionVictory.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "game/core/play/PlayState.h"
#include "game/core/time/TimeSystem.h"
#include "game/events/live/EventPanelData.h"
#include "game/events/versus/ActivitySystem_Competition.h"
#include "game/events/versus/ActivitySystem_PKLevel.h"
#include "game/hud/panel/HudParts.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

REGISTER_PANEL("Kivo/Competition/UIPanel_CompetitionVictory", UIPanel_CompetitionVictory);
REGISTER_PANEL("Kivo/Competition/UIPanel_Competition_Upgrade", UIPanel_Competition_Upgrade);

namespace {

// OnBtnCancelClicked looks for this panel to decide between hiding the whole UI and closing just
// the result.
constexpr const char* kVersusPanelKey = "Kivo/Competition/UIPanel_CompetitionPanel";

// The result is handed to EventOf, so it decides which event system the buttons act on.
bool CompetitionOpen() {
    return ActivitySystem_Competition::Instance()->OpenActivityNow();
}

} // namespace

void UI_CompetitionVictory_Player::Build(PanelBuilder<UI_CompetitionVictory_Player>& ui) {
    const UiNode card = ui.FitContent().Card("Player").Padding(18).Gap(8).Width(460);
    const UiNode top = card.Row("Top").Gap(12);
    const UiNode avatar = top.Slot("Avatar", 110);
    ui->texture_Avatar = avatar.Image("texture_Avatar", {}, 98);
    ui->texture_Avatar->round = true;
    const UiNode text = top.Column("Text").Gap(4).Align(Side::Left);
    ui->lbl_Name = text.Label("lbl_Name").FontSize(28);
    const UiNode power = text.Row("Power").Gap(6);
    power.Image("PowerIcon", "Icon_Power", 36);
    ui->lbl_Power = power.Number("lbl_Power").FontSize(28);
    ui->sprite_RankIcon = top.Image("sprite_RankIcon", "HuntMedal1", 68);
    const UiNode tasks = card.Column("taskGrid").Gap(6);
    ui->taskGrid = tasks;
    // Three bars are built whatever the match holds, as slider_Task and lbl_Task have three
    // places; SetPlayerInfo hides the surplus.
    for (int j = 0; j < 3; ++j) {
        const UiNode bar = tasks.ProgressBar("slider_Task" + ToText(j + 1), 400, 34);
        ui->slider_Task[j] = bar;
        ui->lbl_Task[j] = bar.Get<Slider>()->label;
    }
    ui->winContainer = card.Image("winContainer", "Icon_Trophy", 70);
}

// Fills one card from a player and the match that both sides share. isMe merely picks which of the
// two progress lists is read, so the caller has to pass the player that belongs to it. Progress
// entries are matched to tasks by index, and a task's second value is its target.
void UI_CompetitionVictory_Player::SetPlayerInfo(bool isMe, const Competition_MatchPlayer& player,
                                                 const Competition_MatchTask& match) {
    lbl_Name->SetText(player.name);
    lbl_Power->SetText(ToText(player.tumlinPower));
    CompetitionUi::SetRankSprite(sprite_RankIcon, player.rank, 68);
    texture_Avatar->picture = CompetitionUi::Avatar(player.profile);
    // The three are dereferenced below, so one missing piece ends the method early, with the bars
    // at zero and the trophy hidden.
    if (!match.taskList || !match.myselfProgress || !match.opponentProgress) {
        winContainer->SetActive(false);
        for (const Ref<Slider>& bar : slider_Task)
            bar->SetValue(0);
        return;
    }
    const std::vector<int>& progress = isMe ? *match.myselfProgress : *match.opponentProgress;
    bool allDone = true;
    for (int j = 0; j < 3; ++j) {
        const bool has = j < Lists::Count(*match.taskList);
        slider_Task[j]->Object()->SetActive(has);
        if (!has)
            continue;
        const int target = (*match.taskList)[j].second;
        // The progress list may be shorter than the task list; a task without an entry counts as 0
        // done.
        const int count = j < Lists::Count(progress) ? progress[j] : 0;
        // With 3 of 12 done the bar stands at 0.25 and its label reads 3/12. The cast comes before
        // the division, which in integers would give 0, and the guard avoids dividing by a zero
        // target.
        slider_Task[j]->SetValue(target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 0);
        lbl_Task[j]->SetText(Format("{0}/{1}", count, target));
        // One task below its target keeps the trophy hidden for good; going past a target counts
        // as done, so 14 of 12 passes.
        allDone = allDone && count >= target;
    }
    winContainer->SetActive(allDone);
}

// The victory and defeat parts are built into the same banner, and OnRefresh turns one set on and
// the other off.
void UIPanel_CompetitionVictory::Build(PanelBuilder<UIPanel_CompetitionVictory>& ui) {
    const auto self = ui.Panel();
    const UiNode body = ui.Dialog("", {}, 1200).Gap(12);
    const UiNode banner = body.Box("Banner", 1100, 150);
    ui->victoryBg = banner.Box("victoryBg", 1000, 140).Background("Hud_Tile", Color(1.f, 0.85f, 0.35f));
    ui->victoryParticle = HudParts::Rays(banner, "victoryParticle", 300);
    ui->victoryContainer = banner.Heading("Script/Event_Scavenge_Victory", "victoryContainer").FontSize(64);
    ui->defeatBg = banner.Box("defeatBg", 1000, 140).Background("Hud_Tile", Color(0.55f, 0.6f, 0.7f));
    ui->defeatContainer = banner.Heading("Script/Event_Scavenge_Defeat", "defeatContainer").FontSize(64);
    const UiNode players = body.Row("Players").Gap(40);
    ui->myselfItem = AddPart<UI_CompetitionVictory_Player>(players, "myselfItem");
    players.Heading("Script/Event_Scavenge_VS", "Versus").FontSize(56);
    ui->yourItem = AddPart<UI_CompetitionVictory_Player>(players, "yourItem");
    ui->lbl_DefeatTip = body.Label("lbl_DefeatTip").FontSize(28);
    const UiNode strip = body.Row("rewardContainer").Gap(14);
    ui->rewardContainer = strip;
    // Both fields point at the same row, so hiding rewardContainer hides the grid with it.
    ui->rewardContainerGrid = strip;
    for (int i = 0; i < 4; ++i) {
        const UiNode slot = strip.Slot("Reward" + ToText(i), 120);
        ui->rewardItems[i] = GameUi::Icon(slot, "Icon", 96);
        ui->lbl_rewardCount[i] = slot.Number("Count").FontSize(28).Anchor(Side::BottomRight, -4, 4);
    }
    const UiNode buttons = body.Row("Buttons").Gap(60);
    const UiNode cancel = buttons.Button(
        "btn_cancel", "Script/Event_Scavenge_Rest",
        [self] {
            if (self)
                self->OnBtnCancelClicked();
        },
        ButtonStyle::Blue);
    ui->btn_cancel = cancel;
    ui->lbl_Cancel = cancel.Get<Label>();
    const UiNode keep = buttons.Button("btn_continue", "Script/Event_Scavenge_KeepFight", [self] {
        if (self)
            self->OnBtnContinueClicked();
    });
    ui->btn_continue = keep;
    ui->lbl_Continue = keep.Get<Label>();
}

// The panel keeps its own copy of the match and the rewards. A definition of another type leaves
// the fields as they were.
void UIPanel_CompetitionVictory::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_CompetitionVictory>();
    if (!record)
        return;
    isVictory = record->isVictory;
    player_me = record->player_me;
    matchTask = record->matchTask;
    giftRewards = record->giftRewards;
}

// The mask gets an empty action, where the upgrade popup sets its close method: a tap beside the
// dialog isn't wired to closing it, and the player leaves through a button or the back key.
void UIPanel_CompetitionVictory::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(Action<>{});
}

void UIPanel_CompetitionVictory::OnRefresh() {
    lbl_Continue->SetText(ScriptLocalization::Get("Script/Event_Scavenge_KeepFight"));
    lbl_Cancel->SetText(ScriptLocalization::Get("Script/Event_Scavenge_Rest"));
    // The flag is raised when the result appears in an away level that belongs to
    // ActivitySystem_PKLevel and isn't an event area; all three conditions must hold. This panel
    // sets it and doesn't lower it again.
    if (PlayState::InAwayLevel() && !PlayState::InAnEventArea() && ActivitySystem_PKLevel::InPKLevel())
        ActivitySystem_PKLevel::NeedDeletePKLevelData = true;
    myselfItem->SetPlayerInfo(true, player_me, matchTask);
    // The opponent is read out of matchTask, while the player's own data is a separate field of
    // the record.
    yourItem->SetPlayerInfo(false, matchTask.matchPlayer_opponent, matchTask);
    victoryContainer->SetActive(isVictory);
    victoryBg->SetActive(isVictory);
    victoryParticle->SetActive(isVictory);
    defeatContainer->SetActive(!isVictory);
    defeatBg->SetActive(!isVictory);
    lbl_DefeatTip->Object()->SetActive(!isVictory);
    // A defeat ends here, with the reward row hidden even if the record carries rewards. The tip
    // is written in either case, blank when the opponent did finish, so an earlier text can't
    // remain.
    if (!isVictory) {
        rewardContainer->SetActive(false);
        lbl_DefeatTip->SetText(BothLost(matchTask) ? ScriptLocalization::Get("Script/Event_Scavenge_Bothlose") : "");
        return;
    }
    rewardContainer->SetActive(giftRewards.has_value());
    if (!giftRewards)
        return;
    for (int i = 0; i < 4; ++i) {
        const bool has = i < Lists::Count(*giftRewards);
        // The icon's parent is the slot, so frame and count vanish together with the icon. With
        // two rewards, slots 0 and 1 are filled and slots 2 and 3 hidden.
        rewardItems[i]->Object()->Parent()->SetActive(has);
        if (!has)
            continue;
        const GiftReward& reward = (*giftRewards)[i];
        rewardItems[i]->Show(UIGlobal::GetGiftRewardShowPrefabName(reward.name));
        lbl_rewardCount[i]->SetText(UIGlobal::GetGiftRewardShowCount(reward.name, reward.num));
    }
}

// Looks at the opponent alone, so the answer makes sense where this player's defeat is already
// known, as in OnRefresh. Missing, empty or unequal lists give false, since their entries can't be
// paired. With targets 10 and 5, an opponent at 10 and 4 gives true, and one at 10 and 5 gives
// false.
bool UIPanel_CompetitionVictory::BothLost(const Competition_MatchTask& match) {
    if (!match.opponentProgress || !match.taskList || match.opponentProgress->size() != match.taskList->size() ||
        match.taskList->empty())
        return false;
    for (size_t i = 0; i < match.taskList->size(); ++i)
        if ((*match.opponentProgress)[i] < (*match.taskList)[i].second)
            return true;
    return false;
}

// Starts a new search and opens the versus panel from the request's callback. deferred is true
// when the tap first had to wait for server time; the versus panel is then opened with RemoveAll,
// whatever the match's result was.
void UIPanel_CompetitionVictory::SearchAgain(bool deferred) {
    // Taken before the request, so the callback opens the panel for the event that was searched
    // even if the competition ends in between. isVictory is copied as well, because this panel may
    // be gone by then.
    const bool competition = CompetitionOpen();
    MatchedEventSystem& event = CompetitionUi::EventOf(competition);
    const bool victory = isVictory;
    const Ref<UIPanel_CompetitionVictory> self(this);
    event.CloudFunction_ActiveMatch(true, [self, competition, victory, deferred] {
        MatchedEventSystem& searching = CompetitionUi::EventOf(competition);
        // The start is stamped before the versus panel is opened or queued, so the new time is in
        // place when that panel draws.
        searching.startSearchDateTime = TimeSystem::ServerUtcNow();
        const auto record = MakeShared<UIPanelData_CompetitionPanel>(competition, UIShowLayer::Popup, -1, false);
        if (deferred) {
            UIManager::Instance()->OpenUIPanel(record, UIShowLayer::Popup, ShowUIType::RemoveAll);
        } else if (victory) {
            // The versus panel joins the wait list before this one closes, so it is already
            // waiting when the screen becomes free. The handle is tested because the result may
            // have been destroyed during the request.
            UIManager::Instance()->AddToWaitShowList(record, UIShowLayer::Popup);
            if (self)
                UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(self));
        } else if (competition) {
            UIManager::Show(record);
        } else {
            UIManager::Instance()->OpenUIPanel(record, UIShowLayer::Popup, ShowUIType::RemoveAll);
        }
    });
}

// A tap while the panel is closing is ignored, which keeps a quick second tap from sending another
// search.
void UIPanel_CompetitionVictory::OnBtnContinueClicked() {
    if (IsClosing())
        return;
    if (TimeSystem::IsGetServerSuccess())
        return SearchAgain(false);
    // SearchAgain stamps the search with server time, so without that time the search is put off
    // until it is known.
    TimeSystem::TryExecuteWithServerTime(Bind(this, [this] { SearchAgain(true); }));
}

void UIPanel_CompetitionVictory::OnBtnCancelClicked() {
    if (IsClosing())
        return;
    // Captures nothing from the panel, so it can still run when server time arrives after the
    // popup has gone. The panel leaves below without waiting for it.
    const auto stop = [] { CompetitionUi::EventOf(CompetitionOpen()).CloudFunction_ActiveMatch(false); };
    if (TimeSystem::IsGetServerSuccess())
        stop();
    else
        TimeSystem::TryExecuteWithServerTime(stop);
    // If the versus panel is found, the whole UI is hidden, so the player who chose to rest
    // doesn't land on it again; otherwise just the result closes.
    Ref<PopupUIBase> versus;
    if (UIManager::Instance()->TryGetUI(kVersusPanelKey, versus))
        UIManager::Instance()->HideAllUI();
    else
        UIManager::Instance()->CloseUIPanel(Ref<PopupUIBase>(this));
}

void UIPanel_Competition_Upgrade::Build(PanelBuilder<UIPanel_Competition_Upgrade>& ui) {
    const auto self = ui.Panel();
    ui.Mask([self] {
        if (self && !self->IsClosing())
            self->ClickCloseBtnEvent();
    });
    const UiNode sheet = ui.Box("Container", 900, 700);
    const UiNode rank = sheet.Column("rankUpdateContainer").Gap(16);
    ui->rankUpdateContainer = rank;
    HudParts::Rays(rank, "Rays", 360);
    ui->rankUpdate_sprite_Icon = rank.Image("rankUpdate_sprite_Icon", "HuntMedal2", 220);
    // It stands on the dimmed board, not on paper: light letters with an outline, as the other banners there.
    ui->rankUpdate_lbl_title = rank.Number("rankUpdate_lbl_title").FontSize(60).Tint(Theme::kGold);
    ui->rankUpdate_lbl_tip = rank.Number("rankUpdate_lbl_tip").FontSize(36);
    ui->rankUpdate_label_tipToContinue = rank.Number("rankUpdate_label_tipToContinue").FontSize(28);
    const UiNode streak = sheet.Card("winScoreContainer").Padding(30).Gap(14).Width(760);
    ui->winScoreContainer = streak;
    ui->winScore_label_title = streak.Heading("", "winScore_label_title").FontSize(52);
    for (int i = 0; i < 3; ++i) {
        const UiNode line = streak.Row("Line" + ToText(i + 1)).Gap(16);
        ui->winScore_checkIcon[i] = line.Image("winScore_checkIcon" + ToText(i + 1), "Icon_Check", 50);
        ui->winScore_label_item[i] = line.Label("winScore_label_item" + ToText(i + 1)).FontSize(32);
    }
    ui->winScore_label_tipToContinue = streak.Label("winScore_label_tipToContinue").FontSize(26);
}

// isUpdateRank decides which of the other two values is drawn: updateRank for a new rank, winTimes
// for a streak.
void UIPanel_Competition_Upgrade::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    const auto record = definition.As<UIPanelData_Competition_Upgrade>();
    if (!record)
        return;
    isUpdateRank = record->isUpdateRank;
    updateRank = record->updateRank;
    winTimes = record->winTimes;
}

void UIPanel_Competition_Upgrade::InitPanel() {
    PopupUIBase::InitPanel();
    SetMaskAction(&UIPanel_Competition_Upgrade::ClickCloseBtnEvent);
}

void UIPanel_Competition_Upgrade::OnRefresh() {
    rankUpdateContainer->SetActive(isUpdateRank);
    winScoreContainer->SetActive(!isUpdateRank);
    const std::string tapToContinue = ScriptLocalization::Get("UI/Taptocontinue");
    if (isUpdateRank) {
        rankUpdate_sprite_Icon->picture = Picture(MatchedEventSystem::GetMatchRankSpriteName(updateRank));
        // The native size is that of the current picture, so it is applied after the new one is
        // assigned and replaces the size given in Build.
        rankUpdate_sprite_Icon->SetNativeSize();
        rankUpdate_lbl_title->SetText(ScriptLocalization::Get("Script/Event_Scavenge_Upgrade"));
        rankUpdate_lbl_tip->SetText(Text::Replace(ScriptLocalization::Get("Script/Event_Scavenge_Congrats"), "{0}",
                                                  MatchedEventSystem::GetMatchRankTipname(updateRank)));
        rankUpdate_label_tipToContinue->SetText(tapToContinue);
        // The streak's labels can stay unwritten, as their container is hidden.
        return;
    }
    winScore_label_title->SetText(
        Text::Replace(ScriptLocalization::Get("Script/Event_Scavenge_WinstreakNO"), "{0}", ToText(winTimes)));
    static const char* const kLines[] = {"Script/Event_Scavenge_Winstreak1", "Script/Event_Scavenge_Winstreak2",
                                         "Script/Event_Scavenge_Winstreak3"};
    for (int i = 0; i < 3; ++i)
        winScore_label_item[i]->SetText(ScriptLocalization::Get(kLines[i]));
    winScore_label_tipToContinue->SetText(tapToContinue);
    winScore_checkIcon[0]->SetActive(true);
    // The second line is ticked from 3 wins and the third from 5, while the first is ticked for
    // any streak. A streak of 4 thus shows two ticks.
    winScore_checkIcon[1]->SetActive(winTimes > 2);
    winScore_checkIcon[2]->SetActive(winTimes > 4);
}
