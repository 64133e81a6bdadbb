#pragma once

class SaveData_HomeStats;
class SaveData_Level;
class SaveData_LevelStats;

// A play area as the save of named files takes it: the id that names its files and the records that it builds of its
// board, its statistics and, for the camp, the home's. The levels implement it.
class ISavedLevel {
public:
    virtual ~ISavedLevel() = default;

    virtual const std::string& SavedLevelId() const = 0;
    virtual Shared<SaveData_Level> GetSaveDataObject() = 0;
    virtual Shared<SaveData_LevelStats> GetStatsSaveDataObject() const = 0;
    virtual Shared<SaveData_HomeStats> GetHomeStatsSaveDataObject() = 0;
    // An event level sends the documents of its event after it is saved.
    virtual bool IsSavedEventLevel() const = 0;
};
