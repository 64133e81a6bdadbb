/*
 * Builds the small widgets that show live event rewards and holds the arithmetic of the event
 * dialogs around them. The plain disc and the slot disc share one layout, and the slot adds a
 * picture that spins and settles on one of two halves. Reward icons change only for ids found
 * among the match object definitions. The dialog methods add up tier sizes, price the next spin
 * and draw at random which reached tiers are doubled. The competition widgets at the end only log
 * an error when created.
 */
#include "game/events/live/LiveEventRewardWidgets.h"

#include "game/app/services/MDConsts.h"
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
constexpr int kDoubledTiers = 3;

// Guards the icon setters: an empty or unknown id fails here, and the widget then keeps the icon
// it had.
bool IsObject(const std::string& name) {
    return !name.empty() && MatchObjectDefinition::Definitions.ContainsKey(name);
}

// Takes the base disc type, so the plain disc and the slot fill the same fields. The highlight is
// 20 larger than the disc, 170 against 150, and starts hidden like the tick.
void BuildDisc(UiNode ui, Component_Kivo_LiveEvent_RewardDisc& disc) {
    ui.Size(kDiscSize, kDiscSize);
    disc.highlight = ui.Image("Highlight", "MoonReward_BgDouble", kDiscSize + 20).Hidden();
    ui.Image("Disc", "MoonReward_Bg", kDiscSize);
    disc.rewardIcon = GameUi::Icon(ui, "RewardIcon", kDiscSize * 0.7f);
    disc.tickImage = ui.Image("Tick", "Icon_Check", 48).Anchor(Side::TopRight).Hidden();
}

void WarnRetired() {
    Log::Error("Competition events are deprecated!");
}

} // namespace

void Component_Kivo_LiveEvent_RewardDisc::Build(PanelBuilder<Component_Kivo_LiveEvent_RewardDisc>& ui) {
    BuildDisc(ui, *ui.Panel());
    ui.OnClick(&Component_Kivo_LiveEvent_RewardDisc::OnClick);
}

// The callback receives the disc itself, so one handler can serve several discs. Without a
// callback a click does nothing. The slot registers this same method in its own Build.
void Component_Kivo_LiveEvent_RewardDisc::OnClick() {
    if (clickCallback)
        clickCallback(this);
}

void Component_Kivo_LiveEvent_RewardDisc::SetRewardIcon(const std::string& rewardId) {
    if (!rewardIcon || !IsObject(rewardId))
        return;
    // The shadows are removed only if Show gave an object back.
    if (const Ref<DrawnObject> shown = rewardIcon->Show(rewardId))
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
    ui->UnblurredImage = ui.Image("Unblurred", "MoonPip_Lit", kDiscSize * 0.5f);
    ui->BlurredNumbers = ui.Image("Blurred", "MoonPip_Dark", kDiscSize * 0.5f).Hidden();
    ui.OnClick(&Component_Kivo_LiveEvent_RewardDisc::OnClick);
}

// Puts the slot at rest before any spin: no glow, the sharp picture visible and the wheel at its
// half position, where SetWheel fills the pictures by half.
void Component_Kivo_LiveEvent_RewardDisc_Slot::OnStart() {
    FrameGlow->SetActive(false);
    SetWheel(0.5f);
    UnblurredImage->Object()->SetActive(true);
    BlurredNumbers->Object()->SetActive(false);
}

// Keeps only the fraction, so a growing value turns the wheel round and round: 3.2 leaves 0.2 and
// fills the pictures wholly, 2.75 leaves 0.75 and fills them by half. Both pictures get the same
// fill, so that swapping the blurred one for the sharp one in mid-spin does not change the
// position.
void Component_Kivo_LiveEvent_RewardDisc_Slot::SetWheel(float value) {
    // Picture coordinates wrap around; the half shown starts at the value's fraction.
    wheel = value - std::floor(value);
    for (const Ref<Image>& picture : {UnblurredImage, BlurredNumbers})
        picture->fillAmount = wheel < 0.5f ? 1.0f : 0.5f;
}

// Runs one tween from 0 to 1 and scales it to wheel turns. The random part, up to 0.1 seconds,
// lets slots of equal base time stop at slightly different moments.
void Component_Kivo_LiveEvent_RewardDisc_Slot::SpinTheWheel(int targetNumber, Action<> onSpinComplete, int slotIndex) {
    FrameGlow->SetActive(false);
    // Five full turns end on the fraction 0, five and a half on 0.5. So target number 0 stops at
    // the filled picture and any other number at the half one.
    const float target = targetNumber != 0 ? 5.5f : 5.0f;
    const Ref<Component_Kivo_LiveEvent_RewardDisc_Slot> self = this;
    Tweens::Value(Object(), 0, 1, SpinSeconds(slotIndex) + Random::Decor::Range(0.0f, 0.1f),
                  [self, target](float value) {
                      // The tween may outlive the widget, so the reference is tested before each
                      // use.
                      if (!self)
                          return;
                      self->SetWheel(target * value);
                      // The blurred picture shows for the first 0.8 of the eased value and the
                      // sharp one after it. OutBack runs past 1 and comes back to it, but does not
                      // fall below 0.8 again, so the pictures swap once.
                      self->BlurredNumbers->Object()->SetActive(value < 0.8f);
                      self->UnblurredImage->Object()->SetActive(value >= 0.8f);
                  })
        .SetEase(Ease::OutBack)
        .OnComplete([self, targetNumber, onSpinComplete] {
            // Only target number 0 lights the frame, and only once the wheel stands still.
            if (self && targetNumber == 0)
                self->FrameGlow->SetActive(true);
            // Called even if the widget is gone, so a caller that counts finished spins still gets
            // its count; the callback must not rely on the slot being there.
            if (onSpinComplete)
                onSpinComplete();
        });
}

