/*
 * Runs the SDK's demo of the in-app message queue: a screen of buttons that send sample messages
 * or open a demo panel, and icons that count down what is running. The queue calls
 * TryShowPackUIAuto, which finds the screen by its object name and opens the panel for the queue's
 * current pack. The panel marks the pack as shown, hidden or collected back on the queue, so both
 * sides share CurrentPackData and match by pack id. Screen and panel each redraw about once a
 * second from their own tick.
 */
#include "game/devtools/samples/InAppMessageSamples.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "game/core/time/TimerSystem.h"
#include "game/economy/gifts/CycleGiftActivity.h"
#include "game/services/promotion/Activity_CrossPromotion.h"

REGISTER_PANEL("Sample/InAppMessagePackSampleUI", Oxa::InAppMessage::Sample::InAppMessagePackSampleUI);
REGISTER_PANEL("Sample/InAppMessagePackSampleMonoStart", Oxa::InAppMessage::Sample::InAppMessagePackSampleMonoStart);

namespace Oxa::InAppMessage::Sample {

namespace {

using Kind = InAppMessagePackType;

// The label is overwritten with the literal text after the button is made, so demo captions need
// no localization term.
UiNode DemoButton(const UiNode& parent, const std::string& name, const std::string& text, UiHandler<> click) {
    const UiNode button = parent.Button(name, "", std::move(click));
    button.Get<Label>()->SetText(text);
    return button;
}

// Clamped at zero: an end 90 seconds ahead gives "90", and one already past gives "0" instead of a
// negative number.
std::string SecondsLeft(DateTimeOffset end) {
    return ToText(std::max<int64_t>(0, (end - Oxa::TimerSystem::ServerUtcNow()).TotalSeconds()));
}

// The demo's current pack, once shown, unless it is a promotion, which has an icon of its own.
Shared<InAppMessagePackData> ShownPack() {
    // Bound by reference to the queue's own pointer and read at once; the return hands out a
    // shared copy, so the caller keeps the pack alive even if the queue moves on.
    const auto& pack = InAppMessagePackSystemSample::Instance()->CurrentPackData;
    return pack && pack->HasShow() && pack->packType != Kind::CrossPromotion ? pack : Shared<InAppMessagePackData>();
}

} // namespace

// Returns whether there is a current pack, not whether a panel opened. With the demo screen
// absent, or a kind that has no panel, a pack still gives true.
bool InAppMessagePackSystemSample::TryShowPackUIAuto() {
    if (!CurrentPackData)
        return false;
    const Kind kind = CurrentPackData->packType;
    // The range test works on the enum's numeric values, so renumbering InAppMessagePackType
    // changes which kinds open the panel. Both ends, 1 and 5, are included.
    const bool shown = (static_cast<int>(kind) >= 1 && static_cast<int>(kind) <= 5) || kind == Kind::CrossPromotion ||
                       kind == Kind::CycleGift;
    if (shown) {
        if (const Ref<InAppMessagePackSampleUI> panel = InAppMessagePackSampleMonoStart::FindPanel())
            panel->Open(SamplePanelKind::Pack);
    }
    return true;
}

// --- The demo panel ---

void InAppMessagePackSampleUI::Build(PanelBuilder<InAppMessagePackSampleUI>& ui) {
    // The fields filled here are used without null tests by Open, Update and the buy handler, so a
    // widget removed from the layout must also leave those methods.
    const UiNode card = ui.Card("PackSample").Width(520).Padding(24).Gap(12);
    ui->title = card.Label("Title").FontSize(26);
    ui->timeLeft = card.Label("TimeLeft").FontSize(22);
    ui->input_Index = card.TextInput("input_Index", "", 200);
    ui->btn_Buy =
        DemoButton(card, "btn_BuyOrCollect", "Buy / Collect", &InAppMessagePackSampleUI::ClickBuyOrCollect).Object();
    DemoButton(card, "btn_Close", "Close", &InAppMessagePackSampleUI::Close);
}

// The same panel is reused for each kind, so the old pack id is cleared first; otherwise Close
// would hide a pack that this opening has nothing to do with.
void InAppMessagePackSampleUI::Open(SamplePanelKind kind) {
    panelKind = kind;
    packId.clear();
    const auto queue = InAppMessagePackSystemSample::Instance();
    if (kind == SamplePanelKind::Pack && queue->CurrentPackData) {
        packId = queue->CurrentPackData->id;
        // Marking the pack as shown is what lets ShownPack return it, and so what lets its icon
        // appear on the screen.
        queue->SetPackShow(packId);
    }
    // Indexed by SamplePanelKind, so the order must follow the enum: CrossPromotion is 1 and reads
    // "cross promotion". The names stand in when there is no pack id.
    const char* names[] = {"pack", "cross promotion", "cycle gift"};
    title->SetText(packId.empty() ? names[static_cast<int>(kind)] : packId);
    // A full second is preloaded, so the first Update writes the time left at once instead of
    // leaving the previous opening's text for a second.
    m_tick = 1;
    Object()->SetActive(true);
}

// packId is set only for an opening that found a pack, so closing a promotion or cycle gift panel
// leaves the queue alone.
void InAppMessagePackSampleUI::Close() {
    if (!packId.empty())
        InAppMessagePackSystemSample::Instance()->SetPackHide(packId);
    Object()->SetActive(false);
}

void InAppMessagePackSampleUI::ClickBuyOrCollect() {
    const auto queue = InAppMessagePackSystemSample::Instance();
    const auto& pack = queue->CurrentPackData;
    const Kind kind = pack ? pack->packType : Kind::None;
    // The pack's own kind counts as well as the panel's: a cycle gift that arrived as a message
    // opens as Pack, yet must claim a card and not be collected like a plain pack.
    if (panelKind == SamplePanelKind::CycleGift || kind == Kind::CycleGift) {
        // Text that isn't a number gives no index and the click does nothing. CanBuy is asked
        // before ClaimReward, so a card that can't be bought is left alone too.
        const std::optional<int> index = Parse::Int(input_Index->GetText());
        const auto gift = Activity_CycleGift::Instance();
        if (index && gift->CanBuy(*index))
            gift->ClaimReward(*index);
    } else if (panelKind == SamplePanelKind::CrossPromotion || kind == Kind::CrossPromotion) {
        Activity_CrossPromotion::Instance()->TryClaimRewards();
    } else if (pack) {
        // A plain pack is reported to the queue as collected, and then the panel closes, since
        // nothing is left to collect.
        queue->SetPackCollect(pack->id, 1.0f, true);
        Close();
    }
}

DateTimeOffset InAppMessagePackSampleUI::EndDate() const {
    switch (panelKind) {
    case SamplePanelKind::CrossPromotion: return Activity_CrossPromotion::Instance()->EndDate;
    case SamplePanelKind::CycleGift: return Activity_CycleGift::Instance()->GetCurrentInfo().endDate;
    default: {
        const auto& pack = InAppMessagePackSystemSample::Instance()->CurrentPackData;
        // Once the queue has moved to another pack, or has none, the ids differ and the earliest
        // date is returned. Update reads that as expired and closes the panel.
        return pack && pack->id == packId ? pack->ShowEndDate : DateTimeOffset::MinValue();
    }
    }
}

void InAppMessagePackSampleUI::Update() {
    m_tick += Time::Delta();
    if (m_tick < 1)
        return;
    m_tick = 0;
    const DateTimeOffset end = EndDate();
    // An end equal to the current server time already counts as over, so "0 s" appears only for
    // the last fraction of a second.
    if (end <= Oxa::TimerSystem::ServerUtcNow()) {
        Close();
        return;
    }
    timeLeft->SetText(SecondsLeft(end) + " s");
}

// --- The demo screen ---

const std::array<std::string, 4>& InAppMessagePackSampleMonoStart::DemoMessages() {
    // Raw string pairs, joined by the compiler into one JSON text per message. The buttons pick
    // them by index 0 to 3, so the array's size and the loop in Build must change together.
    static const std::array<std::string, 4> messages = {
        R"({"id":"demo_free","catalog":"demo","title":"Free pack","body":"Two rewards for an hour.",)"
        R"("action":"demo://inappmessage?type=free&lt=3600&rewards=gems:50,Energy_1:2"})",
        R"({"id":"demo_event","catalog":"demo","title":"Event","body":"The same pack on the event host.",)"
        R"("action":"demo://event?type=free&lt=3600&rewards=gems:50,Energy_1:2"})",
        R"({"id":"demo_promotion","catalog":"demo","title":"Another app","body":"Try our other game.",)"
        R"("action":"demo://crosspromotion?package=com.example.othergame"})",
        R"({"id":"demo_cycle","catalog":"demo","title":"Cycle gift","body":"Cards in a row.",)"
        R"("action":"demo://cyclegift?config_key=activity_cycle_gift"})",
    };
    return messages;
}

void InAppMessagePackSampleMonoStart::Build(PanelBuilder<InAppMessagePackSampleMonoStart>& ui) {
    const UiNode column = ui.FitContent().Gap(10);
    const UiNode buttons = column.Grid("Buttons", 3).Gap(8);
    // The click handlers hold this reference instead of the builder, which serves only during
    // Build, and test it before use.
    const Ref<InAppMessagePackSampleMonoStart> self = ui.Panel();
    const std::pair<const char*, SamplePanelKind> opens[] = {{"Open pack", SamplePanelKind::Pack},
                                                             {"Promotion", SamplePanelKind::CrossPromotion},
                                                             {"Cycle gift", SamplePanelKind::CycleGift}};
    for (int open = 0; open < 3; ++open) {
        // Copied out of the local array so that the lambda captures a value; the array itself is
        // gone when the button is clicked.
        const SamplePanelKind kind = opens[open].second;
        DemoButton(buttons, "btn_Open" + ToText(open + 1), opens[open].first, [self, kind] {
            if (self)
                self->panel->Open(kind);
        });
    }
    for (int message = 0; message < 4; ++message)
        DemoButton(buttons, "btn_Send" + ToText(message + 1), "Send " + ToText(message + 1),
                   [message] { InAppMessageQueue::Debug_SendInAppMessage(DemoMessages()[message]); });
    DemoButton(buttons, "btn_Clean", "Clean", [] { InAppMessagePackSystemSample::Instance()->CleanCurrentPack(); });
    DemoButton(buttons, "btn_None", "-", [] {});
    const UiNode icons = column.Row("Icons").Gap(16);
    for (int icon = 0; icon < 3; ++icon)
        ui->icons[icon] = icons.Label("Icon" + ToText(icon)).FontSize(22);
    ui->panel = AddPart<InAppMessagePackSampleUI>(column, "Panel");
}

void InAppMessagePackSampleMonoStart::OnStart() {
    // Hidden before the queue starts: a pack that the queue shows during InitSystem would
    // otherwise have its panel hidden again.
    panel->Object()->SetActive(false);
    InAppMessagePackSystemSample::Instance()->InitSystem();
}

// Each step may fail, with no such object or no such component on it, and then the result is null,
// which TryShowPackUIAuto takes as nothing to open.
Ref<InAppMessagePackSampleUI> InAppMessagePackSampleMonoStart::FindPanel() {
    const Ref<SceneObject> scripts = Scenes::Find(kObjectName);
    const Ref<InAppMessagePackSampleMonoStart> start =
        scripts ? scripts->GetComponent<InAppMessagePackSampleMonoStart>() : Ref<InAppMessagePackSampleMonoStart>();
    return start ? start->panel : Ref<InAppMessagePackSampleUI>();
}

void InAppMessagePackSampleMonoStart::Update() {
    m_tick += Time::Delta();
    if (m_tick < 1)
        return;
    // Reset to zero, so the part beyond a second is dropped: a tick reached at 1.02 s starts again
    // from 0. The texts don't drift, because they are computed from the server clock.
    m_tick = 0;
    const auto show = [](const Ref<Label>& label, bool shown, const std::string& name, DateTimeOffset end) {
        label->Object()->SetActive(shown);
        if (shown)
            label->SetText(name + " " + SecondsLeft(end));
    };
    const Shared<InAppMessagePackData> pack = ShownPack();
    // A pack without a lifetime has no end to count down to, so it gets no icon. The end date is
    // evaluated even when the icon is hidden, hence the test for a null pack.
    show(icons[0], pack && pack->lifeTime > 0, "pack", pack ? pack->ShowEndDate : DateTimeOffset::MinValue());
    show(icons[1], Activity_CrossPromotion::HasPromotion(), "promotion", Activity_CrossPromotion::Instance()->EndDate);
    show(icons[2], Activity_CycleGift::Instance()->HasCycleGift(), "cycle gift",
         Activity_CycleGift::Instance()->GetCurrentInfo().endDate);
}

} // namespace Oxa::InAppMessage::Sample
