/*
 * Both kinds of reward disc are laid out by BuildDisc; the slot disc adds two clipped windows, one
 * with a sharp wheel picture and one with a blurred one. SpinTheWheel drives a tween that moves
 * both pictures through SetWheel and picks the visible window through ShowSharp, so the two stay
 * aligned when they change places. The rest are simple reward items, the tier sums and random
 * doubling of former event dialogs, and retired components that just log an error when created.
 */
#include "game/events/live/panels/LiveEventRewardWidgets.h"

#include "game/core/services/MDConsts.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"
#include "game/world/definitions/MatchObjectDefinition.h"
#include "game/world/globals/Globals.h"
#include "game/world/objects/DrawnObject.h"

REGISTER_PANEL("Kivo/Component_Kivo_LiveEvent_RewardDisc", Component_Kivo_LiveEvent_RewardDisc);
REGISTER_PANEL("Kivo/Component_Kivo_LiveEvent_RewardDisc_Slot", Component_Kivo_LiveEvent_RewardDisc_Slot);
REGISTER_PANEL("Kivo/Component_Kivo_StickyRewards_Item", Component_Kivo_StickyRewards_Item);
REGISTER_PANEL("Kivo/Component_Kivo_CompetitionWelcomeRewardItem", Component_Kivo_CompetitionWelcomeRewardItem);

namespace {

constexpr float kDiscSize = 150;
constexpr float kWheelSize = 64;
constexpr int kDoubledTiers = 3;

// Callers treat false as "leave the icon as it is", so an unknown or empty id never blanks a
// reward already shown.
bool IsObject(const std::string& name) {
    return !name.empty() && MatchObjectDefinition::Definitions.ContainsKey(name);
}

void BuildDisc(UiNode ui, Component_Kivo_LiveEvent_RewardDisc& disc) {
    ui.Size(kDiscSize, kDiscSize);
    // Added before the disc, so it lies behind it; at 170 against 150 it shows as a rim.
    disc.highlight = ui.Image("Highlight", "MoonReward_BgDouble", kDiscSize + 20).Hidden();
    ui.Image("Disc", "MoonReward_Bg", kDiscSize);
    disc.rewardIcon = GameUi::Icon(ui, "RewardIcon", kDiscSize * 0.7f);
    disc.tickImage = ui.Image("Tick", "Icon_Check", 48).Anchor(Side::TopRight).Hidden();
}

// A window that shows half of a wheel picture's height, in which the picture moves; a copy of it stands above it, so
// that the window always shows a whole half as the picture goes round. Returns the picture.
Ref<Image> WheelWindow(const UiNode& disc, const std::string& name, const char* picture) {
    // The window clips to a 64 by 64 square, while the picture in it is 64 by 128, so half of the
    // picture fits.
    const Ref<WidgetPanel> window = SceneObject::Create(name, disc.Object())->AddComponent<WidgetPanel>();
    window->clips = window->floating = true;
    window->SetSize({kWheelSize, kWheelSize});
    window->Object()->SetLocalPosition({0, -kDiscSize * 0.5f + kWheelSize * 0.3f, 0});
    const Ref<Image> wheel = UiNode(window->Object()).Image("Wheel", picture).At(0, 0);
    wheel->SetSize({kWheelSize, kWheelSize * 2});
    wheel->stretch = true;
    // The copy is a child of the picture and sits one full height (128) above it, so moving the
    // picture moves both.
    const Ref<Image> copy = UiNode(wheel->Object()).Image("Above", picture).At(0, kWheelSize * 2);
    copy->SetSize({kWheelSize, kWheelSize * 2});
    copy->stretch = true;
    return wheel;
}

void WarnRetired() {
    Log::Error("Competition events are deprecated!");
}

} // namespace

void Component_Kivo_LiveEvent_RewardDisc::Build(PanelBuilder<Component_Kivo_LiveEvent_RewardDisc>& ui) {
    BuildDisc(ui, *ui.Panel());
    ui.OnClick(&Component_Kivo_LiveEvent_RewardDisc::OnClick);
}

void Component_Kivo_LiveEvent_RewardDisc::OnClick() {
    if (clickCallback)
        clickCallback(this);
}

