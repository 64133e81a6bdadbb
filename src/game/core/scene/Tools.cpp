/*
 * Clones scene objects and converts between times, clock strings and Unix seconds, with some
 * number and string helpers besides. Most copies go through the three-argument instantiateUI,
 * which detaches them from layout before placing them. The two functions that read dashed dates
 * share one parser and differ only in their fallback, and the longer clock formats are built from
 * the shorter ones. No state is kept between calls; the countdowns read the local clock each time.
 */
#include "game/core/scene/Tools.h"

#include "game/core/data/UExt.h"
#include "game/core/scene/TransformExtension.h"
#include "game/sdk/bridge/ZentaSdk.h"
#include "game/ui/helpers/UIGlobal.h"

namespace {

constexpr int kSecondsInDay = 86400;

// Nothing, with a log line, for a date that cannot exist. A piece that is no number throws.
std::optional<DateTime> ReadDashedDate(const std::string& dateStr) {
    if (dateStr.empty())
        return std::nullopt;
    // Pieces left out keep these defaults, so "2024-3" reads as midnight on 1 March 2024. Pieces
    // after the sixth are ignored.
    std::array fields = {1970, 1, 1, 0, 0, 0};
    const std::vector<std::string> pieces = Text::Split(dateStr, '-');
    for (size_t i = 0; i < std::min(pieces.size(), fields.size()); ++i)
        fields[i] = Parse::IntOrThrow(pieces[i]);
    // Only building the date is guarded; a piece that fails to parse has already thrown above,
    // past this handler.
    try {
        return DateTime(fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]);
    } catch (const Error& error) {
        Log::Error(Concat("dateStr: ", dateStr, ", convertDateTimeToSecond error:\n", error.what()));
        return std::nullopt;
    }
}

// Without its anchor and with floating set, a widget stays where the caller then puts it. Objects
// that have no Widget are left alone.
void TakeOutOfLayout(Ref<SceneObject> object) {
    if (const Ref<Widget> widget = object->GetComponent<Widget>()) {
        widget->floating = true;
        widget->anchor.reset();
    }
}

} // namespace

// Passes the prefab's own scale, because the overload below would otherwise reset it to one.
Ref<SceneObject> SceneTools::Instantiate(Ref<SceneObject> prefab, Vec3 localPos, float localRotation) {
    return Instantiate(prefab, nullptr, localPos, localRotation, prefab->LocalScale());
}

Ref<SceneObject> SceneTools::Instantiate(Ref<SceneObject> prefab, Ref<SceneObject> parent, Vec3 localPos,
                                         float localRotation, Vec3 localScale) {
    const Ref<SceneObject> copy = instantiateUI(prefab, parent, localPos);
    copy->SetLocalRotation(localRotation);
    copy->SetLocalScale(localScale);
    return copy;
}

// Leaves the clone's layout settings as they are, unlike the overload that takes a position.
Ref<SceneObject> SceneTools::instantiateUI(ObjectHandle prefab, Ref<SceneObject> parent) {
    return prefab->Clone(parent);
}

Ref<SceneObject> SceneTools::instantiateUI(ObjectHandle prefab, Ref<SceneObject> parent, Vec3 localPos) {
    const Ref<SceneObject> copy = prefab->Clone(parent);
    // This comes before the position is set, so that layout has no more say in it.
    TakeOutOfLayout(copy);
    copy->SetLocalPosition(localPos);
    return copy;
}

Ref<SceneObject> SceneTools::InstantiateRectTransform(ObjectHandle rTrans, Ref<SceneObject> parent, Vec2 anchorPos,
                                                      Vec3 localScale) {
    const Ref<SceneObject> copy = rTrans->Clone(parent);
    copy->SetLocalScale(localScale);
    const Ref<Widget> widget = copy->GetComponent<Widget>();
    // Keeps the side the copy was anchored to, or the default side if it had no anchor, and
    // replaces only the offset. The prefab must carry a Widget.
    widget->anchor = Widget::Anchor{widget->anchor.value_or(Widget::Anchor()).side, anchorPos};
    return copy;
}

