/*
 * Shows a ticket-driven prize draw: the main panel, the list of possible rewards, the ticket shop
 * and the card animation. The panels share MysteryBoxManager, which holds the tickets, the daily
 * count, the ad state and the last drawn rewards. A draw goes from Draw through PlayDice into
 * TempSaveReward, and the animation panel then reads the rewards back from the manager, so they
 * must be saved before it opens. The shop gets its packs from the definition it is opened with,
 * asks Billing for prices and returns to the main panel after a purchase. In the animation,
 * isShowAnim and isShowCard decide what a tap does.
 */
#include "game/economy/gifts/panels/UIPanel_MysteryBox.h"

#include "game/core/time/DateTimeExtensions.h"
#include "game/core/time/TimerSystem.h"
#include "game/core/time/ZoDate.h"
#include "game/economy/catalog/PremiumCurrencyPackDefinition.h"
#include "game/economy/offers/OfferTime.h"
#include "game/economy/offers/panels/UI_PushPack_CardItem.h"
#include "game/economy/purchase/Billing.h"
#include "game/economy/rewards/RewardItem.h"
#include "game/services/ads/AdManager.h"
#include "game/ui/dialogs/CommonPopupRecords.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/GameUi.h"

// These keys are the constants that OpenUIPanel and TryGetUI are called with below, so a panel is
// registered and looked up under the same name.
REGISTER_PANEL(MysteryBoxManager::PanelKey, UIPanel_MysteryBox);
REGISTER_PANEL(MysteryBoxManager::PoolKey, UIPanel_MysteryBoxPool);
REGISTER_PANEL(MysteryBoxManager::ShopKey, UIPanel_MysteryBoxTicketShop);
REGISTER_PANEL(MysteryBoxManager::DrawAnimKey, UIPanel_MysteryBox_DrawAnim);
REGISTER_PANEL(MysteryBoxManager::DrawCardKey, UI_MysteryBox_DrawCard);
REGISTER_PANEL("Kivo/MysteryBox/UI_MysteryBoxPoolItem", UI_MysteryBoxPoolItem);

namespace {

// Indexed by rarity, 0 to 4; the pool item builds one frame for each entry.
constexpr const char* kLuckyFramePictures[5] = {"MysteryBox_Frame_0", "MysteryBox_Frame_1", "MysteryBox_Frame_2",
                                                "MysteryBox_Frame_3", "MysteryBox_Frame_4"};
// With ten cards the deal lasts 0.5 + 9 * 0.1 = 1.4 seconds, and the flips start over 9 * 0.2 =
// 1.8 seconds.
constexpr float kDealSeconds = 0.5f;
constexpr float kDealStagger = 0.1f;
constexpr float kFlipGap = 0.2f;
constexpr float kAfterFlips = 2;

Ref<MysteryBoxManager> LuckyBox() {
    return MysteryBoxManager::Instance();
}

// "n/need", with the held count in red while it is short.
std::string LuckyTicketText(int held, int need) {
    // Holding 3 of 10 gives "[FF0000]3[FFFF65]/10", where the second code ends the red before the
    // slash. Holding 12 gives plain "12/10".
    if (held < need)
        return Format("{0}{1}{2}/{3}", "[FF0000]", held, "[FFFF65]", need);
    return Format("{0}/{1}", held, need);
}

} // namespace