void Component_Kivo_StickyRewards_Item::Build(PanelBuilder<Component_Kivo_StickyRewards_Item>& ui) {
    ui.Size(kDiscSize, kDiscSize);
    ui->highlight = ui.Image("Highlight", "MoonReward_BgDouble", kDiscSize).Hidden();
    ui->rewardIcon = GameUi::Icon(ui, "RewardIcon", kDiscSize * 0.7f);
}

// The icon punches on every call with true, also when the item is highlighted already.
void Component_Kivo_StickyRewards_Item::SetHighlight(bool isHighlighted) {
    highlight->SetActive(isHighlighted);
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

// Level 0 is the highest tier, Diamond, and 4 the lowest, Bronze. Levels outside that range take
// the nearest end: 7 gives Bronze and -1 gives Diamond.
std::string Component_Kivo_CompetitionWelcomeRewardItem::HeaderTerm(int level) {
    constexpr std::array kTerms{"Script/Competition_Dec_2017_Tier_Diamond", "Script/Competition_Dec_2017_Tier_Platinum",
                                "Script/Competition_Dec_2017_Tier_Gold", "Script/Competition_Dec_2017_Tier_Silver",
                                "Script/Competition_Dec_2017_Tier_Bronze"};
    return kTerms[static_cast<size_t>(std::clamp(level, 0, 4))];
}

// With an unknown reward the icon and description stay as they were, but the count is still
// written, as "X5" for 5.
void Component_Kivo_CompetitionWelcomeRewardItem::Init(const std::string& rewardId, int itemCount, bool) {
    if (IsObject(rewardId)) {
        rewardIcon->Show(rewardId);
        rewardIcon->Object()->SetActive(true);
        rewardDescription->SetText(MatchObjectDefinition::GetDefinition(rewardId)->Name());
    }
    itemCountText->SetText(Format("X{0}", itemCount));
}

void Component_Kivo_CompetitionWelcomeRewardItem::InitForEventOver(const std::string& rewardId, int itemCount, Vec3,
                                                                   int level) {
    // Clamped as in HeaderTerm, so the object names and the term speak of the same tier. The list
    // must hold five ids.
    const std::string tier = headerSpriteIds[static_cast<size_t>(std::clamp(level, 0, 4))];
    // The tier pictures of the retired competitions are not drawn any more; the header keeps its term.
    HeaderSprite->Object()->SetName("LeaderboardTierLabel" + tier);
    HeaderArrow->Object()->SetName("LeaderboardTierLabel" + tier + "Point");
    HeaderLabel->SetTerm(HeaderTerm(level));
    Init(rewardId, itemCount, false);
}

// Adds the sizes of the segments before the tier. With segments 10, 20 and 30, tier 2 gives 30,
// tier 0 gives 0, and a tier past the end gives the whole 60.
int Component_Kivo_ModalLiveEvent::GetTotalResourceUntilTier(int tier) const {
    int total = 0;
    for (int i = 0; i < tier && i < Lists::Count(_tierSegments); ++i)
        total += _tierSegments[static_cast<size_t>(i)];
    return total;
}

// The price rises along the list with the spins made, and the last price holds for all later
// spins. The list needs at least one price for the clamp to have a valid range.
int Component_Kivo_ModalLiveEvent_DoubleItems::GetNextPurchaseCost() const {
    const auto& costs = MDConsts::EVENT_DOUBLE_SPIN_COSTS;
    return costs[static_cast<size_t>(std::clamp(spinCount, 0, static_cast<int>(costs.size()) - 1))];
}

// Marks up to three of the reached tiers, each at most once: it shuffles the tier indices and
// flags the first three. With 5 levels reached, three of five are flagged; with 2, both; with 0 or
// less the vector is empty.
void Component_Kivo_ModalLiveEvent_DoubleItems::GenerateDoublingVector() {
    doublingVector.assign(static_cast<size_t>(std::max(levelReached, 0)), false);
    std::vector<int> tiers(doublingVector.size());
    std::iota(tiers.begin(), tiers.end(), 0);
    // Goes from the back and swaps each place with one at or before it. The bound i + 1 has to be
    // exclusive, since a draw of i + 1 in the first round would lie past the end.
    for (int i = Lists::Count(tiers) - 1; i > 0; --i)
        std::swap(tiers[static_cast<size_t>(i)], tiers[static_cast<size_t>(Random::Range(0, i + 1))]);
    for (int i = 0; i < std::min(kDoubledTiers, Lists::Count(tiers)); ++i)
        doublingVector[static_cast<size_t>(tiers[static_cast<size_t>(i)])] = true;
}

// Turns the flags into tier indices in rising order: false, true, true gives 1 and 2. It is empty
// until GenerateDoublingVector has flagged something.
std::vector<int> Component_Kivo_ModalLiveEvent_DoubleItems::GetCurrentObjectIndices() const {
    std::vector<int> indices;
    for (size_t i = 0; i < doublingVector.size(); ++i)
        if (doublingVector[i])
            indices.push_back(static_cast<int>(i));
    return indices;
}

void Component_Kivo_ModalLiveEvent_Upsell::InitPanel() {
    InitByDefaultFormat();
    // Set last, so the flag is true only after the default setup has returned.
    initialised = true;
}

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
