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
                    const std::vector<Rect>& keepClearOf, const std::vector<Rect>& ratherClearOf) {
    if (!MakeTip())
        return;
    m_text->SetText(typeID == TextTypeID::LocKey ? ScriptLocalization::Get(textOrLocKey) : textOrLocKey);
    m_text->SetColor(ToastColor(infoColor));

    const Ref<SceneObject> tip = m_screenTip->Object();
    Tweens::Stop(tip);
    tip->SetActive(true);
    const Vec2 start = StartPlace(keepClearOf, ratherClearOf);
    tip->SetLocalPosition(start);
    tip->SetLocalScale(0.5f);
    m_screenTip->SetAlpha(1);
    Tweens::ScaleTo(tip, 1.f, 0.5f).SetEase(Ease::OutBack);
    Tweens::MoveToY(tip, start.y + kToastRise, kSeconds);
    Tweens::FadeTo(m_screenTip, 0, 0.3f).SetDelay(kSeconds - 0.3f).OnComplete([tip] { tip->SetActive(false); });
}

Vec2 Toast::StartPlace(const std::vector<Rect>& keepClearOf, const std::vector<Rect>& ratherClearOf) {
    const Vec2 usual(0, UiRoot::kHeight / 2 - kToastStartBelowTop);
    if ((keepClearOf.empty() && ratherClearOf.empty()) || Screen::Height() <= 0)
        return usual;
    m_screenTip->LayOutNow();
    const float half = m_screenTip->Height() / 2;
    const float halfWidth = m_screenTip->Width() / 2;
    const float unitsPerPixel = UiRoot::kHeight / static_cast<float>(Screen::Height());
    const Vec2 middle = Vec2(Screen::Width(), Screen::Height()) / 2.f;
    const float lowest = UiRoot::kHeight / 2 - kToastLowestBelowTop + half;
    const float highest = UiRoot::kHeight / 2 - kToastHighestBelowTop - kToastRise - half;
    // Its middle stays far enough in from the sides for the whole tip to show.
    const float widest = std::max(0.f, Screen::Width() * unitsPerPixel / 2 - kToastClearance - halfWidth);
    // What it keeps clear of, in interface units from the middle of the screen, each grown by the clearance.
    const auto inUnits = [&](const std::vector<Rect>& rects) {
        std::vector<Rect> units;
        units.reserve(rects.size());
        for (const Rect& rect : rects)
            units.emplace_back((rect.min - middle) * unitsPerPixel - Vec2(kToastClearance, kToastClearance),
                               (rect.max - middle) * unitsPerPixel + Vec2(kToastClearance, kToastClearance));
        return units;
    };
    // Where its middle may stand sideways for a rise from `start`, the nearest to the middle of the screen: clear of
    // everything that the whole rise passes beside.
    const auto sidewaysFor = [&](const std::vector<Rect>& clear, float start) -> std::optional<float> {
        std::vector<const Rect*> beside;
        for (const Rect& rect : clear)
            if (start - half < rect.max.y && start + kToastRise + half > rect.min.y)
                beside.push_back(&rect);
        const auto isClear = [&](float x) {
            return std::abs(x) <= widest && std::ranges::none_of(beside, [&](const Rect* rect) {
                       return x - halfWidth < rect->max.x && x + halfWidth > rect->min.x;
                   });
        };
        if (isClear(0))
            return 0.f;
        std::optional<float> nearest;
        for (const Rect* rect : beside)
            for (const float x : {rect->min.x - halfWidth, rect->max.x + halfWidth})
                if (isClear(x) && (!nearest || std::abs(x) < std::abs(*nearest)))
                    nearest = x;
        return nearest;
    };
    // Its usual place, else just under or just over one of them, where the whole rise is clear of all, straight under
    // its usual place or moved aside, whichever is nearest to its usual place.
    const auto placeClearOf = [&](const std::vector<Rect>& clear) {
        std::optional<Vec2> best;
        const auto consider = [&](float start) {
            if (start < lowest || start > highest)
                return;
            if (const std::optional<float> x = sidewaysFor(clear, start)) {
                const Vec2 place(*x, start);
                const auto away = [&](Vec2 at) { return std::abs(at.x) + std::abs(at.y - usual.y); };
                if (!best || away(place) < away(*best))
                    best = place;
            }
        };
        consider(usual.y);
        if (best && best->x == 0)
            return best;
        for (const Rect& rect : clear) {
            consider(rect.min.y - kToastRise - half);
            consider(rect.max.y + half);
        }
        return best;
    };
    const std::vector<Rect> must = inUnits(keepClearOf);
    if (!ratherClearOf.empty()) {
        std::vector<Rect> all = must;
        Lists::AddRange(all, inUnits(ratherClearOf));
        if (const std::optional<Vec2> place = placeClearOf(all))
            return *place;
    }
    if (const std::optional<Vec2> place = placeClearOf(must))
        return *place;
    // No room anywhere: over the first, which is what the tip speaks of, as high as it may go.
    return must.empty() ? usual : Vec2(0, std::clamp(must.front().max.y + half, lowest, highest));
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