void UIPanel_MysteryBox::Build(PanelBuilder<UIPanel_MysteryBox>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.Dialog("UI/MysteryBox/MysteryBox", &PopupUIBase::ClickCloseBtnEvent, 1040).Gap(14);
    const UiNode head = body.Row("Head").Gap(18);
    const UiNode tickets = head.Pill("Tickets").Gap(8);
    tickets.Image("Icon", "MysteryBoxTicket", 56);
    ui->ticketLabel = tickets.Number("Count").FontSize(34);
    ui->countdownLabel = head.Countdown("TimeLeft");
    head.IconButton("Detail", "Icon_Info", &UIPanel_MysteryBox::ClickDetail, 64);
    const UiNode stage = body.Row("Stage").Gap(24);
    stage.Image("Card", "MysteryBox_CardBack", 240);
    const UiNode words = stage.Column("Words").Gap(10);
    words.Text("UI/MysteryBox/ViewPool", "PoolHint").FontSize(28).MaxSize(520, 110);
    ui->dayLimitLabel = words.Small("", "DayLimit");
    words.Button("Shop", "Misc/Shop", &UIPanel_MysteryBox::ClickShop, ButtonStyle::Blue);
    const UiNode actions = body.Row("Actions").Gap(20).Align(Side::Top);
    const UiNode one = actions.Column("One").Gap(6);
    one.Button("DrawOne", "UI/MysteryBox/Buy1", &UIPanel_MysteryBox::OnClick_DrawOneBtn);
    ui->drawOneLabel = one.Number("Tickets").FontSize(28);
    const UiNode ten = actions.Column("Ten").Gap(6);
    ten.Button("DrawTen", "UI/MysteryBox/Buy10", &UIPanel_MysteryBox::OnClick_DrawTenBtn, ButtonStyle::Orange);
    ui->drawTenLabel = ten.Number("Tickets").FontSize(28);
    const UiNode ad = actions.Column("AdContainer").Gap(6);
    ad.Button("WatchAd", "UI/MysteryBox/FreeDraw", &UIPanel_MysteryBox::OnClick_WatchAD, ButtonStyle::Blue);
    ad.Image("AdIcon", "Icon_Ad", 40);
    ui->adContainer = ad;
}

// Brings every changing part up to date on each showing. The ad button is offered only while
// HasWatchADThisTime is false.
void UIPanel_MysteryBox::OnShowBegin() {
    const auto box = LuckyBox();
    countdownLabel->SetText(box->GetCountDownTime());
    RefreshTickets();
    box->CheckSaveAndSend();
    adContainer->SetActive(!box->HasWatchADThisTime());
    RefreshDrawLimits();
}

// The count is read once, so the balance and both prices agree. Draw calls this again after a
// successful draw.
void UIPanel_MysteryBox::RefreshTickets() {
    const int held = LuckyBox()->GetTicketAmount();
    ticketLabel->SetText(ToText(held));
    drawOneLabel->SetText(LuckyTicketText(held, 1));
    drawTenLabel->SetText(LuckyTicketText(held, 10));
}

// Does more than write the label: if the last draw wasn't today, it sets the manager's count back
// to 0 first, so yesterday's draws aren't shown against today's limit.
void UIPanel_MysteryBox::RefreshDrawLimits() {
    const auto box = LuckyBox();
    if (!DateTimeExtensions::IsToday(box->GetLastDrawTime()))
        box->SetDrawTimes(0);
    dayLimitLabel->SetText(Concat(ScriptLocalization::Get("UI/MysteryBox/DayDraw"), " ", box->GetDrawTimes(), " / ",
                                  MysteryBoxManager::kDailyDrawLimit));
}

// Both outcomes of a draw start here. PlayDice fills rewards and returns true, or returns false,
// and then nothing is saved and no animation opens.
void UIPanel_MysteryBox::Draw(int times) {
    if (IsClosing())
        return;
    const auto box = LuckyBox();
    std::vector<Shared<RewardItem>> rewards;
    if (!box->PlayDice(times, rewards)) {
        // The popup's button leads to the ticket shop. Its callback fetches the manager again and
        // captures nothing, so it doesn't depend on this panel.
        UIManager::Instance()->ShowUI(MakeShared<UIPanelData_CommonPopupSmall>(
            ScriptLocalization::Get("UI/MysteryBox/NoTicket"), ScriptLocalization::Get("UI/MysteryBox/NoTicketDesc"),
            UIBtnType::Green, ScriptLocalization::Get("Goals/Title/Buy"),
            [] { MysteryBoxManager::Instance()->OpenPackPanel(); }, Action<>(), UIShowLayer::PopupFront));
        return;
    }
    // Must come before the animation panel opens, since CreateCard takes its cards from this saved
    // list.
    box->TempSaveReward(rewards);
    box->OpenDrawAnimPanel();
    RefreshTickets();
    RefreshDrawLimits();
}

