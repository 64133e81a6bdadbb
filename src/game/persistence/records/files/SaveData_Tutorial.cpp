#include "game/persistence/records/files/SaveData_Tutorial.h"

#include "game/goals/tips/TomeTip.h"
#include "game/persistence/records/ByteArchive.h"
#include "game/persistence/records/SyncArchive.h"

void SaveData_Tutorial::VisitSync(SyncArchive& sync) {
    sync.Value(SyncKeys_Tutorial::TipsShown, m_tipsShownBefore);
}

void SaveData_Tutorial::VisitBytes(ByteArchive& bytes) {
    if (!bytes.SupportedVersion(1, "SaveData_Tutorial"))
        return;
    if (bytes.IsStream())
        VisitTipCodes(bytes);
    else
        bytes.Value(m_tipsShownBefore);
}

// Tips and codes that the table does not know are left out.
void SaveData_Tutorial::VisitTipCodes(ByteArchive& bytes) {
    std::vector<int> codes;
    for (const std::string& id : m_tipsShownBefore) {
        if (const auto tip = TomeTip::Tips.Get(id))
            codes.push_back(tip->Code);
    }
    bytes.Value(codes);
    if (bytes.IsWriting())
        return;
    m_tipsShownBefore.clear();
    for (const int code : codes) {
        if (TomeTip::tipCodeDict.ContainsKey(code))
            m_tipsShownBefore.push_back(TomeTip::tipCodeDict.At(code));
    }
}