void Component_Kivo_LiveEvent_RewardDisc::SetRewardIcon(const std::string& rewardId) {
    // An unknown id keeps the icon that was there before.
    if (!rewardIcon || !IsObject(rewardId))
        return;
    if (const Ref<DrawnObject> shown = DrawnObject::CreateIcon_ForKivo(rewardId, rewardIcon, false, true))
        Globals::RemoveShadows(shown);
    rewardIcon->Object()->SetActive(true);
}

void Component_Kivo_LiveEvent_RewardDisc::ShowCompleted() {
    tickImage->SetActive(true);
}

void Component_Kivo_LiveEvent_RewardDisc::ShowUncompleted() {
    tickImage->SetActive(false);
}

void Component_Kivo_LiveEvent_RewardDisc::Highlight() {
    highlight->SetActive(true);
}

void Component_Kivo_LiveEvent_RewardDisc::RemoveHighlight() {
    highlight->SetActive(false);
}

void Component_Kivo_LiveEvent_RewardDisc_Slot::Build(PanelBuilder<Component_Kivo_LiveEvent_RewardDisc_Slot>& ui) {
    BuildDisc(ui, *ui.Panel());
    ui->FrameGlow = ui.Image("FrameGlow", "MoonReward_BgDouble", kDiscSize + 30).Hidden();
    // The glow stands behind the disc.
    ui->FrameGlow->SetAsFirstSibling();
    // The wheel stands at the foot of the disc, under the reward.
    ui->UnblurredImage = WheelWindow(ui, "Unblurred", "Slot_Wheel");
    // Both windows have the same place and size, so swapping them looks like the same wheel going
    // in or out of focus.
    ui->BlurredNumbers = WheelWindow(ui, "Blurred", "Slot_Wheel_Blurred");
    ui->BlurredNumbers->Object()->Parent()->SetActive(false);
    // The base class's handler serves here too, so clickCallback receives the slot as a plain
    // disc.
    ui.OnClick(&Component_Kivo_LiveEvent_RewardDisc::OnClick);
}

void Component_Kivo_LiveEvent_RewardDisc_Slot::OnStart() {
    FrameGlow->SetActive(false);
    // A slot that has not been spun rests on the upper half of the picture.
    SetWheel(0.5f);
    ShowSharp(true);
}

void Component_Kivo_LiveEvent_RewardDisc_Slot::ShowSharp(bool sharp) {
    // The windows are switched, not the pictures: each picture's parent is its clipping window.
    UnblurredImage->Object()->Parent()->SetActive(sharp);
    BlurredNumbers->Object()->Parent()->SetActive(!sharp);
}

bool Component_Kivo_LiveEvent_RewardDisc_Slot::IsSharp() const {
    // Both windows are tested, so a state with both or neither showing does not count as sharp.
    return UnblurredImage->Object()->Parent()->IsActiveSelf() && !BlurredNumbers->Object()->Parent()->IsActiveSelf();
}

float Component_Kivo_LiveEvent_RewardDisc_Slot::ShownFrom() const {
    // The window's foot stands at -kWheelSize / 2; the picture's foot kWheelSize below the picture's middle.
    const float foot = UnblurredImage->Object()->LocalPosition().y - kWheelSize;
    // This undoes SetWheel. For a value of 0.25 the picture stands at y = 0 and its foot at -64,
    // and (-32 + 64) / 128 gives 0.25 again.
    return (-kWheelSize * 0.5f - foot) / (kWheelSize * 2);
}

void Component_Kivo_LiveEvent_RewardDisc_Slot::SetWheel(float value) {
    wheel = value;
    // The window shows the picture from `value` (as a fraction of its height, from its foot) to half a height above.
    const float from = value - std::floor(value);
    for (const Ref<Image>& picture : {UnblurredImage, BlurredNumbers})
        picture->Object()->SetLocalPosition({0, kWheelSize * 0.5f - from * kWheelSize * 2, 0});
}