// Trades an ad for one free draw. The test at the top covers a click that arrives after the ad has
// already been used.
void UIPanel_MysteryBox::OnClick_WatchAD() {
    if (LuckyBox()->HasWatchADThisTime())
        return;
    const Ref<UIPanel_MysteryBox> self = this;
    AdManager::PlayAd(ADTag::Default, [self] {
        const auto box = LuckyBox();
        // The free draw and the ad's time are recorded in the manager before self is tested, so
        // both are kept if the panel was closed during the ad. The state must also be set before
        // the draw below starts.
        box->SetFreeDrawState(true);
        box->SetWatchADTime(TimerSystem::ServerUtcNow().UtcDateTime());
        if (!self)
            return;
        self->OnClick_DrawOneBtn();
        self->adContainer->SetActive(false);
    });
}

void UIPanel_MysteryBox::ClickDetail() {
    UIManager::Instance()->OpenUIPanel(MysteryBoxManager::PoolKey, UIShowLayer::Popup);
}

void UIPanel_MysteryBox::ClickShop() {
    LuckyBox()->OpenPackPanel();
}

void UI_MysteryBoxPoolItem::Build(PanelBuilder<UI_MysteryBoxPoolItem>& ui) {
    const UiNode slot = ui.Size(190, 230).Box("Slot", 190, 230);
    // All five frames lie in the same place and start hidden; SetInfo lights the one that fits.
    for (int rarity = 0; rarity < 5; ++rarity)
        ui->frames[rarity] =
            slot.Image(Concat("Frame", rarity), kLuckyFramePictures[rarity], 190).Size(190, 230).Hidden();
    ui->icon = GameUi::Icon(slot, "Icon", 120).At(0, 16);
    ui->countLabel = slot.Number("Count").FontSize(28).Anchor(Side::BottomRight, 14, 46);
    ui->probabilityLabel = slot.Number("Chance").FontSize(26).Anchor(Side::Bottom, 0, 10);
}

// Can be called again for another entry: the icon is rebuilt only if the prefab differs, and each
// frame is switched on or off. A rarity outside 0 to 4 would leave the slot without a frame.
void UI_MysteryBoxPoolItem::SetInfo(const MysteryBoxManager::RewardData& entry) {
    const auto reward = entry.GetReward();
    const std::string shown = UIGlobal::GetGiftRewardShowPrefabName(reward->PrefabName());
    if (icon->PrefabNameOfDrawnObject() != shown)
        icon->Show(shown);
    for (int rarity = 0; rarity < 5; ++rarity)
        frames[rarity]->SetActive(rarity == entry.rarity);
    // The probability is a fraction, so 0.0125 is shown as "1.25%".
    probabilityLabel->SetText(Format("{0:F2}%", MysteryBoxManager::Instance()->GetDrawProbability(entry) * 100));
    countLabel->SetText(Concat("x", reward->Num()));
}

// Builds the full grid of kRows by kPerRow slots in advance. The slots go into one flat list, row
// after row, so slot i shows pool entry i.
void UIPanel_MysteryBoxPool::Build(PanelBuilder<UIPanel_MysteryBoxPool>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.Dialog("UI/MysteryBox/RewardPool", &PopupUIBase::ClickCloseBtnEvent, 1000).Gap(12);
    ui->description = body.Text("", "Description").FontSize(26).MaxSize(900, 90);
    const UiNode grid = body.ScrollColumn("Rows", 520).Gap(12);
    for (int row = 0; row < kRows; ++row) {
        const UiNode line = grid.Row(Concat("Row", row)).Gap(14);
        ui->rows.push_back(line.Object());
        for (int i = 0; i < kPerRow; ++i)
            ui->slots.push_back(AddPart<UI_MysteryBoxPoolItem>(line, Concat("Item", i)));
    }
}

