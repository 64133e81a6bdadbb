/*
 * Reads the tutorials from JSON, writes them back, and finds them by name. FromJson has
 * CreateByDict build each tutorial, which in turn has UI_TutorAtomBaseData build its steps, and
 * then calls Init. The list dataList_ is the source, and the private map is an index derived from
 * it, so code that renames a tutorial or adds one to the list must call Init before the next
 * lookup.
 */
#include "game/goals/tutorial/UI_TutorData.h"

#include "game/core/assets/AssetLoaderService.h"
#include "game/core/data/DataExtensions.h"
#include "game/core/logging/LogUtils.h"
#include "game/goals/tutorial/UI_TutorAtomBaseData.h"
#include "game/persistence/stores/StoreGate.h"

#include <fstream>

UI_TutorAtomData::UI_TutorAtomData(std::string name, std::string description)
    : Name(std::move(name)), Description(std::move(description)) {}

Shared<UI_TutorAtomData> UI_TutorAtomData::CreateByDict(const Json& dict) {
    const Json steps = Json::TryParse(dict["dataList_"].ToString()).value_or(Json());
    if (!steps.IsArray()) {
        Log::Error("CreateByDict error!No list of steps in " + dict["Name"].ToString());
        return {};
    }
    const auto tutorial = MakeShared<UI_TutorAtomData>(dict["Name"].ToString(), dict["Description"].ToString());
    tutorial->tutorAnimatorName = dict["tutorAnimatorName"].ToString();
    tutorial->allowUIwhenTutor = DataExtensions::GetBool(dict, "allowUIwhenTutor");
    // A step that GetData cannot read is left out, and those after it move down: if the second of
    // three fails, the third gets index 1.
    for (const Json& step : steps.Items())
        if (auto built = UI_TutorAtomBaseData::GetData(step))
            tutorial->dataList_.push_back(std::move(built));
    return tutorial;
}

Json UI_TutorAtomData::GetDict() const {
    Json steps = Json::Array();
    for (const auto& step : dataList_)
        steps.Push(step->GetDict());
    return Json::Object({{"Name", Name},
                         {"Description", Description},
                         {"tutorAnimatorName", tutorAnimatorName},
                         {"allowUIwhenTutor", allowUIwhenTutor},
                         {"dataList_", steps}});
}

Shared<UI_TutorAtomData> UI_TutorAtomData::Clone(const std::string& name, const std::string& description) const {
    const auto copy = MakeShared<UI_TutorAtomData>(name, description);
    // Each step is rebuilt from its own JSON, so the copy does not share step objects with its
    // source.
    for (const auto& step : dataList_)
        copy->dataList_.push_back(step->Clone());
    return copy;
}

Shared<UI_TutorAtomBaseData> UI_TutorAtomData::GetDataByIndex(int index) const {
    // With three steps, 0 to 2 give a step, while -1 and 3 give null. The manager takes that null
    // to mean before the first step or past the last.
    return index >= 0 && index < GetDataCount() ? dataList_[index] : nullptr;
}

Shared<UI_TutorData> UI_TutorData::GetDataByJson() {
    try {
        const std::optional<std::string> text = AssetLoaderService::GetTextAsset("OXAData/runa_tutor");
        return text ? FromJson(*text) : nullptr;
    } catch (const std::exception& error) {
        LogUtils::LogErrorToSDK("GetDataByJson error!", error);
        return {};
    }
}

Shared<UI_TutorData> UI_TutorData::FromJson(const std::string& text) {
    const auto data = MakeShared<UI_TutorData>();
    for (const Json& dict : Json::Parse(text).Items())
        if (auto tutorial = UI_TutorAtomData::CreateByDict(dict))
            data->dataList_.push_back(std::move(tutorial));
    // Init throws on an empty or repeated name, so one such tutorial costs the whole set, whereas
    // one without a list of steps is merely left out above.
    data->Init();
    return data;
}

void UI_TutorData::PrintSaveTutorDataToFile(const std::string& key, const std::string& text) {
    constexpr int kIndent = 4;
    const std::filesystem::path path = Application::DataFolder() / (key + ".json");
    // The text is parsed before Write is called, so a parse that throws leaves the file untouched.
    StoreGate::Files::Write(path, Json::Parse(text).Dump(kIndent));
}

void UI_TutorData::Init() {
    dataDic_.clear();
    for (const auto& tutorial : dataList_)
        if (tutorial->Name.empty() || !dataDic_.emplace(tutorial->Name, tutorial).second)
            throw Error("A tutorial's name is missing or repeated: " + tutorial->Name);
}

Shared<UI_TutorAtomData> UI_TutorData::GetTutorAtomData(const std::string& name) const {
    return IsDataNameExist(name) ? dataDic_.at(name) : nullptr;
}

bool UI_TutorData::AddTutorAtomData(const std::string& name, const std::string& description) {
    if (IsDataNameExist(name))
        return false;
    dataList_.push_back(MakeShared<UI_TutorAtomData>(name, description));
    Init();
    return true;
}

void UI_TutorData::RenameTutorAtomData(const std::string& srcName, const std::string& newName,
                                       const std::string& description) {
    if (const auto tutorial = GetTutorAtomData(srcName)) {
        // The list and the map share this object, but the map still files it under the old name
        // until Init rebuilds it. The new name must be unused and not empty, or Init throws.
        tutorial->Name = newName;
        tutorial->Description = description;
        Init();
    }
}

void UI_TutorData::CloneAndAddTutorAtomDataByName(const std::string& srcName, const std::string& newName,
                                                  const std::string& description) {
    if (const auto tutorial = GetTutorAtomData(srcName)) {
        dataList_.push_back(tutorial->Clone(newName, description));
        Init();
    }
}

bool UI_TutorData::DeleteTutorData(const std::string& name) {
    // The list goes first, because the lookup of the pointer to erase needs the map entry that the
    // next line removes.
    std::erase(dataList_, GetTutorAtomData(name));
    return dataDic_.erase(name) > 0;
}
