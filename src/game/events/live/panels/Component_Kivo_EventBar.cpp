/*
 * Shows the player's progress through an event's reward tiers in a HUD bar and announces each
 * reward as the fill passes a tier. ShowInHud puts the bar up, OnCreate subscribes it to
 * EventBarNews, and Update destroys it outside an event area. Event pickups and OnGain both lead
 * to AnimateIncrease, which stores the starting tier, the reward lists and the final level, then
 * starts a tween whose steps run OnIncreaseStep. A reward popup pauses that tween until
 * ResumeAfterReward. Tower pickups skip the tween and set the bar directly.
 */
#include "game/events/live/panels/Component_Kivo_EventBar.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UiRoot.h"
#include "game/core/play/PlayState.h"
#include "game/core/services/ZoServices.h"
#include "game/core/time/SecondTick.h"
#include "game/core/time/TimerService.h"
#include "game/events/collections/TumlinsTreeSystem.h"
#include "game/events/live/EventBarNews.h"
#include "game/events/live/ZoEventDefinition.h"
#include "game/events/live/ZoEventManager.h"
#include "game/events/live_event/panels/MoonRewardWidgets.h"
#include "game/events/maps/TumlinsTowerServer.h"
#include "game/goals/tutorial/TutorStep.h"
#include "game/goals/tutorial/UI_TutorManager.h"
#include "game/hud/controller/CommonUISystem.h"
#include "game/hud/panel/HudClearance.h"
#include "game/hud/panel/TopBars.h"
#include "game/hud/panel/UIPanel_MainPanel.h"
#include "game/persistence/records/player/SaveData_Event.h"
#include "game/ui/dialogs/ModalGenericDefinitions.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/objects/DrawnObject.h"
#include "game/world/taps/Component_OnTapBehavior.h"

// ShowInHud instantiates the panel by this same name, so the two strings have to change together.
REGISTER_PANEL("Kivo/InLevel_EventBar", Component_Kivo_EventBar);

// The event's pickups fly into the bar and fill it as they arrive.
AT_START_UP((
    Component_OnTapBehavior::EventBarTarget =
        [] {
            // Looked up on each call, since the bar comes and goes; while none stands the target
            // is null.
            const Ref<Component_Kivo_EventBar> bar = Component_Kivo_EventBar::Instance();
            return bar ? bar->Object() : Ref<SceneObject>();
        },
    true));
AT_START_UP((Component_OnTapBehavior::OnEventPickupArrived.Add([](int from, int to) {
    const Ref<Component_Kivo_EventBar> bar = Component_Kivo_EventBar::Instance();
    // The pickup brings plain currency amounts, which the current event's definition turns into
    // tier progress. Without a bar or an event the arrival changes nothing here.
    if (const Shared<ZoEventDefinition> event = ZoEventManager::eventDefinition; bar && event)
        bar->AnimateIncrease(event->GetEventProgress(from), event->GetEventProgress(to), event->rewardTiers);
}),
             true));
AT_START_UP((Component_OnTapBehavior::OnTowerPickupArrived.Add([](const std::string& eventID, int tier, int progress,
                                                                  int total) {
    const Ref<Component_Kivo_EventBar> bar = Component_Kivo_EventBar::Instance();
    // A tower pickup brings its tier and progress ready made; only the config, which names the
    // rewards, has to be found by event id.
    if (const auto config = TumlinsTowerServer::TumlinsTowerCloudConfigMap.Get(eventID); bar && config)
        bar->AnimateIncrease_TumlinsTower(tier, progress, total, config);
}),
             true));

namespace {

constexpr float kBarWidth = 420;
// Where the bar stands below the top of the HUD while nothing of the HUD lies there.
constexpr Vec2 kHome{0, -150};
// OnIncreaseStep ignores tween values above this, so the bar then keeps the look of the last step
// it accepted.
constexpr float kMaxAnimatedTier = 15;
constexpr const char* kNewbieEventType = "event_newbie";

bool Tutoring() {
    const auto tutor = UI_TutorManager::Instance();
    return tutor && tutor->IsTutoring();
}

// The index is clamped to the list: with 5 tiers, 7 gives the fifth and -1 the first. The pointer
// leads into the caller's vector and holds only as long as that vector is unchanged.
const ZoEventRewardTier* TierOrLast(const std::vector<ZoEventRewardTier>& tiers, int index) {
    if (tiers.empty())
        return nullptr;
    return &tiers[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(tiers.size()) - 1))];
}

} // namespace

