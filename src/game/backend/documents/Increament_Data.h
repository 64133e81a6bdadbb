#pragma once

#include "game/backend/documents/ServerMessage.h"

// The player's options in the cloud. Each change is sent on its own.
class Increament_Data : public CloudDocument<Increament_Data> {
public:
    static void SetSoundOn(bool on) { SendOption("sound", on); }
    static void SetMusicOn(bool on) { SendOption("music", on); }
    static void SetNotifyOn(bool on) { SendOption("notify", on); }
    static void SetTutorialOn(bool on) { SendOption("tutorial", on); }
    static void SetAutonomyOn(bool on) { SendOption("autonomy", on); }
    static void SetConfirmOn(bool on) { SendOption("confirm", on); }
    static void SetNoPurchaseOn(bool on) { SendOption("no_purchase", on); }
    static void SetDecorateOn(bool on) { SendOption("decorate", on); }
    static void SetWhiteHighLightOn(bool on) { SendOption("whitehighlight", on); }

    std::string GetMessageName() const override { return "increament_data"; }
    // Applies the options that were read for a restore to the live game, once.
    void Sync();
    void SaveCloudDataToLocal() override { m_restored = m_cloudData; }

protected:
    Json GetLocalData() override;

private:
    static void SendOption(const std::string& key, bool on);

    Json m_restored;
};
