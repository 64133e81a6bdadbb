#pragma once

namespace Oxa::UI {
class UIBase;
}

// How the time left of an offer's window reads. Windows that run for years would read as "1461d 13h": from a hundred
// days on, a countdown reads "99d+", which players take for "a long while yet".
namespace OfferTime {

inline constexpr int kMostDaysShown = 99;

// In the language's unit words, as `UIGlobal::GetFormatTime`.
std::string Words(TimeSpan left, int unitCount = 2);
// In unit letters, as `UIGlobal::GetFormatTime_BySecond_TwoUnit` and `_ThreeUnit`.
std::string Letters(TimeSpan left, int unitCount = 2);

// The time left until the end, or none once the end has passed, when the countdown stops and the panel is hidden.
std::optional<TimeSpan> LeftOrHide(Ref<Oxa::UI::UIBase> panel, DateTime end, DateTime now, bool& counting);

} // namespace OfferTime
