/*
 * Writes the reports of UberDictionary, which passes its keys in as text so that this code needs
 * no template parameters.
 */
#include "game/core/collections/UberDictionary.h"

#include "game/core/debug/DebugSystem.h"
#include "game/ui/text/GuiManager.h"

bool UberDictionaryLabel::IsChecking() {
    return DebugSystem::CheckForMissingOrDupedKeys;
}

// Called when checking is off, after which the new value replaces the old one; with checking on,
// ReportDuplicateKey runs instead and the old value stays.
void UberDictionaryLabel::WarnOfRepeatedKey(const std::string& key) {
    Log::Warning("key repeat error!!!!key:" + key);
}

void UberDictionaryLabel::LogNullKey() {
    Log::Error("key is null");
}

// With key 7 in a dictionary named Prices at Shop, the second line ends in Shop::Prices[7].
void UberDictionaryLabel::ReportMissingKey(const std::string& key) const {
    GuiManager::ErrorMessage(Format("*** Key Not Found: {0}\n--> In dictionary: {1}::{2}[{0}]", key,
                                    m_locationOfDictionaryForDebugging, m_nameForDebugging));
}

void UberDictionaryLabel::ReportDuplicateKey(const std::string& key) const {
    GuiManager::ErrorMessage(Format("*** Trying to add Duplicate Key: {0}\n--> In dictionary: {1}[{2}]", key,
                                    m_nameForDebugging, m_locationOfDictionaryForDebugging));
}