void UIPanel_MysteryBoxPool::OnShowBegin() {
    description->SetText(ScriptLocalization::Get("UI/MysteryBox/DrawTip"));
    const auto& pool = LuckyBox()->GetPoolsList();
    for (size_t row = 0; row < rows.size(); ++row)
        rows[row]->SetActive(row * kPerRow < pool.size());
    for (size_t i = 0; i < slots.size(); ++i) {
        slots[i]->Object()->SetActive(i < pool.size());
        if (i < pool.size())
            slots[i]->SetInfo(pool[i]);
    }
}

void UIPanel_MysteryBoxTicketShop::Build(PanelBuilder<UIPanel_MysteryBoxTicketShop>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    const UiNode body = ui.TitledDialog(&PopupUIBase::ClickCloseBtnEvent, 1500).Gap(12);
    ui->countdownLabel = body.Countdown("TimeLeft");
    const UiNode row = body.ScrollRow("Packs", 540).Gap(14);
    for (int i = 0; i < kCards; ++i)
        ui->cards.push_back(AddPart<UI_PushPack_CardItem>(row, Concat("Pack", i + 1)));
}

// The two lists run in parallel: pack i describes the terms of definition i. A definition of
// another type leaves both as they were, and with no definitions SetPackItem does nothing.
void UIPanel_MysteryBoxTicketShop::InitFromDefinition(const Shared<ModalDialogDefinition>& definition) {
    if (const auto record = definition.As<UIPanelData_MysteryBoxTicketShop>()) {
        m_packs = record->ticketPacks;
        m_definitions = record->definitions;
    }
}

void UIPanel_MysteryBoxTicketShop::OnShowBegin() {
    // Without a configuration there is nothing to sell, so the shop closes before it touches cards
    // or clock.
    if (!LuckyBox()->HasConfig()) {
        UIManager::Instance()->HideUI(this);
        return;
    }
    if (const Ref<Label> title = UiNode(Object()).Find("Title"))
        title->SetText(ScriptLocalization::Get("Misc/Shop"));
    SetPackItem();
    m_end = LuckyBox()->EndTime();
    // An end already past leaves the count off and the label empty, and Update then returns at
    // once.
    m_counting = m_end > DateTime::UtcNow();
    // Lets the first Update write the time instead of leaving the label unset for a second.
    m_tick = 1;
    if (!m_counting)
        countdownLabel->SetText("");
}

// Fills card i from definition i and pack i, and queues the price requests. A card lacking either
// one is hidden.
void UIPanel_MysteryBoxTicketShop::SetPackItem() {
    if (m_definitions.empty())
        return;
    // One entry per card, blank for a start, so an index found here by MarketPaymentCB is also the
    // card's index.
    m_payIds.assign(cards.size(), "");
    for (size_t i = 0; i < cards.size(); ++i) {
        const Shared<PremiumCurrencyPackDefinition> product = i < m_definitions.size() ? m_definitions[i] : nullptr;
        cards[i]->Object()->SetActive(static_cast<bool>(product) && i < m_packs.size());
        if (!product || i >= m_packs.size())
            continue;
        const MysteryBoxManager::MysteryBoxTicketData& pack = m_packs[i];
        // The ticket count is the amount of the first bundle item, or 0 for a pack without items.
        const int tickets = product->BundleItems.empty() ? 0 : product->BundleItems.front().Amount;
        m_payIds[i] = ToText(product->PayID);
        // Save ids count from 1, so card 0 uses the prefix followed by 1. The click passes the
        // index from 0, which Buy uses on m_definitions.
        cards[i]->SetCardItem(Concat(MysteryBoxManager::PackSaveIdPrefix, i + 1), tickets, product->NumberOfGems,
                              pack.limitTime, Bind(this, [this, i] { Buy(static_cast<int>(i)); }));
        cards[i]->titleLabel->SetText(Format(ScriptLocalization::Get("UI/MysteryBox/Tickets"), tickets));
        cards[i]->icons[0]->Show(MysteryBoxManager::TicketName);
        // The card shows the places of what the pack holds, without empty boxes for the rest.
        const bool gems = product->NumberOfGems > 0;
        // The icon's parent is the box around it; hiding only the icon would leave the empty box
        // on the card.
        cards[i]->icons[1]->Object()->Parent()->SetActive(gems);
        if (gems)
            cards[i]->icons[1]->Show("Premium_Currency_Root");
        for (size_t slot = 2; slot < cards[i]->icons.size(); ++slot) {
            cards[i]->icons[slot]->Object()->Parent()->SetActive(false);
            cards[i]->countLabels[slot]->SetText("");
        }
        // A PayID of 0 has no store price to ask for and is left out of the search.
        if (product->PayID != 0)
            Billing::AddToPriceInfoWaitSearchList(product->PayID,
                                                  Bind(this, &UIPanel_MysteryBoxTicketShop::MarketPaymentCB), false);
    }
    // One search after the loop covers all the ids queued in it; the answers arrive later through
    // MarketPaymentCB.
    Billing::SearchPriceInfoWaitListAsync();
}