Ref<SceneObject> SceneTools::instantiateGuideUI(ObjectHandle uiElement, Ref<SceneObject> parent, bool active) {
    const Ref<SceneObject> copy = instantiateUI(uiElement, parent, uiElement->LocalPosition());
    copy->SetName(uiElement->Name());
    // Both would go on moving or restyling the copy, so they are destroyed at once, before it is
    // activated.
    DestroyComponent<ClipAnimator>(copy);
    DestroyComponent<WidgetTweener>(copy);
    if (const Ref<Widget> original = uiElement.Find<Widget>())
        copy->GetComponent<Widget>()->SetSize(original->Size());
    copy->SetActive(active);
    return copy;
}

void SceneTools::SetLayerRecursive(ObjectHandle trans, int layer) {
    if (trans)
        trans->SetLayerRecursively(layer);
}

void SceneTools::DestroyChildren(Ref<SceneObject> root) {
    TransformExtension::DestoryAllChildren(root);
}

// Climbs from the target and puts each name in front. The walk also ends at an object without a
// parent, whose name is left out, so a root that isn't an ancestor gives the path from just below
// the topmost object. Passing the root as target gives an empty string.
std::string SceneTools::GetUIAddress(Ref<SceneObject> root, Ref<SceneObject> targetGo) {
    std::vector<std::string> names;
    for (Ref<SceneObject> node = targetGo; node != root && node->Parent(); node = node->Parent())
        names.insert(names.begin(), node->Name());
    return Text::Join("/", names);
}

std::string SceneTools::convertToMinuteTime(int64_t milliTime) {
    milliTime = std::max<int64_t>(milliTime, 0);
    // 61230 ms gives 61 whole seconds, "01:01", and 230 / 10 = 23 hundredths. Negative times count
    // as 0.
    return Format("{0}:{1:00}", convertToMinuteTime_NoH(milliTime / 1000), milliTime % 1000 / 10);
}

