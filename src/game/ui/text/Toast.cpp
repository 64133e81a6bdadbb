#include "game/ui/text/Toast.h"

#include "engine/widgets/UiRoot.h"
#include "game/ui/framework/UIManager.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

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
                    const std::vector<Rect>& keepClearOf) {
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
    Tweens::MoveToY(tip, start + kToastRise, kSeconds);
    Tweens::FadeTo(m_screenTip, 0, 0.3f).SetDelay(kSeconds - 0.3f).OnComplete([tip] { tip->SetActive(false); });
}

float Toast::StartHeight(const std::vector<Rect>& keepClearOf) {
    const float usual = UiRoot::kHeight / 2 - kToastStartBelowTop;
    if (keepClearOf.empty() || Screen::Height() <= 0)
        return usual;
    m_screenTip->LayOutNow();
    const float half = m_screenTip->Height() / 2;
    const float halfWidth = m_screenTip->Width() / 2;
    const float unitsPerPixel = UiRoot::kHeight / static_cast<float>(Screen::Height());
    const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.f;
    // What it keeps clear of, from the bottom to the top, in interface units from the middle of the screen; what lies
    // beside the tip, to the left or right of it, is no matter.
    std::vector<std::pair<float, float>> spans;
    for (const Rect& rect : keepClearOf) {
        const float left = (rect.min.x - middle.x) * unitsPerPixel - kToastClearance;
        const float right = (rect.max.x - middle.x) * unitsPerPixel + kToastClearance;
        if (right >= -halfWidth && left <= halfWidth)
            spans.emplace_back((rect.min.y - middle.y) * unitsPerPixel - kToastClearance,
                               (rect.max.y - middle.y) * unitsPerPixel + kToastClearance);
    }
    const float lowest = UiRoot::kHeight / 2 - kToastLowestBelowTop + half;
    const float highest = UiRoot::kHeight / 2 - kToastHighestBelowTop - kToastRise - half;
    // The whole rise, from the start to its end, against what it keeps clear of.
    const auto isClear = [&](float start) {
        return start >= lowest && start <= highest && std::ranges::none_of(spans, [&](const auto& span) {
                   return start - half < span.second && start + kToastRise + half > span.first;
               });
    };
    if (isClear(usual))
        return usual;
    std::optional<float> best;
    for (const auto& [bottom, top] : spans)
        for (const float start : {bottom - kToastRise - half, top + half})
            if (isClear(start) && (!best || std::abs(start - usual) < std::abs(*best - usual)))
                best = start;
    if (best)
        return *best;
    // No room anywhere: over the first, which is what the tip speaks of, as high as it may go.
    return spans.empty() ? usual : std::clamp(spans.front().second + half, lowest, highest);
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