void Component_Kivo_EventBar::Build(PanelBuilder<Component_Kivo_EventBar>& ui) {
    ui.FitContent();
    const UiNode plate = ui.Pill("Plate").Gap(14).Padding(18, 8);
    ui->currencyIconDrawnObject = GameUi::Icon(plate, "CurrencyIcon", 86);
    const UiNode middle = plate.Column("Middle").Gap(6);
    ui->uiSlider = middle.ProgressBar("Bar", kBarWidth, 40);
    ui->progressLabel = ui->uiSlider->label;
    const UiNode pips = middle.Row("Pips").Gap(8);
    // The pips are made once, in a fixed number. SetOverallRewardProgress later hides those the
    // event has no tier for.
    for (int i = 0; i < kPipCount; ++i)
        ui->progressIndicators.push_back(AddPart<UI_Activity_ProgressPip>(pips, Concat("Pip", i)));
    ui->nextReward = GameUi::Icon(plate, "NextReward", 86);
    ui->offlineIcon = plate.Image("Offline", "Icon_Cloud", 48).Hidden();
}

// A bar that already stands is returned as it is, so `hud` counts only when a new one is made.
Ref<Component_Kivo_EventBar> Component_Kivo_EventBar::ShowInHud(Ref<SceneObject> hud) {
    if (const auto bar = Instance())
        return bar;
    const Ref<SceneObject> object = Templates::Instantiate("Kivo/InLevel_EventBar", hud);
    const Ref<Component_Kivo_EventBar> bar = object->GetComponent<Component_Kivo_EventBar>();
    // KeepClearOfTheHud moves the bar through this anchor's offset and does nothing without an
    // anchor.
    object->GetComponent<Widget>()->anchor = Widget::Anchor{Side::Top, kHome};
    object->SetActive(true);
    instance = bar;
    return bar;
}

// The events' rules ask through these whether a bar stands, and have one put in the HUD.
AT_START_UP((
    EventBarNews::Stands = [] { return Component_Kivo_EventBar::Exists(); },
    EventBarNews::StandInHud =
        [] {
            // False without a main panel; otherwise true, also when the bar stood there before.
            const auto panel = CommonUISystem::MainPanel();
            return panel && Component_Kivo_EventBar::ShowInHud(panel->Object());
        },
    true));

void Component_Kivo_EventBar::OnCreate() {
    // The rules tell the bar that stands, as they found it; a bar on its way out hears nothing.
    const auto standing = [this] { return Instance() == this; };
    EventBarNews::OnReward.Add(this, [this, standing](const std::string& reward) {
        if (standing())
            SetReward(reward);
    });
    EventBarNews::OnTierProgress.Add(this, [this, standing](int reached, int needed, bool last) {
        if (standing())
            SetCurrentRewardProgress(reached, needed, last);
    });
    EventBarNews::OnTiersProgress.Add(this, [this, standing](int done, int tiers) {
        if (standing())
            SetOverallRewardProgress(done, tiers);
    });
    EventBarNews::OnGain.Add(this, [this, standing](const ZoEventProgress& before, const ZoEventProgress& after,
                                                    const std::vector<ZoEventRewardTier>& rewards,
                                                    const std::optional<std::vector<ZoEventRewardTier>>& gold) {
        if (standing())
            AnimateIncrease(before, after, rewards, gold);
    });
    EventBarNews::OnCurrencyIcon.Add(this, [this, standing](const std::string& name) {
        if (standing())
            SetEventCurrencyIcon(name);
    });
}

void Component_Kivo_EventBar::OnEnable() {
    // The icon stays hidden until SetReward gets a reward id that isn't empty.
    nextReward->Object()->SetActive(false);
    m_offlineTimer = 1;
}

void Component_Kivo_EventBar::Update() {
    if (!PlayState::InAnEventArea()) {
        Destroy(Object());
        return;
    }
    // Runs on every update, ahead of the timer check, so the bar follows changes in the HUD at
    // once; only the offline icon waits for the timer.
    KeepClearOfTheHud();
    if (!WholeSecondPassed(m_offlineTimer))
        return;
    const auto timer = ZoServices::GetTimerService();
    // Without a timer service the icon stays hidden.
    offlineIcon->SetActive(timer && timer->isDirty());
}

