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

void Toast::ShowTip(const std::string& textOrLocKey, InfoTextColorID infoColor, TextTypeID typeID) {
    if (!MakeTip())
        return;
    m_text->SetText(typeID == TextTypeID::LocKey ? ScriptLocalization::Get(textOrLocKey) : textOrLocKey);
    m_text->SetColor(ToastColor(infoColor));

    const Ref<SceneObject> tip = m_screenTip->Object();
    Tweens::Stop(tip);
    tip->SetActive(true);
    const float start = UiRoot::kHeight / 2 - kToastStartBelowTop;
    tip->SetLocalPosition({0, start});
    tip->SetLocalScale(0.5f);
    m_screenTip->SetAlpha(1);
    Tweens::ScaleTo(tip, 1.f, 0.5f).SetEase(Ease::OutBack);
    Tweens::MoveToY(tip, start + kToastRise, kToastSeconds);
    Tweens::FadeTo(m_screenTip, 0, 0.3f).SetDelay(kToastSeconds - 0.3f).OnComplete([tip] { tip->SetActive(false); });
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
