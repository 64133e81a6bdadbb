/*
 * Stateless helpers for conversion, text, dates, geometry and scene objects; no call leaves
 * anything behind for the next. The setters on scene objects test the handle before they read or
 * write through it, and those that return a bool tell whether the object was there. The week
 * helpers share one day count, Monday as 1 to Sunday as 7. The two lenient timestamp readers log a
 * failure and fall back to the present time, so a caller cannot tell a fallback from a real value.
 */
#include "game/core/data/UExt.h"

#include "game/core/data/ConvertExtensions.h"
#include "game/core/debug/DebugSetting.h"
#include "game/core/globals/GlobalValues.h"
#include "game/core/logging/LogUtils.h"
#include "game/core/random/RangeI.h"
#include "game/core/scene/PendoExtenstions.h"
#include "game/core/text/StringUtil.h"
#include "game/core/time/DateTimeExtensions.h"

int UExt::Int32(const Json& obj) {
    return obj.IsNull() ? -1 : ConvertExtensions::Int(obj);
}

uint32_t UExt::UInt32(const Json& obj) {
    return ConvertExtensions::UInt(obj);
}

float UExt::Float(const Json& obj) {
    return ConvertExtensions::Float(obj);
}

bool UExt::Bool(const Json& obj) {
    return ConvertExtensions::Bool(obj);
}

std::vector<std::string> UExt::StringArray(const std::string& cellData) {
    if (cellData.empty())
        return {};
    return Lists::Select(Text::Split(cellData, ','), [](const std::string& piece) { return Text::Trim(piece); });
}

bool UExt::IsNumeric(const std::string& str) {
    return StringUtil::IsNumeric(str);
}

std::string UExt::ToThousandthString(int64_t value) {
    return ToText(value, "N0");
}

std::string UExt::ToSafeString(const Json& o) {
    return o.IsNull() ? "NULL" : o.ToString();
}

std::string UExt::GetCharactorRandomCode(int len) {
    constexpr RangeI kDraw(0, 100);
    std::string code;
    // An odd first draw picks a digit and an even one a lower-case letter; a second draw, reduced
    // by the remainder, picks which. Draws of 7 and 23 give '3', draws of 8 and 27 give 'b'. A
    // length of 0 or less gives empty text.
    for (int i = 0; i < len; ++i) {
        const bool isDigit = kDraw.Random() % 2 != 0;
        code += static_cast<char>(isDigit ? '0' + kDraw.Random() % 10 : 'a' + kDraw.Random() % 26);
    }
    return code;
}

std::string UExt::GetCharactorNUmberRandomCode(int len) {
    std::string code;
    // Each draw prints as a single digit, so the code is exactly `len` characters long and may
    // start with 0.
    for (int i = 0; i < len; ++i)
        code += ToText(RangeI(0, 9).Random());
    return code;
}

std::string UExt::StringDelChar(const std::string& source, const std::string& delChars) {
    // Both texts are compared as code points, so a character of several bytes is removed whole and
    // no stray bytes are left behind.
    const std::u32string unwanted = Text::ToCodePoints(delChars);
    std::u32string characters = Text::ToCodePoints(source);
    std::erase_if(characters, [&](char32_t character) { return Lists::Contains(unwanted, character); });
    return Text::FromCodePoints(characters);
}

int UExt::StringIndexOf(const std::string& source, const std::vector<std::string>& inStrs) {
    // The result is an index into `inStrs`, not a position in `source`. The order of the list
    // decides, even when a later entry occurs sooner in the text.
    return Lists::FindIndex(inStrs, [&](const std::string& sought) { return Text::IndexOf(source, sought) > 0; });
}

std::string UExt::FileFixName(const std::string& file) {
    // The part after the last dot: "a.tar.gz" gives "gz". A name without a dot comes back whole.
    return Text::Split(file, '.').back();
}

std::string UExt::CalculateMD5Hash(const std::string& input) {
    std::string ascii;
    // Each UTF-16 unit beyond ASCII turns into one '?', so an accented letter in the basic plane
    // counts once and an emoji, a surrogate pair, twice. Hashing the UTF-8 bytes instead would
    // change the result for such text.
    for (const char16_t unit : Text::ToUtf16(input))
        ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    return Text::ToUpper(Digest::Md5Hex(ascii));
}

