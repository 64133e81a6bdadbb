#pragma once

// Small web requests for the SDK module. The handler gets the reply's body, or nothing after any failure.
class OxaHttpHelper : public Component {
public:
    using Fields = OrderedMap<std::string, std::string>;
    using Handler = Action<const std::optional<std::string>&>;

    static Ref<OxaHttpHelper> Instance();

    // Posts the fields as a form, or sends a GET when there are none. At most four are in flight; others wait.
    void MakeRequest(const std::string& url, Handler callback, const Fields& param = {},
                     const std::optional<std::string>& binaryData = {}, int timeoutSecond = 10);
    // Sends the fields as a query string, outside that limit.
    static Routine GetRequest(std::string url, Fields get, Handler callback);

    static int GetCurTotalRequestCount() { return totalRequestCount; }
    static void UseRequestCount() { ++totalRequestCount; }
    static void RecycleRequestCount() { totalRequestCount = std::max(totalRequestCount - 1, 0); }

    void OnCreate() override;

private:
    static Routine PostRequest(HttpRequest request, Handler callback);

    static inline Ref<OxaHttpHelper> _Instance;
    static inline int totalRequestCount = 0;
};
