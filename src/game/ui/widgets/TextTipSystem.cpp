/*
 * Shows short notices through one live tip that is used again: ShowTip fills goTextTip from the
 * stack, or else from the pool, and ShowText places it, pulls it inside the window and starts its
 * rise and fade. A new notice takes over the live tip even in mid-flight. The fade leaves the
 * object active, so it is CycleTip that hides a tip, lets go of it as the live one and stacks it
 * for TakeTip.
 */
#include "game/ui/widgets/TextTipSystem.h"

#include "game/ui/framework/UIManager.h"
#include "game/ui/framework/UIPoolManager.h"

REGISTER_PANEL("Vgui/UI_TextTip", UI_TextTip);

void UI_TextTip::Build(PanelBuilder<UI_TextTip>& ui) {
    ui.Size(0, 0);
    ui->t_Tip = ui.Number("Text").FontSize(Theme::kHeadingText);
}

void UI_TextTip::ShowText(Vec3 worldPos, const std::string& txt, TextTipColorType colorType) {
    const bool isDark = colorType == TextTipColorType::Red || colorType == TextTipColorType::Yellow;
    const Color color = !isDark ? GreenLbl : colorType == TextTipColorType::Red ? RedLbl : YellowLbl;
    const Ref<SceneObject> tip = Object();
    // The tip may still be rising from the last notice, and two sets of tweens would pull it to
    // different heights.
    Tweens::Stop(tip);
    t_Tip->SetText(txt);
    UiNode(t_Tip->Object()).Tint(color).Outline(isDark ? Color::White() : Theme::kOutline).Alpha(0);
    tip->SetActive(true);
    tip->SetPosition({worldPos.x, worldPos.y, tip->Position().z});
    KeepInsideTheWindow();

    const float start = tip->LocalPosition().y;
    // It rises 100 in half a second, rests until 1.5, climbs to 200 by 2 and has faded out by 2.3.
    Tweens::Sequence(tip)
        .Insert(0, Tweens::MoveToY(tip, start + 100, 0.5f))
        .Insert(0, Tweens::FadeTo(t_Tip, 1, 0.5f))
        .Insert(1.5f, Tweens::MoveToY(tip, start + 200, 0.5f).SetEase(Ease::Linear))
        .Insert(2, Tweens::FadeTo(t_Tip, 0, 0.3f));
}

// A text longer than the way from its point to the window's side, as a notice at the board's edge in a language of
// long words, rises from farther in so that it shows whole.
void UI_TextTip::KeepInsideTheWindow() {
    // The text was set just before, so it is laid out here to be measured at its new length.
    t_Tip->LayOutNow();
    const Rect shown = t_Tip->ScreenRect();
    if (shown.Width() <= 0 || t_Tip->Width() <= 0 || Screen::Width() <= 0)
        return;
    const float pixelsPerUnit = shown.Width() / t_Tip->Width();
    const float reach = (t_Tip->DrawnSize().x / 2 + kSideClearance) * pixelsPerUnit;
    const float middle = shown.Center().x;
    const float width = static_cast<float>(Screen::Width());
    // With a reach of 300 pixels in a 1000 pixel window, a middle of 900 moves to 700. A reach of
    // 500 or more centres the text, which also keeps the limits of clamp in order.
    const float wanted = 2 * reach >= width ? width / 2 : std::clamp(middle, reach, width - reach);
    if (wanted == middle)
        return;
    const Ref<SceneObject> tip = Object();
    const float worldPerPixel = t_Tip->WorldRect().Width() / shown.Width();
    tip->SetPosition(tip->Position() + Vec3((wanted - middle) * worldPerPixel, 0, 0));
}

void TextTipSystem::ShowTip(Vec3 worldPos, const std::string& txt, TextTipColorType colorType) {
    if (!goTextTip)
        goTextTip = TakeTip();
    if (goTextTip)
        goTextTip->ShowText(worldPos, txt, colorType);
}

// A template that has lost its component is no tip; the next notice tries a fresh one.
Ref<UI_TextTip> TextTipSystem::TakeTip() {
    std::erase(textTipStack, nullptr);
    if (!textTipStack.empty()) {
        const Ref<UI_TextTip> tip = textTipStack.back();
        textTipStack.pop_back();
        return tip;
    }
    const Ref<SceneObject> object = UIPoolManager::Spawn("Vgui/UI_TextTip", UIManager::Instance()->vgui_Top_Tran);
    const Ref<UI_TextTip> tip = object ? object->GetComponent<UI_TextTip>() : nullptr;
    if (object && !tip)
        Destroy(object);
    return tip;
}

void TextTipSystem::CycleTip(Ref<UI_TextTip> ui) {
    constexpr size_t kMostHeld = 20;
    if (ui == goTextTip)
        goTextTip = {};
    ui->Object()->SetActive(false);
    // Beyond 20 stacked tips the object is destroyed, so the stack stays bounded.
    if (textTipStack.size() < kMostHeld)
        textTipStack.push_back(ui);
    else
        Destroy(ui->Object());
}