std::string UExt::GetMacAddress() {
    std::error_code noSuchFolder;
    // With the error code passed in, a folder that cannot be opened yields no entries instead of
    // an exception, and the result is empty text.
    for (const auto& interface : std::filesystem::directory_iterator("/sys/class/net", noSuchFolder)) {
        const std::string name = interface.path().filename();
        const std::string address = StringDelChar(Files::Read(interface.path() / "address").value_or(""), ":\n");
        Log::Info(name);
        // The name en0 is accepted whatever its address holds. Other interfaces need a digit other
        // than 0, which passes over the loopback and unreadable addresses. Directory order is
        // unspecified, so with several candidates the first one met wins.
        if (name == "en0" || !Text::Trim(address, '0').empty())
            return Text::ToUpper(address);
    }
    return "";
}

int UExt::GetWeekOfYear(DateTime dt) {
    return DateTimeExtensions::GetWeekOfYear(dt);
}

DateTime UExt::CalculateFirstDateOfWeek(DateTime date) {
    // A Wednesday is day 3, so this moves 1 - 3 = -2 days to Monday, and the method below moves 7
    // - 3 = 4 days to Sunday. The time of day is kept.
    return date.AddDays(1 - DateTimeExtensions::GetDayOfWeek(date));
}

DateTime UExt::CalculateLastDateOfWeek(DateTime date) {
    return date.AddDays(7 - DateTimeExtensions::GetDayOfWeek(date));
}

bool UExt::IsThisWeek(DateTime date) {
    // The Mondays still carry their times of day, so both are cut to the date before they are
    // compared.
    return CalculateFirstDateOfWeek(date).Date() == CalculateFirstDateOfWeek(DateTime::Now()).Date();
}

int64_t UExt::ToUnixTimeMilliseconds(DateTime time) {
    return time.ToUniversalTime().ToUnixTimeMilliseconds();
}

DateTime UExt::ConvertUtcToDateTime(const std::string& utcTime) {
    // Text that is no integer and a conversion that throws are logged differently, but both reach
    // the return of the present time at the end.
    try {
        if (const std::optional<int64_t> milliseconds = Parse::Int64(utcTime))
            return DateTime::FromUnixTimeMilliseconds(*milliseconds);
        const std::string message = "[ConvertUtcToDateTime] error!" + utcTime;
        DebugSetting::LogError(message);
        Log::Info(message);
    } catch (const Error& error) {
        DebugSetting::LogError("Exception Thrown" + ExceptionTypeName(error) + error.what());
    }
    return DateTime::UtcNow();
}

DateTimeOffset UExt::ConvertUtcToDateTimeOffset(const std::string& utcTimestamp) {
    try {
        if (const std::optional<int64_t> milliseconds = Parse::Int64(utcTimestamp))
            return DateTimeOffset::FromUnixTimeMilliseconds(*milliseconds);
        DebugSetting::LogError("[ConvertUtcToDateTimeOffset] error!" + utcTimestamp);
    } catch (const Error& error) {
        LogUtils::LogErrorToSDK("ConvertUtcToDateTimeOffset", error);
    }
    return DateTimeOffset::UtcNow();
}

DateTime UExt::ConvertLongToLocalDateTime(const std::string& d) {
    return DateTime::FromUnixTimeMilliseconds(Parse::Int64OrThrow(d)).ToLocalTime();
}

std::string UExt::GetDayString() {
    return DateTime::Now().ToString("yyyyMMdd");
}

std::string UExt::GetSecondString() {
    return DateTime::Now().ToString("yyyyMMddHHmmss");
}

bool UExt::IsToday(DateTime date) {
    return GlobalValues::IsToday(date);
}

int UExt::GetSubSeconds(DateTime start, DateTime end) {
    // Duration() drops the sign, so `start` and `end` may come in either order here and in the
    // methods below.
    return Math::ToInt((end - start).Duration().TotalSeconds());
}

int UExt::GetSubMinutes(DateTime start, DateTime end) {
    return Math::ToInt((end - start).Duration().TotalMinutes());
}

