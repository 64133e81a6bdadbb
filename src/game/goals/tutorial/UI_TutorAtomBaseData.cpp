/*
 * Turns the JSON of a tutorial step into a step object and back. GetData looks the step's tag up
 * in a table of factories, creates the step and fills it through its VisitFields. GetDict calls
 * the same VisitFields with a writer, so one list of fields serves both directions and the keys
 * cannot drift apart. TutorFields decides by m_isReading which way each value goes.
 */
#include "game/goals/tutorial/UI_TutorAtomBaseData.h"

#include "game/core/data/DataExtensions.h"
#include "game/goals/tutorial/TutorGameSteps.h"
#include "game/goals/tutorial/TutorSteps.h"
#include "game/level/input/CameraManager.h"

namespace {
template <class Step>
Shared<UI_TutorAtomBaseData> CreateStep() {
    return MakeShared<Step>();
}
} // namespace

void TutorFields::operator()(const char* key, int& value) {
    if (m_isReading)
        value = DataExtensions::GetInt(m_dict, key);
    else
        m_dict.Set(key, value);
}

void TutorFields::operator()(const char* key, float& value) {
    if (m_isReading)
        value = DataExtensions::GetFloat(m_dict, key);
    else
        m_dict.Set(key, value);
}

void TutorFields::operator()(const char* key, bool& value) {
    if (m_isReading)
        value = DataExtensions::GetBool(m_dict, key);
    else
        m_dict.Set(key, value);
}

void TutorFields::operator()(const char* key, std::string& value) {
    if (m_isReading)
        value = m_dict[key].ToString();
    else
        m_dict.Set(key, value);
}

// The parts are stored under x, y, z in the order given, so two pointers fill x and y only.
void TutorFields::Vector(const char* key, std::initializer_list<float*> parts) {
    if (m_isReading && !m_dict[key].IsObject())
        throw Error(Concat("The vector is missing: ", key));
    std::string axis = "x";
    for (float* part : parts) {
        if (m_isReading)
            *part = m_dict[key][axis].AsFloat();
        else
            m_dict.Edit(key).Set(axis, Format("{0:F2}", *part));
        // Steps the letter itself, from x to y to z, which allows three parts at most.
        ++axis[0];
    }
}

// An unknown tag or a missing vector is logged and gives a null step, so the caller has to check
// the result.
Shared<UI_TutorAtomBaseData> UI_TutorAtomBaseData::GetData(const Json& dict) {
    try {
        const std::string tag = dict[kTagKey].ToString();
        const auto& factories = UI_TutorAtomBaseDataManager::GetRegistCreateTutorAtomBaseDataDic();
        if (!factories.ContainsKey(tag))
            throw Error("Unknown step type: " + tag);
        const Shared<UI_TutorAtomBaseData> step = factories.At(tag)();
        // Kept so that GetDict can write the same tag back, as the step does not otherwise know
        // it.
        step->m_tag = tag;
        step->SetDict(dict);
        return step;
    } catch (const std::exception& error) {
        Log::Error(Concat("GetData error!", error.what()));
        return {};
    }
}

Json UI_TutorAtomBaseData::GetDict() {
    Json dict = Json::Object({{kTagKey, m_tag}});
    TutorFields writer(dict, false);
    VisitFields(writer);
    return dict;
}

void UI_TutorAtomBaseData::SetDict(Json dict) {
    // The reader needs a dictionary it may modify, hence the parameter by value.
    TutorFields reader(dict, true);
    VisitFields(reader);
}

void UI_TutorAtomBaseData::LockWorldCamera() {
    CameraManager::SetLocked(true);
}

void UI_TutorAtomBaseData::RestoreWorldCamera() {
    CameraManager::SetLocked(false);
}

void UI_TutorAtomBaseDataManager::RegistTutorAtomBaseData(const std::string& tag, Factory factory) {
    GetRegistCreateTutorAtomBaseDataDic().Set(tag, std::move(factory));
}

auto UI_TutorAtomBaseDataManager::GetRegistCreateTutorAtomBaseDataDic() -> OrderedMap<std::string, Factory>& {
    // Built on the first call, so registering a type works even during static initialisation. The
    // tags are matched exactly against the tutorial data, so changing one here makes GetData
    // reject the steps saved under it.
    static OrderedMap<std::string, Factory> factories = {
        {"播放动画", CreateStep<UI_TutorAnimation>},
        {"相机控制", CreateStep<UI_TutorCameraControl>},
        {"显示UI遮挡层", CreateStep<UI_TutorShowUIMask>},
        {"隐藏UI遮挡层", CreateStep<UI_TutorHideUIMask>},
        {"结束教学", CreateStep<UI_TutorEnd>},
        {"点击UI控件", CreateStep<UI_TutorTouchUIObjet>},
        {"延迟", CreateStep<UI_TutorDelayTime>},
        {"教学纯展示", CreateStep<UI_TutorShowTips>},
        {"执行事件", CreateStep<UI_TutorDoAction>},
        {"页面展示教程", CreateStep<UI_TutorPanelView>},
        {"打开UI窗口", CreateStep<UI_TutorShowPanel>},
        {"显示场景物体遮挡层", CreateStep<UI_TutorShowWorldMask>},
        {"隐藏场景物体遮挡层", CreateStep<UI_TutorHideWorldMask>},
    };
    return factories;
}