void Component_Kivo_LiveEvent_RewardDisc_Slot::SpinTheWheel(int targetNumber, Action<> onSpinComplete, int slotIndex) {
    // The running tween must end first, or two tweens would move the same wheel. The glow of an
    // earlier result goes as well.
    m_spin.Kill();
    FrameGlow->SetActive(false);
    // The whole part is the number of turns and the fraction is the resting half: .5 for the
    // upper, .0 for the lower.
    const float target = targetNumber != 0 ? 5.5f : 5.0f;
    const Ref<Component_Kivo_LiveEvent_RewardDisc_Slot> self = this;
    // Slot 2 takes 2 * 0.2 + 1.2 = 1.6 seconds plus up to 0.1. As the random part is smaller than
    // the 0.2 between neighbours, slots started together settle in index order.
    m_spin = Tweens::Value(Object(), 0, 1, SpinSeconds(slotIndex) + Random::Decor::Range(0.0f, 0.1f),
                           [self, target](float value) {
                               // The slot may be destroyed while the tween runs, so the captured
                               // reference is tested before use.
                               if (!self)
                                   return;
                               // The OutBack ease runs a little past 1 and comes back, so the
                               // wheel overshoots its target and settles; SetWheel's wrapping
                               // allows for the excess.
                               self->SetWheel(target * value);
                               // The test is on the eased value, so the sharp picture appears
                               // after 80% of the distance, not of the time. The overshoot stays
                               // above 0.8, so the blur does not return.
                               self->ShowSharp(value >= 0.8f);
                           })
                 .SetEase(Ease::OutBack)
                 .OnComplete([self, targetNumber, onSpinComplete] {
                     if (self && targetNumber == 0)
                         self->FrameGlow->SetActive(true);
                     // Called even if the slot itself is gone, so the callback must not rely on
                     // it. The glow is already on by then.
                     if (onSpinComplete)
                         onSpinComplete();
                 });
}

void Component_Kivo_StickyRewards_Item::Build(PanelBuilder<Component_Kivo_StickyRewards_Item>& ui) {
    ui.Size(kDiscSize, kDiscSize);
    ui->highlight = ui.Image("Highlight", "MoonReward_BgDouble", kDiscSize).Hidden();
    ui->rewardIcon = GameUi::Icon(ui, "RewardIcon", kDiscSize * 0.7f);
}

void Component_Kivo_StickyRewards_Item::SetHighlight(bool isHighlighted) {
    highlight->SetActive(isHighlighted);
    // Each call with true punches the icon again, even when it is already highlighted.
    if (isHighlighted)
        rewardIcon->Punch();
}

void Component_Kivo_StickyRewards_Item::SetRewardIcon(const std::string& rewardId) {
    if (!IsObject(rewardId))
        return;
    rewardIcon->Show(rewardId);
    rewardIcon->Object()->SetActive(true);
}

void Component_Kivo_CompetitionWelcomeRewardItem::Build(PanelBuilder<Component_Kivo_CompetitionWelcomeRewardItem>& ui) {
    const UiNode column = ui.Column("Column").Gap(6);
    const UiNode header = column.Row("Header").Gap(6);
    ui->HeaderSprite = header.Image("HeaderSprite", "MoonReward_Bg", 48);
    ui->HeaderArrow = header.Image("HeaderArrow", "MoonPip_Lit", 24);
    ui->HeaderLabel = header.Label("HeaderLabel");
    ui->rewardIcon = GameUi::Icon(column, "RewardIcon", 120);
    ui->rewardDescription = column.Small("", "Description");
    ui->itemCountText = column.Number("Count");
}

std::string Component_Kivo_CompetitionWelcomeRewardItem::HeaderTerm(int level) {
    // Ordered like headerSpriteIds, from level 0 at the top tier; InitForEventOver uses both lists
    // with one level, so they must stay in step.
    constexpr std::array kTerms{"Script/Competition_Dec_2017_Tier_Diamond", "Script/Competition_Dec_2017_Tier_Platinum",
                                "Script/Competition_Dec_2017_Tier_Gold", "Script/Competition_Dec_2017_Tier_Silver",
                                "Script/Competition_Dec_2017_Tier_Bronze"};
    // A level of 7 gives Bronze and -1 gives Diamond.
    return kTerms[static_cast<size_t>(std::clamp(level, 0, 4))];
}