// Receives one price answer and finds its card by pay id; an id that matches no card is ignored.
void UIPanel_MysteryBoxTicketShop::MarketPaymentCB(const BillingPriceInfo& info) {
    for (size_t i = 0; i < m_payIds.size(); ++i) {
        if (m_payIds[i] != info.VantelID())
            continue;
        cards[i]->SetCardCost(info.Price);
        // The definition is shared, so Buy later hands Billing the same object with this cost in
        // it.
        if (i < m_definitions.size())
            m_definitions[i]->Cost = info.UsdCost;
        return;
    }
}

// Runs from a purchase callback that holds no panel, so it looks the shop up by key. If the shop
// is no longer open, the main panel isn't opened either, and a late delivery doesn't interrupt the
// player.
void UIPanel_MysteryBoxTicketShop::BackToTheDraw() {
    Ref<PopupUIBase> shop;
    if (UIManager::Instance()->TryGetUI(MysteryBoxManager::ShopKey, shop) && shop) {
        UIManager::Instance()->HideUI(shop);
        UIManager::Instance()->OpenUIPanel(MysteryBoxManager::PanelKey, UIShowLayer::Normal);
    }
}

void UIPanel_MysteryBoxTicketShop::Buy(int index) {
    if (index >= static_cast<int>(m_definitions.size()) || IsClosing())
        return;
    const auto product = m_definitions[index];
    // Free packs bypass Billing. A refused claim leaves the shop open.
    if (MysteryBoxManager::IsFreePack(*product)) {
        if (LuckyBox()->ClaimFreePack(*product))
            BackToTheDraw();
        return;
    }
    // The order's delivery counts the pack, also one delivered at a later start.
    Billing::TryMakePurchase(product, [](const Shared<BillingDataBase>&) { BackToTheDraw(); });
}

// Works once a second on the clock set by OnShowBegin. If LeftOrHide returns no time, the label
// isn't written.
void UIPanel_MysteryBoxTicketShop::Update() {
    if (!m_counting || IsClosing())
        return;
    m_tick += Time::Delta();
    if (m_tick < 1)
        return;
    m_tick = 0;
    if (const auto left = OfferTime::LeftOrHide(this, m_end, ZoDate::UtcNow(), m_counting))
        countdownLabel->SetText(UIGlobal::GetFormatTime_BySecond_TwoUnit(*left));
}