// Despite its name the parameter holds seconds. Minutes don't roll over into hours: 3700 gives
// "61:40".
std::string SceneTools::convertToMinuteTime_NoH(int64_t milliTime) {
    const int64_t seconds = std::max<int64_t>(milliTime, 0);
    return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

std::string SceneTools::convertToHourTime(int64_t milliTime) {
    return convertToHourTimeBySeconds(milliTime / 1000);
}

std::string SceneTools::convertToHourTimeBySeconds(int64_t secondTime) {
    // The remainder is below an hour, so the minutes stay under 60: 3661 gives "01:01:01".
    return Format("{0:00}:{1}", secondTime / 3600, convertToMinuteTime_NoH(secondTime % 3600));
}

std::string SceneTools::convertSecondToMSTime(int64_t second) {
    // 3725 leaves 125 seconds after the whole hour, hence "2m 5s".
    return Format("{0}m {1}s", second % 3600 / 60, second % 60);
}

int64_t SceneTools::convertDateTimeToSecond(const std::string& dateStr) {
    const std::optional<DateTime> time = ReadDashedDate(dateStr);
    // An empty or impossible date gives 0, which can't be told from the epoch itself.
    return time ? ConvertDateTimeToTimeStamp(*time) : 0;
}

// Falls back to the present moment, not to 0 as the function above does.
DateTime SceneTools::convertDateTimeToDateTime(const std::string& dateStr) {
    return ReadDashedDate(dateStr).value_or(DateTime::Now());
}

int64_t SceneTools::convertCurDateTimeToSecond() {
    return ConvertDateTimeToTimeStamp(DateTime::Now());
}

DateTime SceneTools::ConvertTimeStampToDateTime(int64_t timeStamp) {
    // SpecifyKind changes only the label, not the clock reading.
    return DateTime::SpecifyKind(DateTime::FromUnixTimeSeconds(timeStamp), DateTimeKind::Unspecified);
}

int64_t SceneTools::ConvertDateTimeToTimeStamp(DateTime time) {
    // The epoch is turned into local time first because `time` is expected to be a local clock
    // reading. Fractions of a second are dropped.
    return (time - DateTime::UnixEpoch().ToLocalTime()).Ticks() / TimeSpan::TicksPerSecond;
}

int SceneTools::GetCurrentWeekRemainSeconds() {
    // Counts the full days after today, with Sunday as 0 and Saturday as 6. On a Wednesday at
    // 18:00 that is 3 days plus 21600 seconds, 280800 in all.
    const int wholeDaysLeft = static_cast<int>(DayOfWeek::Saturday) - static_cast<int>(DateTime::Now().DayOfWeek());
    return wholeDaysLeft * kSecondsInDay + GetCurrentDayRemainSeconds();
}

std::string SceneTools::GetCurrentWeekRemainString() {
    return UIGlobal::GetFormatTime(GetCurrentWeekRemainSeconds(), 2);
}

int SceneTools::GetCurrentDayRemainSeconds() {
    return kSecondsInDay - Math::ToInt(DateTime::Now().TimeOfDay().TotalSeconds());
}

TimeSpan SceneTools::GetCurrentDayRemainTimeSpan() {
    return TimeSpan::FromDays(1) - DateTime::Now().TimeOfDay();
}

std::string SceneTools::GetCurrentDayRemainString() {
    return UIGlobal::GetFormatTime(GetCurrentDayRemainTimeSpan(), 2);
}

VectorDir SceneTools::GetVectorDir(Vec3 vector) {
    if (vector.x > vector.y && vector.x > vector.z)
        return VectorDir::X;
    return vector.x < vector.y && vector.x < vector.z ? VectorDir::Y : VectorDir::Z;
}

bool SceneTools::IntArraryContainsValue(const std::vector<int>& arrary, int targetValue) {
    return Lists::Contains(arrary, targetValue);
}

int SceneTools::getClosedValueInList(const std::vector<float>& lists, float targetValue) {
    // On a tie the first element wins: 2 in {1, 3} gives index 0. An empty list also gives 0, so
    // callers must check for that themselves.
    const auto nearest =
        std::ranges::min_element(lists, {}, [&](float value) { return std::abs(value - targetValue); });
    return static_cast<int>(nearest - lists.begin());
}

int SceneTools::gcd(int a, int b) {
    // std::gcd would return the other number's magnitude when one is 0, so that case is caught
    // here.
    return a == 0 || b == 0 ? 0 : std::gcd(a, b);
}

int SceneTools::lcm(int a, int b) {
    // The zero test also prevents a division by zero. The product is formed before dividing, so a
    // * b itself has to fit in an int.
    return a == 0 || b == 0 ? 0 : a * b / gcd(a, b);
}

int SceneTools::lcm(const std::vector<int>& value) {
    // Folds the list pairwise: {4, 6, 10} goes to 12, then 60. A single 0 makes the whole result
    // 0.
    int multiple = Lists::At(value, 0);
    for (size_t i = 1; i < value.size(); ++i)
        multiple = lcm(multiple, value[i]);
    return multiple;
}

std::string SceneTools::getNumPartFromString(const std::string& str) {
    static const Regex notDigits("[^0-9]+");
    // Digits from separate places run together: "a1b23" gives "123".
    return notDigits.Replace(str, "");
}

std::string SceneTools::getLetterPartFromString(const std::string& str) {
    return UExt::StringDelChar(str, "0123456789");
}

std::string SceneTools::EncodeParams(const std::string& input) {
    const std::string encoded = ZentaSdk::Instance()->EncodeParams(input);
    // These are the substitutions of URL-safe Base64 without padding, so the result can stand in a
    // URL parameter unescaped.
    return Text::Replace(Text::Replace(Text::Replace(encoded, '+', '-'), '/', '_'), "=", "");
}

void SceneTools::InvokeMethod(IInvokable* objInstance, const std::string& methodName,
                              const std::vector<Json>& parameters) {
    if (objInstance)
        objInstance->FindMethod(methodName)(parameters);
}