void Component_Kivo_CompetitionWelcomeRewardItem::Init(const std::string& rewardId, int itemCount, bool) {
    // An unknown reward leaves the icon and description untouched, but the count below is still
    // written, as "X3" for 3.
    if (IsObject(rewardId)) {
        rewardIcon->Show(rewardId);
        rewardIcon->Object()->SetActive(true);
        rewardDescription->SetText(MatchObjectDefinition::GetDefinition(rewardId)->Name());
    }
    itemCountText->SetText(Format("X{0}", itemCount));
}

void Component_Kivo_CompetitionWelcomeRewardItem::InitForEventOver(const std::string& rewardId, int itemCount, Vec3,
                                                                   int level) {
    // Clamped as in HeaderTerm, so object names and header text name the same tier. Level 2 gives
    // "LeaderboardTierLabelGold" and, for the arrow, "LeaderboardTierLabelGoldPoint".
    const std::string tier = headerSpriteIds[static_cast<size_t>(std::clamp(level, 0, 4))];
    // The tier pictures of the retired competitions are not drawn any more; the header keeps its term.
    HeaderSprite->Object()->SetName("LeaderboardTierLabel" + tier);
    HeaderArrow->Object()->SetName("LeaderboardTierLabel" + tier + "Point");
    HeaderLabel->SetTerm(HeaderTerm(level));
    Init(rewardId, itemCount, false);
}

int Component_Kivo_ModalLiveEvent::GetTotalResourceUntilTier(int tier) const {
    int total = 0;
    // For segments 10, 20 and 30, tier 2 gives 30 and tier 5 stops at the end with 60. Zero or a
    // negative tier gives 0.
    for (int i = 0; i < tier && i < Lists::Count(_tierSegments); ++i)
        total += _tierSegments[static_cast<size_t>(i)];
    return total;
}

int Component_Kivo_ModalLiveEvent_DoubleItems::GetNextPurchaseCost() const {
    const auto& costs = MDConsts::EVENT_DOUBLE_SPIN_COSTS;
    // Once the spins outnumber the listed costs, the last cost keeps applying. The list must not
    // be empty, since the upper bound would then fall below the lower one.
    return costs[static_cast<size_t>(std::clamp(spinCount, 0, static_cast<int>(costs.size()) - 1))];
}

void Component_Kivo_ModalLiveEvent_DoubleItems::GenerateDoublingVector() {
    // Starts again with all flags off; a negative level counts as none reached.
    doublingVector.assign(static_cast<size_t>(std::max(levelReached, 0)), false);
    std::vector<int> tiers(doublingVector.size());
    std::iota(tiers.begin(), tiers.end(), 0);
    // A Fisher-Yates shuffle from the back: place i swaps with any place from 0 to i, itself
    // included, so every order is equally likely.
    for (int i = Lists::Count(tiers) - 1; i > 0; --i)
        std::swap(tiers[static_cast<size_t>(i)], tiers[static_cast<size_t>(Random::Range(0, i + 1))]);
    // The first places of the shuffled list are distinct tiers, so no flag is set twice. With 4,
    // 1, 0, 3, 2 the tiers 4, 1 and 0 are doubled; with two tiers reached, both are.
    for (int i = 0; i < std::min(kDoubledTiers, Lists::Count(tiers)); ++i)
        doublingVector[static_cast<size_t>(tiers[static_cast<size_t>(i)])] = true;
}

// Walks the flags in tier order, so the result is ascending whatever the shuffle did: the flags
// for 4, 1 and 0 come back as 0, 1, 4.
std::vector<int> Component_Kivo_ModalLiveEvent_DoubleItems::GetCurrentObjectIndices() const {
    std::vector<int> indices;
    for (size_t i = 0; i < doublingVector.size(); ++i)
        if (doublingVector[i])
            indices.push_back(static_cast<int>(i));
    return indices;
}

void Component_Kivo_ModalLiveEvent_Upsell::InitPanel() {
    InitByDefaultFormat();
    // Turns true only after the default setup has returned.
    initialised = true;
}

// Only the log entry is made; the component itself stays on its object.
void CompetitionEventButton::OnCreate() {
    WarnRetired();
}

void Component_Competition_ScoreThreshold::OnCreate() {
    WarnRetired();
}

void Component_Kivo_ModalChallengeWelcome::OnCreate() {
    WarnRetired();
}

void Component_Kivo_ModalStickyRewards::OnCreate() {
    WarnRetired();
}
