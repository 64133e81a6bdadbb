/*
 * Stores and restores the list of seen tips, with one visitor for both directions. The sync and
 * binary forms keep the ids as text. The stream form goes through VisitTipCodes, which turns ids
 * into integer codes and back with the registered hooks.
 */
#include "game/persistence/records/files/SaveData_Tutorial.h"

#include "game/core/wiring/NeededAnswers.h"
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
    // A tip without a code leaves no placeholder: of three tips with one unknown, two codes are
    // collected.
    for (const std::string& id : m_tipsShownBefore) {
        if (const std::optional<int> code = s_hooks.codeOf ? s_hooks.codeOf(id) : std::nullopt)
            codes.push_back(*code);
    }
    bytes.Value(codes);
    if (bytes.IsWriting())
        return;
    // The ids held so far are dropped on a read, so that the record ends up with the stored tips
    // alone and not a mix of both.
    m_tipsShownBefore.clear();
    for (const int code : codes) {
        if (const std::optional<std::string> id = s_hooks.tipOf ? s_hooks.tipOf(code) : std::nullopt)
            m_tipsShownBefore.push_back(*id);
    }
}

const bool SaveData_Tutorial::s_hooksNeeded =
    NeededAnswers::Need("codes of saved tips", [] { return s_hooks.codeOf != nullptr && s_hooks.tipOf != nullptr; });