// The bar stands in its own place at the top while the HUD's buttons at the sides leave it room. On a narrow screen the
// right-hand grid of entries reaches under it: it then takes the shortest way past them, and past the currency bars,
// that leaves it whole on the screen; where there is none it stands smaller, down to half its size, until there is.
void Component_Kivo_EventBar::KeepClearOfTheHud() {
    constexpr float kMargin = 8;
    constexpr int kSmallerSteps = 5;
    constexpr float kStep = 0.1f;
    const Ref<Widget> widget = GetComponent<Widget>();
    if (!widget || !widget->anchor)
        return;
    const std::vector<Rect> blockers = HudClearance::Grown(HudClearance::SideButtonsOnScreen(), kMargin);
    const std::vector<Rect> bars = HudClearance::Grown(TopBars::OnScreen(), kMargin);
    const Rect screen{{kMargin, kMargin}, Screen::Size() - Vec2(kMargin, kMargin)};
    // Rectangles are measured in screen pixels, the anchor's offset in UI units. On a screen half
    // as high as UiRoot::kHeight the factor is 2, and a way of 10 pixels becomes 20 units.
    const float unitsPerPixel = UiRoot::kHeight / Screen::Height();
    // The layout is redone at once because the part rectangles are read right after; otherwise
    // they would still describe the previous place and size.
    const auto placeAt = [&](float scale, Vec2 offset) {
        Object()->SetLocalScale(scale);
        widget->anchor->offset = offset;
        widget->LayOutNow();
    };
    for (int smaller = 0; smaller <= kSmallerSteps; ++smaller) {
        // Each try starts from the home place, so the way found below is relative to it, and a
        // shift from an earlier update is dropped as soon as there is room again. Step 2, for
        // example, tries scale 0.8.
        placeAt(1 - kStep * static_cast<float>(smaller), kHome);
        std::optional<Rect> drawn;
        // Only visible images and labels count, so invisible containers don't make the bar seem
        // larger than what is drawn.
        for (const Ref<Widget>& part : Object()->GetComponentsInChildren<Widget>())
            if (part->IsVisible() && (part.As<Image>() || part.As<Label>()))
                drawn = drawn ? drawn->Union(part->ScreenRect()) : part->ScreenRect();
        // A bar with nothing drawn counts as clear too and stays at home.
        if (!drawn || (!HudClearance::Meets(*drawn, blockers, 0) && !HudClearance::Meets(*drawn, bars, 0)))
            return;
        const std::optional<Vec2> way = HudClearance::ShortestWayPast(*drawn, blockers, kMargin, bars);
        const Rect moved = way ? Rect{drawn->min + *way, drawn->max + *way} : *drawn;
        // The intersection equals the moved rectangle only when that rectangle lies wholly within
        // the screen's margins.
        if (way && moved.Intersection(screen) == moved) {
            placeAt(1 - kStep * static_cast<float>(smaller), kHome + *way * unitsPerPixel);
            return;
        }
    }
    // No size found a way out, so the bar stands at home at half size, even though it still
    // overlaps something.
    placeAt(1 - kStep * kSmallerSteps, kHome);
}

void Component_Kivo_EventBar::SetEventCurrencyIcon(const std::string& name) {
    // The old icon goes first, so two never share the slot. The reference is cleared as well,
    // because an empty name makes no new icon and the next call must not destroy the old one
    // again.
    if (currencyIconDO)
        currencyIconDO->DestroyDrawnObject_UI_Icon();
    currencyIconDO = {};
    if (!name.empty())
        currencyIconDO = DrawnObject::CreateIcon_ForKivo(name, currencyIconDrawnObject);
}

void Component_Kivo_EventBar::SetReward(const std::string& nextRewardId) {
    nextReward->Object()->SetActive(!nextRewardId.empty());
    if (!nextRewardId.empty())
        nextReward->Show(nextRewardId);
}

// With no more tiers than pips, the last pip stands for the final tier and the ones before it for
// the earlier tiers in order. With 5 pips and 3 tiers, pips 0, 1 and 4 are shown; level 2 lights
// pips 0 and 1, and level 3 lights pip 4 as well.
Component_Kivo_EventBar::PipLook Component_Kivo_EventBar::PipState(int pip, int pipCount, int currentLevel,
                                                                   int maxCount) {
    const bool last = pip == pipCount - 1;
    PipLook look;
    look.shown = last || pip < maxCount - 1;
    look.lit = look.shown && (pip < currentLevel || (last && currentLevel == maxCount));
    return look;
}

