/*
 * Thin helpers that hand text joining, character tests, file names and folder work to other
 * utilities. The folder methods build on one another: emptying a folder deletes it with all it
 * holds and then creates it again under the same path.
 */
#include "game/core/text/StringTools.h"

#include "game/core/text/StringUtil.h"
#include "game/persistence/stores/StoreGate.h"

std::string StringTools::Combine(const std::vector<std::string>& contents) {
    return Text::Join("", contents);
}

bool StringTools::IsStringOnlyContainEnglishNumber(const std::string& content) {
    // Underscores pass as well, so "a_1" is accepted.
    return StringUtil::IsAlphaNumericWithUnderscore(content);
}

std::string StringTools::GetFileNamePath(const std::string& path) {
    const std::vector<std::string> steps = Text::SplitAny(path, "/\\");
    // "ui/hero.png" has two steps and gives "hero"; a bare "hero.png" has one step and gives empty
    // text.
    if (steps.size() < 2 || !Text::Contains(steps.back(), '.'))
        return "";
    return FileUtil::StripExtensionFromFilename(steps.back());
}

std::string IOExtentions::CreateDirIfNotExists(const std::string& dirFullPath) {
    StoreGate::Files::CreateFolder(dirFullPath);
    return dirFullPath;
}

void IOExtentions::DeleteDirIfExists(const std::string& dirFullPath) {
    if (Files::IsFolder(dirFullPath))
        StoreGate::Files::Delete(dirFullPath);
}

void IOExtentions::EmptyDirIfExists(const std::string& dirFullPath) {
    DeleteDirIfExists(dirFullPath);
    CreateDirIfNotExists(dirFullPath);
}

bool IOExtentions::DeleteFileIfExists(const std::string& fileFullPath) {
    // A missing file answers false without a delete being tried.
    return Files::Exists(fileFullPath) && StoreGate::Files::Delete(fileFullPath);
}

std::string IOExtentions::CombinePath(const std::string& selfPath, const std::string& toCombinePath) {
    return Files::Path(selfPath) / toCombinePath;
}
