/*
 * Builds small node trees for the game's panels and hands back the node or component that the
 * caller goes on to fill. Bigger pieces are put together from smaller ones, as RewardSlot and
 * IconWithRays both contain an Icon. The rest works on widgets that exist already, to measure what
 * shows of them or to set their price and colour.
 */
#include "game/ui/widgets/GameUi.h"

#include "game/core/data/CurrencyWallet.h"
#include "game/core/play/PlayState.h"
#include "game/ui/rewards/RewardWidgets.h"
#include "game/ui/widgets/Component_Kivo_DrawnObjectIcon.h"
#include "game/ui/widgets/ToggleButton.h"

namespace GameUi {

Rect ShownOnScreen(const Ref<Widget>& widget) {
    Rect shown = widget->ScreenRect();
    // The walk starts at the parent, so a panel on the widget itself does not cut it. Each
    // clipping panel narrows the result further: a widget from 100 to 300 in a list that shows 0
    // to 200 leaves 100 to 200.
    for (Ref<SceneObject> above = widget->Object()->Parent(); above; above = above->Parent())
        if (const Ref<WidgetPanel> panel = above->GetComponent<WidgetPanel>(); panel && panel->clips)
            shown = shown.Intersection(panel->ScreenRect());
    return shown;
}

UiNode Icon(const UiNode& parent, const std::string& name, float size) {
    const UiNode box = parent.Box(name, size, size);
    // Without this widget the icon's ResetRenderQueue does nothing.
    box.Add<Component_Kivo_DrawnObjectIcon>()->m_drawInFrontOf = box;
    return box;
}

UiNode Rays(const UiNode& parent, float size) {
    const UiNode rays = parent.Image("Rays", "Rays", size).Tint(Theme::kGold.WithAlpha(0.75f));
    const auto spin = rays.Add<WidgetTweener>();
    spin->property = WidgetTweener::Property::Rotation;
    // A whole turn ends at the angle where it began, so the loop shows no jump.
    spin->to = {-360, 0};
    spin->duration = 24;
    spin->loop = LoopType::Loop;
    return rays;
}

UiNode IconAmount(const UiNode& parent, const std::string& name, const std::string& iconName, Picture icon,
                  float iconSize) {
    const UiNode pill = parent.Pill(name);
    pill.Image(iconName, std::move(icon), iconSize);
    return pill.Number("Amount");
}

UiNode IconWithRays(const UiNode& parent, const std::string& name, float size) {
    const UiNode stage = parent.Box(name + "Stage", size, size);
    // The rays reach beyond the stage and the icon stays within it: a size of 240 gives rays of
    // 324 and an icon of 204.
    Rays(stage, size * 1.35f);
    return Icon(stage, name, size * 0.85f);
}

Ref<UI_GiftReward_Item> RewardSlot(const UiNode& parent, const std::string& name, float size) {
    const UiNode slot = parent.Slot(name, size);
    const auto item = slot.Add<UI_GiftReward_Item>();
    // The parts scale with the slot: at 150 the icon is 111, the pieces picture 90 and the count's
    // font 33.
    item->drawnObjectContainer = Icon(slot, "Icon", size * 0.74f);
    item->piecesPicture = slot.Image("Pieces", kPuzzlePicture, size * 0.6f).Hidden();
    item->countLabel = slot.Number("Count").FontSize(size * 0.22f).Anchor(Side::BottomRight, -10, 4);
    slot.OnClick(Bind(item, &UI_GiftReward_Item::ShowInfo));
    return item;
}

UiNode Switch(const UiNode& parent, const std::string& name, UiHandler<> flipped) {
    const UiNode node = parent.Box(name, 190, 80);
    const auto toggle = node.Add<ToggleButton>();
    const UiNode on = node.Layer("On").Background(Theme::ButtonPicture(ButtonStyle::Green));
    const UiNode off = node.Layer("Off").Background(Theme::ButtonPicture(ButtonStyle::Blue));
    off.Get<Widget>()->SetGrey(true);
    // A new switch starts with its off look.
    toggle->m_buttonSpriteOn = on.Hidden();
    toggle->m_buttonSpriteOff = off;
    toggle->m_OnText = node.Number("State").Size(160, 56).FontSize(34).At(0, 4);
    // The toggle's own handler is added before the caller's, so that `flipped` finds the new state
    // rather than the old one.
    node.OnClick(Bind(toggle, &ToggleButton::Event_ToggledByUIButton));
    return node.OnClick(std::move(flipped));
}

Picture CurrencyPicture(CurrencyID currency) {
    switch (currency) {
    case CurrencyID::Emblems: return "Icon_Coin";
    case CurrencyID::Stone: return "Icon_Stone";
    case CurrencyID::Premium: return "Icon_Gem";
    case CurrencyID::Energy: return "Icon_Energy";
    case CurrencyID::Life: return "Icon_Life";
    // Any other currency gets an empty picture.
    default: return {};
    }
}

void SetPrice(Ref<PriceButton> button, CurrencyID currency, int cost, Digits digits) {
    button->SetPrice(digits == Digits::Grouped ? Format("{0:n0}", cost) : ToText(cost), CurrencyPicture(currency));
    // Missing gems can be bought on the spot, so their price stays white.
    button->SetAffordable(CurrencyWallet::CanAfford(currency, cost) ||
                          (currency == CurrencyID::Premium && PlayState::CanMakePurchase()));
}

void SetStyle(Ref<Button> button, UIBtnType type) {
    // The types come in threes: one colour in three sizes.
    constexpr ButtonStyle kStyles[] = {ButtonStyle::Green, ButtonStyle::Blue, ButtonStyle::Red, ButtonStyle::Blue,
                                       ButtonStyle::Orange};
    // Type 7 gives 7 / 3 = 2, the red style. The clamp keeps the index within the five styles, so
    // types from 15 up come out orange.
    const int family = Math::Clamp(static_cast<int>(type) / 3, 0, 4);
    Theme::SetStyle(button, kStyles[family]);
    // Compared by family, so all three sizes of grey count. It is set either way, so a button that
    // was grey gets its colour back with another type.
    button->GetComponent<Widget>()->SetGrey(family == static_cast<int>(UIBtnType::Grey) / 3);
}

} // namespace GameUi