void Component_Kivo_EventBar::SetOverallRewardProgress(int currentLevel, int maxCount) {
    // Kept because OnIncreaseStep and AnimateIncrease_TumlinsTower know only the new level and
    // pass this count back in; they rely on an earlier call having brought the real number of
    // tiers.
    curProgressCount = maxCount;
    const int pips = static_cast<int>(progressIndicators.size());
    for (int i = 0; i < pips; ++i) {
        const PipLook look = PipState(i, pips, currentLevel, maxCount);
        progressIndicators[i]->Object()->SetActive(look.shown);
        progressIndicators[i]->ShowLight(look.lit);
    }
}

void Component_Kivo_EventBar::SetCurrentRewardProgress(int val, int outOf, bool isMax) {
    // A tier of zero points gives an empty bar instead of a division by zero.
    SetBarFraction(outOf != 0 ? static_cast<float>(val) / static_cast<float>(outOf) : 0);
    if (!isMax) {
        progressLabel->SetText(Format("{0} / {1}", val, outOf));
        return;
    }
    // With every tier done, a closing text replaces the numbers. Its placeholder has nothing to
    // fill it here and is removed.
    std::string text = Text::Replace(ScriptLocalization::Get("Script/Competition_Dec_2017_End_Event_Title"), "{0}", "");
    progressLabel->SetText(Text::Replace(text, "\xEF\xBC\x81", "!"));
}

void Component_Kivo_EventBar::SetBarFraction(float fraction) {
    if (uiSlider)
        uiSlider->SetValue(std::clamp(fraction, 0.0f, 1.0f));
}

void Component_Kivo_EventBar::AnimateIncrease(const ZoEventProgress& oldProgress, const ZoEventProgress& newProgress,
                                              const std::vector<ZoEventRewardTier>& rewards,
                                              const std::optional<std::vector<ZoEventRewardTier>>& goldRewards) {
    // Level and share of the tier are joined into one number for the tween: level 1 at half
    // becomes 1.5, and level 3 at a quarter 3.25.
    const float from = static_cast<float>(oldProgress.level) + oldProgress.relativeProgressInCurrentTier();
    const float to = static_cast<float>(newProgress.level) + newProgress.relativeProgressInCurrentTier();
    // A base of 0.3 seconds, plus 0.3 for each whole tier of distance: from 1.5 to 3.25 is 1.75,
    // floored to 1, which gives 0.6 seconds.
    const float seconds = std::floor(to - from) * 0.3f + 0.3f;
    // OnIncreaseStep finds a finished tier by comparing against this value, so it has to be set
    // before the tween starts.
    m_currentTier = static_cast<int>(std::floor(from));
    m_startedInFirstTier = m_currentTier == 0;
    // Kept in members because the tween goes on after this call has returned, when the caller's
    // lists may be gone.
    m_rewards = rewards;
    m_goldRewards = goldRewards;
    m_newLevel = newProgress.level;
    // A start at or past the end of the list, such as level 5 of 5 tiers, leaves no tier to fill.
    // The tween then runs without touching the bar and without highlighting rewards at its end.
    if (m_currentTier >= static_cast<int>(rewards.size())) {
        tweenId = Tweens::Value(Object(), from, to, seconds, [](float) {});
        return;
    }
    tweenId =
        Tweens::Value(Object(), from, to, seconds, Bind(this, &Component_Kivo_EventBar::OnIncreaseStep)).OnComplete([] {
            ZoEventManager::HighlightReceivedRewards();
        });
}