int UExt::GetSubHours(DateTime start, DateTime end) {
    return Math::ToInt((end - start).Duration().TotalHours());
}

int UExt::GetSubDays(DateTime start, DateTime end) {
    // Counts whole days that have passed, not calendar dates crossed: 47 hours give 1.
    return (end - start).Duration().Days();
}

bool UExt::IsInPolygon(Vec3 position, const std::vector<Vec3>& polygon) {
    bool inside = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec3 from = polygon[i];
        // The remainder joins the last corner to the first, so the polygon need not repeat its
        // first point.
        const Vec3 to = polygon[(i + 1) % polygon.size()];
        // The lower end of an edge counts and the upper does not, so a corner where two edges meet
        // in passing is counted once. An edge of constant z is always skipped, which also keeps
        // the division below from dividing by zero.
        if (position.z < std::min(from.z, to.z) || position.z >= std::max(from.z, to.z))
            continue;
        // The x at which the edge meets the position's z. An edge from (0, 0) to (4, 4) in x and z
        // meets z = 1 at x = 1, so a position at x = 0.5 flips the result and one at x = 2 does
        // not.
        const double crossing = static_cast<double>(position.z - from.z) * (to.x - from.x) / (to.z - from.z) + from.x;
        inside ^= crossing > position.x;
    }
    return inside;
}

std::vector<float> UExt::Color2float4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

Color UExt::float42Color(const std::vector<float>& fcolor) {
    // An empty list means opaque white. Any other needs at least four values, as at() throws past
    // the end.
    return fcolor.empty() ? Color(1, 1, 1, 1) : Color(fcolor.at(0), fcolor.at(1), fcolor.at(2), fcolor.at(3));
}

float UExt::ToAngleDeg(Vec2 vector) {
    // With x passed first, +y gives 0 and +x gives 90. This does not undo `DegToVector`: its
    // vector for 30 degrees reads as 60 here.
    return std::atan2(vector.x, vector.y) * Math::kRadToDeg;
}

Vec2 UExt::DegToVector(float angle) {
    return {std::cos(angle * Math::kDegToRad), std::sin(angle * Math::kDegToRad)};
}

bool UExt::isPowerOfTwo(int x) {
    // The cast is needed because has_single_bit takes unsigned types only. Zero gives false.
    return std::has_single_bit(static_cast<uint32_t>(x));
}

bool UExt::ContainsLayer(int mask, int layer) {
    // The layer wraps into 0 to 31, so 33 tests layer 1.
    return (mask & Layers::Mask(layer & 31)) != 0;
}

bool UExt::SetLocalPosition(ObjectHandle com, Vec3 pos) {
    if (com)
        com->SetLocalPosition(pos);
    return static_cast<bool>(com);
}

bool UExt::SetOffsetLocalPosition(ObjectHandle com, Vec3 offset) {
    return com && SetLocalPosition(com, com->LocalPosition() + offset);
}

void UExt::SetX(ObjectHandle com, float x) {
    if (com)
        com->SetPosition(SetX(com->Position(), x));
}

void UExt::SetY(ObjectHandle com, float y) {
    if (com)
        com->SetPosition(SetY(com->Position(), y));
}

void UExt::AddY(ObjectHandle com, float dy) {
    if (com)
        SetY(com, com->Position().y + dy);
}

void UExt::SetPos(ObjectHandle com, Vec3 pos) {
    if (com)
        com->SetPosition(pos);
}

void UExt::SetText(Ref<Label> label, const std::string& str) {
    PendoExtenstions::SetText(label, str);
}

bool UExt::SetEnable(Ref<SpriteRenderer> spriteRenderer, bool flag) {
    return PendoExtenstions::SetEnable(spriteRenderer, flag);
}

void UExt::ChangeLayer(ObjectHandle trans, const std::string& targetLayer) {
    const int layer = Layers::FromName(targetLayer);
    // An unknown layer name is logged even when the object is missing, and the object's layers
    // stay as they were.
    if (layer < 0)
        Log::Info("Layer中不存在,请手动添加LayerName");
    else if (trans)
        trans->SetLayerRecursively(layer);
}
