#include "game/sdk/helpers/OxaHttpHelper.h"

namespace {

constexpr int kMaxRequestsInFlight = 4;

std::string EncodeFields(const OxaHttpHelper::Fields& fields) {
    return Text::Join("&", Lists::Select(fields, [](const auto& field) {
                          return Text::UrlEncode(field.first) + '=' + Text::UrlEncode(field.second);
                      }));
}

void AttachMultipartForm(HttpRequest& request, const OxaHttpHelper::Fields& fields, const std::string& file) {
    const std::string boundary = Text::ToHex(Digest::RandomBytes(16));
    const auto addPart = [&](const std::string& description, const std::string& content) {
        request.body +=
            Format("--{0}\r\nContent-Disposition: form-data; {1}\r\n\r\n{2}\r\n", boundary, description, content);
    };
    for (const auto& [key, value] : fields)
        addPart(Format("name=\"{0}\"", Text::UrlEncode(key)), value);
    addPart("name=\"file\"; filename=\"file.dat\"\r\nContent-Type: application/octet-stream", file);
    request.body += "--" + boundary + "--\r\n";
    request.headers.emplace_back("Content-Type", "multipart/form-data; boundary=" + boundary);
}

void AttachForm(HttpRequest& request, OxaHttpHelper::Fields fields, const std::optional<std::string>& file) {
    for (const std::string& key : fields.Keys())
        if (key.empty() || fields.At(key).empty())
            fields.Remove(key);
    request.method = "POST";
    if (file)
        return AttachMultipartForm(request, fields, *file);
    request.body = EncodeFields(fields);
    request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
}

} // namespace

Ref<OxaHttpHelper> OxaHttpHelper::Instance() {
    if (!_Instance)
        SceneObject::Create("OxaHttpHelper")->AddComponent<OxaHttpHelper>();
    return _Instance;
}

void OxaHttpHelper::OnCreate() {
    if (!_Instance)
        _Instance = this;
    Object()->KeepAcrossScenes();
}

void OxaHttpHelper::MakeRequest(const std::string& url, Handler callback, const Fields& param,
                                const std::optional<std::string>& binaryData, int timeoutSecond) {
    if (url.empty())
        return callback(std::nullopt);
    HttpRequest request{.url = url, .timeoutSeconds = static_cast<float>(timeoutSecond)};
    if (!param.empty())
        AttachForm(request, param, binaryData);
    StartRoutine(PostRequest(std::move(request), std::move(callback)));
}

Routine OxaHttpHelper::PostRequest(HttpRequest request, Handler callback) {
    while (totalRequestCount >= kMaxRequestsInFlight)
        co_await NextFrame();
    const Shared<HttpResponse> response = Http::Send(request);
    UseRequestCount();
    co_await Until([response] { return response->isDone; });
    co_await NextFrame();
    RecycleRequestCount();
    callback(response->IsOk() && response->status == 200 ? std::optional(response->body) : std::nullopt);
}

Routine OxaHttpHelper::GetRequest(std::string url, Fields get, Handler callback) {
    const Shared<HttpResponse> response = Http::Get(get.empty() ? url : url + '?' + EncodeFields(get));
    co_await Until([response] { return response->isDone; });
    callback(response->IsOk() ? std::optional(response->body) : std::nullopt);
}
