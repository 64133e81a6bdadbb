#pragma once

#include "game/core/services/ZoServices.h"

// The places for uploading the player's camp and creatures to the game server, so that friends could visit them
// there. Camp visits fetch the visited camp through a cloud function instead, so these upload and download nothing.

// The transport of the cloud key/value service.
class ZoNakamaStorageApi {
public:
    struct UploadRequest {
        OrderedMap<std::string, std::string> data;
    };
    struct DownloadRequest {
        std::vector<std::string> keys;
    };

    // No request is made: both give an empty task.
    Shared<CloudTask<bool>> Upload(const OrderedMap<std::string, std::string>& data);
    Shared<CloudTask<OrderedMap<std::string, std::string>>> Download(const std::vector<std::string>& keys);
    // "[Nakama] " and the message, to the debug log.
    static void Log(const std::string& message);
};

class ZoNakamaCloudService : public ICloudService {
public:
    void Awake() override {}
    void Start() override {}
    void Destroy() override {}

    // No request is made: both give an empty task.
    Shared<CloudTask<bool>> Upload(const OrderedMap<std::string, std::string>& data) override;
    Shared<CloudTask<OrderedMap<std::string, std::string>>> Download(const std::vector<std::string>& keys) override;
};

// Whether the camp has changed since it was last uploaded, kept in the preferences.
class ZoNakamaCloudSave {
public:
    static constexpr const char* kDirtyKey = "nakama_cloud_dirty";

    // Only while uploads are switched on in the settings.
    static bool IsDirty();
    // Not flushed to storage here.
    static void SetDirty(bool value);
    static void UploadCampAndDragons() {}
};
