#pragma once

#include "engine/app/NativeBridge.h"

#include <filesystem>

namespace Platform {

// The native side of the SDK bridge on a desktop, in process and without a network. What belongs to the device
// lies in the data folder, and what a server would hold lies in the backend file, which several running games may
// share. See docs/desktop-sdk.md.
class DesktopSdk : public NativeBridge {
public:
    // An empty `backendFile` means "backend.db" in the data folder. Throws when a file cannot be opened.
    static std::shared_ptr<DesktopSdk> Create(const std::filesystem::path& dataFolder,
                                              const std::filesystem::path& backendFile = {});

    DesktopSdk(const std::filesystem::path& dataFolder, const std::filesystem::path& backendFile);
    ~DesktopSdk() override;

    Json Call(const std::string& method, const std::vector<Json>& arguments) override;
    void Update() override;

    // Carries out the words of a script's `sdk` command. Throws for words that it does not know.
    void Steer(const std::vector<std::string>& words);

private:
    struct Services;
    std::unique_ptr<Services> m_services;
    int m_framesUntilPoll = 0;
};

} // namespace Platform
