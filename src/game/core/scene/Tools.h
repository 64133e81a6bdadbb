#pragma once

#include "game/core/scene/ObjectHandle.h"

enum class VectorDir { X = 0, Y = 1, Z = 2 };

// An object whose methods data can name.
class IInvokable {
public:
    using Method = Action<const std::vector<Json>&>;

    virtual ~IInvokable() = default;
    // Empty for a name that is no method.
    virtual Method FindMethod(const std::string& methodName) = 0;
};

// Copies of widgets, and helpers for object trees, clocks and numbers: the part of the game's `Tools` that needs no
// world object. `Tools` (game/world/objects/BoardTools.h) adds the queries over the board's objects.
class SceneTools {
public:
    // The corners of one cell's lozenge: lower, left, upper, right.
    static constexpr Vec2 singleGridShadowOffset[] = {
        {-0.34f, -0.47f}, {-0.85f, 0.19f}, {0.40f, 0.48f}, {0.90f, -0.15f}};

    // Rotations are degrees about z.
    static Ref<SceneObject> Instantiate(Ref<SceneObject> prefab, Vec3 localPos, float localRotation);
    static Ref<SceneObject> Instantiate(Ref<SceneObject> prefab, Ref<SceneObject> parent, Vec3 localPos,
                                        float localRotation = 0, Vec3 localScale = Vec3::One());
    template <class T>
    static Ref<T> Instantiate(Ref<T> prefab, Ref<SceneObject> parent, Vec3 localPos, Vec3 localScale,
                              float localRotation = 0) {
        if (!prefab)
            return {};
        return ObjectHandle(Instantiate(prefab->Object(), parent, localPos, localRotation, localScale)).Find<T>();
    }
    static Ref<SceneObject> instantiateUI(ObjectHandle prefab, Ref<SceneObject> parent);
    static Ref<SceneObject> instantiateUI(ObjectHandle prefab, Ref<SceneObject> parent, Vec3 localPos);
    static Ref<SceneObject> InstantiateRectTransform(ObjectHandle rTrans, Ref<SceneObject> parent, Vec2 anchorPos,
                                                     Vec3 localScale);
    // A still copy of a widget, with its name and size, that no layout moves.
    static Ref<SceneObject> instantiateGuideUI(ObjectHandle uiElement, Ref<SceneObject> parent, bool active = true);
    template <class T>
    static void CombineArray(std::vector<T> array1, const std::vector<T>& array2, std::vector<T>& target) {
        Lists::AddRange(array1, array2);
        target = std::move(array1);
    }

    static void SetLayerRecursive(ObjectHandle trans, int layer);
    static void DestroyChildren(Ref<SceneObject> root);
    template <class T>
    static void DestroyComponent(ObjectHandle trans, bool includeChild = false, bool includeInactive = false) {
        DestroyImmediate(Ref<Component>(trans.Find<T>()));
        if (includeChild)
            for (const Ref<Component> component : GetComponents<T>(trans, true, includeInactive))
                DestroyImmediate(component);
    }
    template <class T>
    static Ref<T> GetComponent(ObjectHandle trans, bool includeChild = false, bool includeInactive = false) {
        const Ref<T> own = trans.Find<T>();
        return own || !trans || !includeChild ? own : trans->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    static std::vector<Ref<T>> GetComponents(ObjectHandle trans, bool includeChild = false,
                                             bool includeInactive = false) {
        if (trans && includeChild)
            return trans->GetComponentsInChildren<T>(includeInactive);
        const Ref<T> own = trans.Find<T>();
        return std::vector<Ref<T>>(own ? 1 : 0, own);
    }
    template <class T>
    static std::vector<Ref<T>> GetComponents(const std::vector<Ref<SceneObject>>& transList, bool includeChild = false,
                                             bool includeInactive = false) {
        std::vector<Ref<T>> found;
        for (const Ref<SceneObject> trans : transList)
            Lists::AddRange(found, GetComponents<T>(trans, includeChild, includeInactive));
        return found;
    }
    // The names from just below `root` down to `targetGo`, joined by "/".
    static std::string GetUIAddress(Ref<SceneObject> root, Ref<SceneObject> targetGo);

    // "01:01:23": minutes, seconds and hundredths.
    static std::string convertToMinuteTime(int64_t milliTime);
    // "01:01", from seconds.
    static std::string convertToMinuteTime_NoH(int64_t milliTime);
    static std::string convertToHourTime(int64_t milliTime);
    static std::string convertToHourTimeBySeconds(int64_t secondTime);
    // "2m 5s"; whole hours are dropped.
    static std::string convertSecondToMSTime(int64_t second);
    // These read local "year-month-day-hour-minute-second", of which the end may be left out.
    static int64_t convertDateTimeToSecond(const std::string& dateStr);
    static DateTime convertDateTimeToDateTime(const std::string& dateStr);
    static int64_t convertCurDateTimeToSecond();
    static DateTime ConvertTimeStampToDateTime(int64_t timeStamp);
    static int64_t ConvertDateTimeToTimeStamp(DateTime time);
    // Until Sunday begins, and until midnight, in local time.
    static int GetCurrentWeekRemainSeconds();
    static std::string GetCurrentWeekRemainString();
    static int GetCurrentDayRemainSeconds();
    static TimeSpan GetCurrentDayRemainTimeSpan();
    static std::string GetCurrentDayRemainString();

    static bool IntToBool(int value) { return value > 0; }
    static int BoolToInt(bool state) { return state ? 1 : 0; }
    static bool FloatEqual(float l, float r, float inacc) { return std::abs(l - r) < inacc; }
    static bool FloatBigger(float l, float r, float inacc) { return l - r > inacc; }
    static bool FloatBiggerOrEqual(float l, float r, float inacc) {
        return FloatBigger(l, r, inacc) || FloatEqual(l, r, inacc);
    }
    static bool FloatFlagEqual(float l, float r) { return (l > 0 && r > 0) || (l < 0 && r < 0); }
    static VectorDir GetVectorDir(Vec3 vector);
    static bool checkPointOnTheLeftOFLine(Vec3 A_B, Vec3 A_P) { return A_B.x * A_P.z - A_B.z * A_P.x < 0; }
    static void Swap(int& a, int& b) { std::swap(a, b); }
    static bool IntArraryContainsValue(const std::vector<int>& arrary, int targetValue);
    // The index of the nearest element.
    static int getClosedValueInList(const std::vector<float>& lists, float targetValue);
    // Both give 0 when either number is 0.
    static int gcd(int a, int b);
    static int lcm(int a, int b);
    static int lcm(const std::vector<int>& value);
    static std::string getNumPartFromString(const std::string& str);
    static std::string getLetterPartFromString(const std::string& str);
    static std::string EncodeParams(const std::string& input);
    // A picture always stands for just its own pixels, wherever it is packed.
    static Picture textureFromSprite(Picture sprite) { return sprite; }
    static void InvokeMethod(IInvokable* objInstance, const std::string& methodName,
                             const std::vector<Json>& parameters = {});
};