void Component_Kivo_EventBar::OnIncreaseStep(float value) {
    if (value > kMaxAnimatedTier)
        return;
    // A value of 2.25 means tier index 2, filled to a quarter.
    float fraction = value - std::floor(value);
    const int reached = static_cast<int>(std::floor(value));
    // Both rewards are picked before m_currentTier moves on, because the popup announces the tier
    // just finished: going from 1 to 2 it names the reward at index 1, while the bar's icon
    // changes to the one at index 2.
    const ZoEventRewardTier* shown = TierOrLast(m_rewards, m_currentTier);
    const ZoEventRewardTier* gold = m_goldRewards ? TierOrLast(*m_goldRewards, m_currentTier) : nullptr;
    const int tiers = static_cast<int>(m_rewards.size());
    // `reached` may equal the number of tiers, which is the moment the last one is finished;
    // anything beyond that is left alone.
    if (reached > m_currentTier && tiers >= reached) {
        m_currentTier = reached;
        SetOverallRewardProgress(reached, curProgressCount);
        GiftReward treeReward;
        if (const auto record = ZoEventManager::GetEventSaveDataForCurrentEvent(); record && shown)
            treeReward = TumlinsTreeSystem::Instance()->GetEventTierRewardAtTier(
                record, std::clamp(m_currentTier, 0, static_cast<int>(m_rewards.size()) - 1));
        const auto event = ZoEventManager::eventDefinition;
        // Only noted here; the tutor step itself starts in ResumeAfterReward, after the reward
        // popup has been answered.
        if (m_startedInFirstTier && event && event->GetLevelType() == kNewbieEventType && !Tutoring())
            showTutor = true;
        if (!Tutoring() && shown) {
            // The tree's amount is used only when its reward has a definition; otherwise the popup
            // speaks of one piece.
            const bool known = MatchObjectDefinition::GetDefinition(treeReward.name) != nullptr;
            ShowRewardReceived(shown->rewardId, known ? treeReward.num : 1);
            if (gold)
                ShowRewardReceived(gold->rewardId, 1);
        }
        // After the last tier there is no next reward. With 5 tiers the value 5.0 has a fraction
        // of 0 and would draw an empty bar, so this step shows it full.
        if (m_currentTier < tiers)
            SetReward(m_rewards[m_currentTier].rewardId);
        else
            fraction = 1;
    }
    // Looked up again because m_currentTier may have moved on above; points and size now belong to
    // the tier being filled. A quarter of a 40-point tier reads 10 / 40.
    const ZoEventRewardTier* tier = TierOrLast(m_rewards, m_currentTier);
    const int size = tier ? tier->pointsInTier : 0;
    const int points = Math::RoundToInt(fraction * static_cast<float>(size));
    // m_newLevel is where the gain ends, so a gain that finishes all tiers shows the closing text
    // from its first step on.
    SetCurrentRewardProgress(points, size, m_newLevel >= tiers);
    // Has to follow SetCurrentRewardProgress, which fills the bar from rounded points. In a
    // 4-point tier that alone would make it jump by quarters; the exact fraction keeps it smooth.
    SetBarFraction(fraction);
}

void Component_Kivo_EventBar::AnimateIncrease_TumlinsTower(int tier, int progress, int total,
                                                           const Shared<TumlinsTowerCloudConfig>& config) {
    SetOverallRewardProgress(tier, curProgressCount);
    // The index is held to the tenth reward and to the end of the list: tier 12 shows index 9 of
    // ten rewards, or index 5 of six. An empty list leaves the icon as it was.
    if (config && !config->freeRewards.empty())
        SetReward(config->freeRewards[std::min<size_t>(std::min(tier, 9), config->freeRewards.size() - 1)].name);
    // Any tier above 9 counts as finished and shows the closing text instead of numbers.
    SetCurrentRewardProgress(progress, total, tier > 9);
    SetBarFraction(total != 0 ? static_cast<float>(progress) / static_cast<float>(total) : 0);
}

void Component_Kivo_EventBar::ShowRewardReceived(const std::string& rewardId, int num) {
    if (rewardId.empty())
        return;
    const Shared<MatchObjectDefinition> definition = MatchObjectDefinition::GetDefinition(rewardId);
    if (!definition)
        return;
    // The pause comes after both early returns because only the popup's callback lifts it; pausing
    // without a popup would leave the bar stuck partway.
    tweenId.SetPaused(true);
    const std::string body =
        Format(ScriptLocalization::Get("Script/Event_Reward_Description"), num, definition->Name());
    UIManager::Instance()->AddToWaitShowList(ModalGeneric1ButtonDefinition::Presets::Simple1Button(
                                                 ScriptLocalization::Get("Script/Event_Reward_Title"), body,
                                                 ScriptLocalization::Get("Script/Button_Okay"), false, definition,
                                                 false, Bind(this, &Component_Kivo_EventBar::ResumeAfterReward)),
                                             UIShowLayer::Popup);
}

void Component_Kivo_EventBar::ResumeAfterReward() {
    tweenId.SetPaused(false);
    // The flag is cleared as it is read, so when a gold reward brings a second popup, closing that
    // one doesn't start the tutor step again.
    if (std::exchange(showTutor, false))
        UI_TutorManager::Instance()->RunTutorWithTutorStep(TutorStep::Tip_NewBieEventPass);
}
