#include "game/economy/inappmessage/InAppMessagePackData.h"

namespace Oxa::InAppMessage {

namespace {

void SetText(Json& object, const char* key, const std::string& value) {
    if (!value.empty())
        object.Set(key, value);
}

void SetNumber(Json& object, const char* key, int value) {
    if (value != 0)
        object.Set(key, value);
}

void ReadText(const Json& object, const char* key, std::string& field) {
    if (object.Has(key))
        field = object[key].ToString();
}

void ReadInt(const Json& object, const char* key, int& field) {
    if (object.Has(key))
        field = Parse::Int(object[key].ToString()).value_or(field);
}

} // namespace

bool IsSecureImageAddress(const std::string& address) {
    return address.starts_with("https://");
}

Json InAppMessagePackData::ToJson() const {
    if (id.empty())
        return Json();
    Json object = Json::Object({{"version", version}, {"id", id}});
    SetText(object, "catalog", catalog);
    object.Set("packType", static_cast<int>(packType));
    SetNumber(object, "costNum", costNum);
    if (discount != 0)
        object.Set("discount", ToText(discount));
    SetText(object, "payID", payID);
    SetText(object, "titleStr", titleStr);
    SetText(object, "bodyStr", bodyStr);
    SetText(object, "imageStr", imageStr);
    SetNumber(object, "lifeTime", lifeTime);
    SetText(object, "itemid", itemid);
    SetText(object, "uiType", uiType);
    SetText(object, "remoteConfigKey", remoteConfigKey);
    if (RewardsContainer && RewardsContainer->Count() > 0)
        object.Set("rewards", RewardsContainer->ToString());
    SetText(object, "packArea", packArea);
    SetText(object, "flagType", flagType);
    SetNumber(object, "sort", sort);
    if (_hasShow)
        object.Set("hasShow", true);
    if (ShowEndDate != DateTimeOffset::MinValue())
        object.Set("ShowEndDate", ShowEndDate.UtcTicks());
    SetText(object, "ExtraParameter1", ExtraParameter1);
    SetText(object, "ExtraParameter2", ExtraParameter2);
    SetText(object, "actionStr", actionStr);
    SetText(object, "CR_PackageID", crossPromotion_packageID);
    SetText(object, "CG_RemoteConfig", cycleGift_RemoteConfig);
    SetText(object, "CG_RemoteConfigKey", cycleGift_RemoteConfigKey);
    return object;
}

Shared<InAppMessagePackData> InAppMessagePackData::FromJson(const Json& object) {
    if (!object.IsObject() || !object["version"].IsInteger() || !object.Has("id"))
        return {};
    auto pack = MakeShared<InAppMessagePackData>();
    pack->id = object["id"].ToString();
    ReadText(object, "catalog", pack->catalog);
    if (object.Has("packType"))
        pack->packType = static_cast<InAppMessagePackType>(
            Parse::Int(object["packType"].ToString()).value_or(static_cast<int>(pack->packType)));
    ReadInt(object, "costNum", pack->costNum);
    if (object.Has("discount"))
        pack->discount = Parse::Float(object["discount"].ToString()).value_or(pack->discount);
    ReadText(object, "payID", pack->payID);
    ReadText(object, "titleStr", pack->titleStr);
    ReadText(object, "bodyStr", pack->bodyStr);
    ReadText(object, "imageStr", pack->imageStr);
    ReadInt(object, "lifeTime", pack->lifeTime);
    ReadText(object, "itemid", pack->itemid);
    ReadText(object, "uiType", pack->uiType);
    ReadText(object, "remoteConfigKey", pack->remoteConfigKey);
    if (object.Has("rewards"))
        pack->RewardsContainer = RewardPackContainer::ToContainer(object["rewards"].ToString());
    ReadText(object, "packArea", pack->packArea);
    ReadText(object, "flagType", pack->flagType);
    ReadInt(object, "sort", pack->sort);
    if (object.Has("hasShow"))
        pack->_hasShow = Parse::Bool(object["hasShow"].ToString()).value_or(false);
    if (object.Has("ShowEndDate"))
        if (const auto ticks = Parse::Int64(object["ShowEndDate"].ToString()))
            pack->ShowEndDate = DateTimeOffset(*ticks, TimeSpan());
    ReadText(object, "ExtraParameter1", pack->ExtraParameter1);
    ReadText(object, "ExtraParameter2", pack->ExtraParameter2);
    ReadText(object, "actionStr", pack->actionStr);
    ReadText(object, "CR_PackageID", pack->crossPromotion_packageID);
    ReadText(object, "CG_RemoteConfig", pack->cycleGift_RemoteConfig);
    ReadText(object, "CG_RemoteConfigKey", pack->cycleGift_RemoteConfigKey);
    return pack;
}

} // namespace Oxa::InAppMessage
