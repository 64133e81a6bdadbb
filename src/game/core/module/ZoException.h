#pragma once

// The error codes of the module framework.
struct ZoCoreErrors {
    static constexpr int GENERIC_EXCEPTION = 10000;
    static constexpr int SERVICE_PARAMTERS_ARE_NOT_SET_IN_CONTEXT__ERROR_CODE = 10001;
    static constexpr int SERVICE_NOT_INITIALIZED_OR_NOT_FOUND = 10002;
    static constexpr int SERVICE_DEPENDENCY_NOT_INITIALIZED_OR_NOT_FOUND = 10003;
    static constexpr int SDK_NOT_CONFIGURED_PROPERLY_TO_RUN = 10004;
    static constexpr int SDK_SUB_CONTEXT_CANNOT_BE_VALIDATED = 10005;
    static constexpr int PARAMETERS_CANNOT_BE_VALIDATED = 10006;
    static constexpr int SERVICE_ADAPTER_IS_NOT_READY = 10007;

    static const std::map<int, std::string>& ERROR_MESSAGE_MAP();
};

// A failure of the module framework.
class ZoException : public Error {
public:
    ZoException(int code, const std::string& message) : Error(message), ErrorCode(code) {}

    int ErrorCode;
};

// The message templates of the module errors, by code.
class ZoErrorRepository {
public:
    static constexpr int ERROR_REPOSITORY_CANNOT_REGISTER = 99999;

    static void Start();
    static bool IsStarted() { return flagStarted; }
    static void RegisterError(int code, const std::string& message);
    static void RegisterError(const std::map<int, std::string>& errors);
    static std::optional<std::string> GetErrorMessage(int code);

private:
    static inline std::map<int, std::string> errorRepo;
    static inline bool flagStarted = false;
};

// Builds a module error from its registered template and the class that reports it, or from a message of its own.
class ZoExceptionHelper {
public:
    using Arguments = std::vector<std::string>;

    static ZoException CreateException(int code, const std::type_info& source, const Arguments& args = {});
    static ZoException CreateException(int code, const std::string& message, const Arguments& args = {});
    // A source of `void` stands for none.
    static std::string CreateErrorMessage(int code, const std::type_info& source, const Arguments& args = {});
    static std::string CreateErrorMessage(int code, const std::string& message, const Arguments& args = {});
};
