/*
 * Declares the records for a request that is written out as Json and for responses that are read
 * in from it. A response is built with defaults, filled by the virtual `Read`, then asked through
 * `Validate` whether it is usable.
 */
#pragma once

// The records of a REST exchange with the studio's backend. The game sends none of them.

class IValidatable {
public:
    virtual ~IValidatable() = default;
    virtual bool Validate() const = 0;
};

// Has a `Validate` of its own but does not derive from `IValidatable`, so code that takes that
// interface accepts responses and not this.
class ZoRESTBaseRequest {
public:
    ZoRESTBaseRequest(std::string appID = "", std::string appVersion = "", std::string userID = "",
                      std::string platform = "", std::string segments = "");

    bool Validate() const;
    Json ToJson() const;

    int64_t RequestTimestamp; // seconds since 1970
    std::string Header;
    std::string AppID;
    std::string AppVersion;
    std::string UserID;
    std::string Platform;
    std::string Segments;
    std::string SDKVersion;
};

class ZoRESTBaseResponse : public IValidatable {
public:
    ZoRESTBaseResponse(std::string header = "", std::string status = "");

    // Looks at Status alone: a response with a timestamp and header but an empty Status still
    // fails.
    bool Validate() const override { return !Status.empty(); }
    virtual std::string CreateValidationString(const std::string& sharedSecret) const = 0;
    virtual void Read(const Json& json);

    int64_t ResponseTimestamp = 0;
    std::string Header;
    std::string Status;
};

class ZoRESTErrorResponse : public ZoRESTBaseResponse {
public:
    ZoRESTErrorResponse(std::string header = "", std::string status = "", int errorCode = 0,
                        std::string errorMessage = "", std::string additionalPayload = "");

    bool Validate() const override;
    // The base leaves this pure, so the class could not be instantiated without it. The secret
    // plays no part.
    std::string CreateValidationString(const std::string&) const override { return ""; }
    void Read(const Json& json) override;

    int ErrorCode;
    std::string ErrorMessage;
    std::string AdditionalPayload;
};
