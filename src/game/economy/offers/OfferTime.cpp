/*
 * Turns the time left of an offer into countdown text, in unit words or in letters, and hides the
 * panel once that time has run out. Both texts share one day cap and clamp a negative span to
 * zero, so a panel may pass in an end that has already gone by.
 */
#include "game/economy/offers/OfferTime.h"

#include "game/ui/framework/UIManager.h"
#include "game/ui/helpers/UIGlobal.h"
#include "game/ui/text/ScriptLocalization.h"

namespace {

// With 99 as the most days shown, 99 days and 23 hours still read in full; exactly 100 days is
// capped.
bool BeyondShownDays(TimeSpan left) {
    return left.TotalDays() >= OfferTime::kMostDaysShown + 1;
}

} // namespace

std::string OfferTime::Words(TimeSpan left, int unitCount) {
    if (BeyondShownDays(left))
        return Concat(kMostDaysShown, Text::TrimEnd(ScriptLocalization::Get("UI/Time/Day")), "+");
    return UIGlobal::GetFormatTime(std::max(left, TimeSpan()), unitCount);
}

std::string OfferTime::Letters(TimeSpan left, int unitCount) {
    if (BeyondShownDays(left))
        return Concat(kMostDaysShown, "d+");
    left = std::max(left, TimeSpan());
    return unitCount >= 3 ? UIGlobal::GetFormatTime_BySecond_ThreeUnit(left)
                          : UIGlobal::GetFormatTime_BySecond_TwoUnit(left);
}

std::optional<TimeSpan> OfferTime::LeftOrHide(Ref<Oxa::UI::UIBase> panel, DateTime end, DateTime now, bool& counting) {
    const TimeSpan left = end - now;
    if (left >= TimeSpan())
        return left;
    counting = false;
    UIManager::Instance()->HideUI(panel);
    return std::nullopt;
}