// Starts face down: the back is visible, while the face and both glows wait hidden.
void UI_MysteryBox_DrawCard::Build(PanelBuilder<UI_MysteryBox_DrawCard>& ui) {
    const UiNode card = ui.Size(200, 300).Box("Card", 200, 300);
    ui->glow = card.Image("Glow", "MysteryBox_Glow", 300).Hidden();
    ui->specialGlow = card.Image("SpecialGlow", "MysteryBox_GlowGold", 330).Hidden();
    ui->face = card.Image("Face", "MysteryBox_CardFace", 200).Size(200, 300).Hidden();
    ui->back = card.Image("Back", "MysteryBox_CardBack", 200).Size(200, 300);
    ui->icon = GameUi::Icon(card, "Icon", 140);
    ui->countLabel = card.Number("Count").FontSize(32).Anchor(Side::Bottom, 0, 24);
}

// Cards are reused, so this undoes the last flip: StartAnime leaves the back hidden and squeezed
// to no width, and both must be restored. The special glow is lit here already, so a special
// reward is hinted at before the card is turned.
void UI_MysteryBox_DrawCard::SetInfo(const Shared<RewardItem>& shown) {
    reward = shown;
    back->SetActive(true);
    back->SetLocalScale({1, 1, 1});
    face->SetActive(false);
    glow->SetActive(false);
    icon->Object()->SetActive(false);
    countLabel->SetText("");
    specialGlow->SetActive(reward && MysteryBoxManager::Instance()->IsSpReward(reward->PrefabName()));
}

void UI_MysteryBox_DrawCard::StartAnime() {
    // The flip: the back narrows to nothing, the face widens from nothing.
    const float half = kFlipSeconds / 2;
    Tweens::ScaleTo(back, Vec3{0, 1, 1}, half).OnComplete(Bind(this, [this, half] {
        back->SetActive(false);
        face->SetActive(true);
        // Set to no width before widening, so the face doesn't flash at full size.
        face->SetLocalScale({0, 1, 1});
        Tweens::ScaleTo(face, Vec3{1, 1, 1}, half).OnComplete(Bind(this, &UI_MysteryBox_DrawCard::SecondAnime));
    }));
}

void UI_MysteryBox_DrawCard::SecondAnime() {
    glow->SetActive(true);
    // A card without a reward still turns over and glows, but stays blank.
    if (!reward)
        return;
    icon->Object()->SetActive(true);
    icon->Show(UIGlobal::GetGiftRewardShowPrefabName(reward->PrefabName()));
    countLabel->SetText(reward->GetNumText());
    // The icon grows from nothing in one second, which fits within the kAfterFlips wait of
    // FlipAll.
    icon->Object()->SetLocalScale({0, 0, 1});
    Tweens::ScaleTo(icon->Object(), 1.f, 1);
}

void UIPanel_MysteryBox_DrawAnim::Build(PanelBuilder<UIPanel_MysteryBox_DrawAnim>& ui) {
    ui->SetCycleType(UICycleType::Destory);
    ui.Mask(&UIPanel_MysteryBox_DrawAnim::MainAction);
    const UiNode stage = ui.Box("Container", 1400, 800);
    ui->header = stage.Number("Header").FontSize(52).At(0, 300).Hidden();
    ui->tip = stage.Number("Tip").FontSize(30).At(0, -340).Hidden();
    // The cards are made once and hidden; CreateCard takes as many as the draw needs.
    for (int i = 0; i < kCards; ++i) {
        const auto card = AddPart<UI_MysteryBox_DrawCard>(stage, Concat("Card", i));
        card->Object()->SetActive(false);
        ui->placedCards.push_back(card);
    }
}

// A full deal is laid out in rows of five, from right to left. Index 0 goes to (500, 150), index 4
// to (-500, 150) and index 7 to 500 - 2 * 250 = 0 in the lower row, at (0, -150). Any other count,
// such as a single draw, goes to the centre.
Vec2 UIPanel_MysteryBox_DrawAnim::TargetOf(int index, int count) {
    if (count != kCards)
        return {};
    return {500.0f - static_cast<float>(index % 5) * 250.0f, index < 5 ? 150.0f : -150.0f};
}

