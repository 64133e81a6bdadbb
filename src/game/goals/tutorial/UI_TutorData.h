#pragma once

class UI_TutorAtomBaseData;
class TutorPointer;

// One tutorial: a named list of steps.
class UI_TutorAtomData {
public:
    static Shared<UI_TutorAtomData> CreateByDict(const Json& dict); // null when the object cannot be read

    UI_TutorAtomData(std::string name, std::string description);

    Json GetDict() const;
    Shared<UI_TutorAtomData> Clone(const std::string& name, const std::string& description) const;
    int GetDataCount() const { return static_cast<int>(dataList_.size()); }
    Shared<UI_TutorAtomBaseData> GetDataByIndex(int index) const;

    std::string Name;
    std::string Description;
    std::string tutorAnimatorName;
    bool allowUIwhenTutor = false; // otherwise starting the tutorial closes every panel
    std::vector<Shared<UI_TutorAtomBaseData>> dataList_;
    Ref<TutorPointer> tutorAnimator; // found on the first run
};

// The set of all tutorials, with the operations of the authoring tool.
class UI_TutorData {
public:
    static Shared<UI_TutorData> GetDataByJson();                   // null when the resource is missing or unusable
    static Shared<UI_TutorData> FromJson(const std::string& text); // throws on a missing or repeated name
    static void PrintSaveTutorDataToFile(const std::string& key, const std::string& text);

    void Init();
    bool IsDataNameExist(const std::string& name) const { return dataDic_.contains(name); }
    Shared<UI_TutorAtomData> GetTutorAtomData(const std::string& name) const;

    bool AddTutorAtomData(const std::string& name, const std::string& description);
    void RenameTutorAtomData(const std::string& srcName, const std::string& newName, const std::string& description);
    void CloneAndAddTutorAtomDataByName(const std::string& srcName, const std::string& newName,
                                        const std::string& description);
    bool DeleteTutorData(const std::string& name);

    std::vector<Shared<UI_TutorAtomData>> dataList_;

private:
    std::map<std::string, Shared<UI_TutorAtomData>> dataDic_;
};
