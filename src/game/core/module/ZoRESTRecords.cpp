/*
 * Defines the common fields of REST requests and responses, with their checks and JSON conversion.
 * A request takes the current time when built, is checked by Validate and written by ToJson; a
 * response is filled from its constructor or by Read. The error response extends the base Validate
 * and Read with its own fields.
 */
#include "game/core/module/ZoRESTRecords.h"

#include "game/core/module/ModuleUtilities.h"

ZoRESTBaseRequest::ZoRESTBaseRequest(std::string appID, std::string appVersion, std::string userID,
                                     std::string platform, std::string segments)
    : RequestTimestamp(TimeUtils::GetEpochTimestamp()),
      AppID(std::move(appID)),
      AppVersion(std::move(appVersion)),
      UserID(std::move(userID)),
      Platform(std::move(platform)),
      Segments(std::move(segments)) {}

bool ZoRESTBaseRequest::Validate() const {
    // Segments and Header may be empty. SDKVersion is required although the constructor does not
    // take it.
    return !AppID.empty() && !AppVersion.empty() && !UserID.empty() && !Platform.empty() && !SDKVersion.empty();
}

// Does not call Validate, so the caller must check first; empty fields are written too.
Json ZoRESTBaseRequest::ToJson() const {
    return Json::Object({{"requestTimestamp", RequestTimestamp},
                         {"header", Header},
                         {"appId", AppID},
                         {"appVersion", AppVersion},
                         {"userId", UserID},
                         {"platform", Platform},
                         {"segments", Segments},
                         {"sdkVersion", SDKVersion}});
}

ZoRESTBaseResponse::ZoRESTBaseResponse(std::string header, std::string status)
    : Header(std::move(header)), Status(std::move(status)) {}

void ZoRESTBaseResponse::Read(const Json& json) {
    ResponseTimestamp = json["responseTimestamp"].AsInt64();
    Header = json["header"].AsString();
    Status = json["status"].AsString();
}

ZoRESTErrorResponse::ZoRESTErrorResponse(std::string header, std::string status, int errorCode,
                                         std::string errorMessage, std::string additionalPayload)
    : ZoRESTBaseResponse(std::move(header), std::move(status)),
      ErrorCode(errorCode),
      ErrorMessage(std::move(errorMessage)),
      AdditionalPayload(std::move(additionalPayload)) {}

bool ZoRESTErrorResponse::Validate() const {
    // Code 0 passes and -1 fails. AdditionalPayload is not checked, so it may be empty.
    return ZoRESTBaseResponse::Validate() && ErrorCode >= 0 && !ErrorMessage.empty();
}

void ZoRESTErrorResponse::Read(const Json& json) {
    // Fills the timestamp, header and status, which would otherwise keep their earlier values.
    ZoRESTBaseResponse::Read(json);
    ErrorCode = json["errorCode"].AsInt();
    ErrorMessage = json["errorMessage"].AsString();
    AdditionalPayload = json["additionalPayload"].AsString();
}
