#include "game/ui/text/Toast.h"

#include "engine/widgets/UiRoot.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

constexpr float kToastSeconds = 2;
// It rises a little under the currency bars and a level's headline, clear of the middle of the screen, where the
// player's eyes are on what was just made. Both are in interface units, from the top of the screen to its middle.
constexpr float kToastStartBelowTop = 360;
constexpr float kToastRise = 40;
// Between the tip and what it keeps clear of, and the lowest and highest that it goes, in interface units.
constexpr float kToastClearance = 24;
constexpr float kToastLowestBelowTop = 900;
constexpr float kToastHighestBelowTop = 150;

Color ToastColor(InfoTextColorID color) {
    switch (color) {
    case InfoTextColorID::Blue: return Color::Bytes(171, 231, 255);
    case InfoTextColorID::Green: return Color::Bytes(94, 255, 140);
    case InfoTextColorID::Red: return Color::Bytes(255, 128, 118);
    default: return Color::White();
    }
}

} // namespace

bool Toast::MakeTip() {
    const Ref<SceneObject> layer = UIManager::Instance()->mostTopRootTran;
    if (!m_screenTip && layer) {
        const UiNode tip = UiNode(layer).Pill("Toast").Padding(44, 18).Depth(1000);
        m_screenTip = tip;
        m_text = tip.Number("Text").FontSize(Theme::kHeadingText).MaxSize(1200);
    }
    return static_cast<bool>(m_screenTip);
}

void Toast::ShowTip(const std::string& textOrLocKey, InfoTextColorID infoColor, TextTypeID typeID,
                    std::optional<Rect> keepClearOf) {
    if (!MakeTip())
        return;
    m_text->SetText(typeID == TextTypeID::LocKey ? ScriptLocalization::Get(textOrLocKey) : textOrLocKey);
    m_text->SetColor(ToastColor(infoColor));

    const Ref<SceneObject> tip = m_screenTip->Object();
    Tweens::Stop(tip);
    tip->SetActive(true);
    const float start = StartHeight(keepClearOf);
    tip->SetLocalPosition({0, start});
    tip->SetLocalScale(0.5f);
    m_screenTip->SetAlpha(1);
    Tweens::ScaleTo(tip, 1.f, 0.5f).SetEase(Ease::OutBack);
    Tweens::MoveToY(tip, start + kToastRise, kToastSeconds);
    Tweens::FadeTo(m_screenTip, 0, 0.3f).SetDelay(kToastSeconds - 0.3f).OnComplete([tip] { tip->SetActive(false); });
}

float Toast::StartHeight(std::optional<Rect> keepClearOf) {
    const float usual = UiRoot::kHeight / 2 - kToastStartBelowTop;
    if (!keepClearOf || Screen::Height() <= 0)
        return usual;
    m_screenTip->LayOutNow();
    const float half = m_screenTip->Height() / 2;
    const float unitsPerPixel = UiRoot::kHeight / static_cast<float>(Screen::Height());
    const float bottom = (keepClearOf->min.y - Screen::Height() / 2.f) * unitsPerPixel - kToastClearance;
    const float top = (keepClearOf->max.y - Screen::Height() / 2.f) * unitsPerPixel + kToastClearance;
    // The whole rise, from the start to its end, against what it keeps clear of.
    if (usual + kToastRise + half < bottom || usual - half > top)
        return usual;
    const float under = bottom - kToastRise - half;
    if (under - half >= UiRoot::kHeight / 2 - kToastLowestBelowTop)
        return under;
    return std::min(top + half, UiRoot::kHeight / 2 - kToastHighestBelowTop - kToastRise - half);
}

void Toast::Hide() {
    if (!m_screenTip)
        return;
    Tweens::Stop(m_screenTip->Object());
    m_screenTip->Object()->SetActive(false);
}

std::string Toast::ShownText() {
    return m_screenTip && m_text && m_screenTip->Object()->IsActiveInHierarchy() ? m_text->GetText() : "";
}