// The deal starts only when the panel has finished appearing. Both texts are hidden until the
// cards lie in place.
void UIPanel_MysteryBox_DrawAnim::OnShowEnd() {
    isShowCard = false;
    header->Object()->SetActive(false);
    tip->Object()->SetActive(false);
    CreateCard();
}

void UIPanel_MysteryBox_DrawAnim::CreateCard() {
    // Blocks taps until the delayed call below clears it.
    isShowAnim = true;
    const auto rewards = MysteryBoxManager::Instance()->GetTempSaveReward();
    cardsInUse.clear();
    // There are only kCards prepared cards, so a longer list is cut to that number.
    const int count = std::min(static_cast<int>(rewards.size()), kCards);
    for (int i = 0; i < count; ++i) {
        const auto card = placedCards[i];
        card->Object()->SetActive(true);
        card->Object()->SetLocalPosition({0, 0, 0});
        card->SetInfo(rewards[i]);
        cardsInUse.push_back(card);
        const Vec2 target = TargetOf(i, count);
        Tweens::MoveToXY(card->Object(), target, kDealSeconds).SetDelay(static_cast<float>(i) * kDealStagger);
    }
    // The moment the last card lands: its delay plus its travel. The max keeps an empty list from
    // making the delay negative.
    const float dealt = kDealSeconds + static_cast<float>(std::max(count - 1, 0)) * kDealStagger;
    Tweens::DelayedCall(dealt,
                        Bind(this,
                             [this] {
                                 header->SetText(ScriptLocalization::Get("UI/MysteryBox/DrawSuccess"));
                                 tip->SetText(ScriptLocalization::Get("UI/MysteryBox/ClickToView"));
                                 header->Object()->SetActive(true);
                                 tip->Object()->SetActive(true);
                                 isShowAnim = false;
                             }),
                        Object());
}

// Called by a tap anywhere on the mask. Taps are ignored during an animation; otherwise the first
// one turns the cards and the next closes the panel.
void UIPanel_MysteryBox_DrawAnim::MainAction() {
    if (isShowAnim)
        return;
    if (isShowCard) {
        ClickCloseBtnEvent();
        return;
    }
    isShowCard = true;
    StartRoutine(FlipAll());
}

Routine UIPanel_MysteryBox_DrawAnim::FlipAll() {
    isShowAnim = true;
    // A copy, because OnDisable clears cardsInUse and the routine pauses between cards.
    std::vector<Ref<UI_MysteryBox_DrawCard>> order = cardsInUse;
    // Sorts by place on screen, upper row first and left to right. As the deal runs from right to
    // left, ten cards turn in the order 4, 3, 2, 1, 0, 9, 8, 7, 6, 5.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        const Vec3 pa = a->Object()->LocalPosition();
        const Vec3 pb = b->Object()->LocalPosition();
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i])
            order[i]->StartAnime();
        // No gap after the last card, whose time is covered by the longer wait below.
        if (i + 1 < order.size())
            co_await Seconds(kFlipGap);
    }
    // Holds back the closing tap until the last card has turned and its icon has grown.
    co_await Seconds(UI_MysteryBox_DrawCard::kFlipSeconds + kAfterFlips);
    isShowAnim = false;
    tip->Object()->SetActive(false);
}

// Closes only after the cards have been turned and the animation is over, so the rewards can't be
// skipped by closing early.
void UIPanel_MysteryBox_DrawAnim::ClickCloseBtnEvent() {
    if (isShowAnim || !isShowCard)
        return;
    // Cleared before the base call, so that a further tap fails the test above instead of closing
    // twice.
    isShowCard = false;
    PopupUIBase::ClickCloseBtnEvent();
}

// Returns the used cards to their hidden state, so a next draw of one card doesn't show the rest
// of an earlier ten.
void UIPanel_MysteryBox_DrawAnim::OnDisable() {
    for (const auto& card : cardsInUse)
        if (card)
            card->Object()->SetActive(false);
    cardsInUse.clear();
    isShowCard = false;
}
