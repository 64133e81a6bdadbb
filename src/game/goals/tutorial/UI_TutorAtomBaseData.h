#pragma once

class TutorPointer;
class UI_TutorLayer;

// Carries the stored fields of a step into or out of its JSON object. A missing key reads as 0, false or empty, but a
// missing vector throws.
class TutorFields {
public:
    TutorFields(Json& dict, bool isReading) : m_dict(dict), m_isReading(isReading) {}

    void operator()(const char* key, int& value);
    void operator()(const char* key, float& value);
    void operator()(const char* key, bool& value);
    void operator()(const char* key, std::string& value);
    void operator()(const char* key, Vec2& value) { Vector(key, {&value.x, &value.y}); }
    void operator()(const char* key, Vec3& value) { Vector(key, {&value.x, &value.y, &value.z}); }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void operator()(const char* key, Enum& value) {
        int number = static_cast<int>(value);
        (*this)(key, number);
        value = static_cast<Enum>(number);
    }

private:
    void Vector(const char* key, std::initializer_list<float*> parts);

    Json& m_dict;
    bool m_isReading;
};

// One step of a tutorial. The manager begins it, and the step decides when the tutorial goes on.
class UI_TutorAtomBaseData {
public:
    static constexpr char kTagKey[] = "ShowInMenuName";

    static Shared<UI_TutorAtomBaseData> GetData(const Json& dict); // null, and logged, when it cannot be read
    static void LockWorldCamera();
    static void RestoreWorldCamera();

    virtual ~UI_TutorAtomBaseData() = default;

    Json GetDict();
    void SetDict(Json dict);
    Shared<UI_TutorAtomBaseData> Clone() { return GetData(GetDict()); }

    virtual void OnBeginTutor(Ref<UI_TutorLayer> /*layer*/, Ref<TutorPointer> /*hint*/) {}
    virtual void OnEndTutor(Ref<UI_TutorLayer> /*layer*/) {}

protected:
    // The steps' public checks are for the authoring tool: each gives its complaint about a value, or nothing.
    static std::string RejectNegative(float seconds, const char* complaint) { return seconds < 0 ? complaint : ""; }

    virtual void VisitFields(TutorFields& /*field*/) {}

private:
    std::string m_tag = "UI_TutorAtomBaseData";
};

// The step types by their tags.
class UI_TutorAtomBaseDataManager {
public:
    using Factory = std::function<Shared<UI_TutorAtomBaseData>()>;

    static void RegistTutorAtomBaseData(const std::string& tag, Factory factory);
    static OrderedMap<std::string, Factory>& GetRegistCreateTutorAtomBaseDataDic();
};
