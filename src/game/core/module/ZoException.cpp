/*
 * Keeps message templates by error code and builds exceptions whose text carries the code, the
 * filled-in template and the reporting class. CreateException only returns the exception, so the
 * caller must throw it. Looking up a template starts the repository on demand, while the overloads
 * that take a ready message do not touch it.
 */
#include "game/core/module/ZoException.h"

namespace {
// Uses the ready-message form, which makes no repository lookup, so a refusal during Start cannot
// lead back into Start.
[[noreturn]] void RefuseRegistration(const std::string& reason) {
    throw ZoExceptionHelper::CreateException(ZoErrorRepository::ERROR_REPOSITORY_CANNOT_REGISTER,
                                             "Cannot register error to repository. Reason: " + reason);
}
} // namespace

const std::map<int, std::string>& ZoCoreErrors::ERROR_MESSAGE_MAP() {
    static const std::map<int, std::string> messages = {
        {GENERIC_EXCEPTION, "An exception occured! Details: {0}"},
        {SERVICE_PARAMTERS_ARE_NOT_SET_IN_CONTEXT__ERROR_CODE,
         "Context parameters are not configured properly for service \"{0}\"."},
        {SERVICE_NOT_INITIALIZED_OR_NOT_FOUND,
         "Somebody is trying to access \"{0}\" but service key not found or service is not ready yet."},
        {SERVICE_DEPENDENCY_NOT_INITIALIZED_OR_NOT_FOUND,
         "Service has dependency to \"{0}\" but cannot dependent service is null or not initialized."},
        {SDK_NOT_CONFIGURED_PROPERLY_TO_RUN,
         "Service SDK \"{0}\" is not properly configured. Breaking the service initialization."},
        {SDK_SUB_CONTEXT_CANNOT_BE_VALIDATED, "Service SDK sub context cannot be validated. Details: {0}"},
        {PARAMETERS_CANNOT_BE_VALIDATED, "Cannot validate parameters passed. Details: {0}"},
        {SERVICE_ADAPTER_IS_NOT_READY, "Service communication adapter is not ready yet for service \"{0}\""}};
    return messages;
}

void ZoErrorRepository::Start() {
    // Registering the same codes twice would throw, so repeat calls must stop here.
    if (flagStarted)
        return;
    RegisterError(ZoCoreErrors::ERROR_MESSAGE_MAP());
    flagStarted = true;
}

void ZoErrorRepository::RegisterError(int code, const std::string& message) {
    if (code < 1 || message.empty())
        RefuseRegistration("Invalid parameters...");
    // `emplace` keeps the existing message and reports false for a known code. The repository's
    // own refusal code is reserved and cannot be given a template.
    if (code == ERROR_REPOSITORY_CANNOT_REGISTER || !errorRepo.emplace(code, message).second)
        RefuseRegistration("Error code already registered...");
}

void ZoErrorRepository::RegisterError(const std::map<int, std::string>& errors) {
    if (errors.empty())
        RefuseRegistration("Invalid parameters...");
    // Codes go in one at a time, in ascending order; if one is refused, those before it stay
    // registered.
    for (const auto& [code, message] : errors)
        RegisterError(code, message);
}

std::optional<std::string> ZoErrorRepository::GetErrorMessage(int code) {
    Start();
    const auto entry = errorRepo.find(code);
    return entry == errorRepo.end() ? std::nullopt : std::optional(entry->second);
}

ZoException ZoExceptionHelper::CreateException(int code, const std::type_info& source, const Arguments& args) {
    return {code, CreateErrorMessage(code, source, args)};
}

ZoException ZoExceptionHelper::CreateException(int code, const std::string& message, const Arguments& args) {
    return {code, CreateErrorMessage(code, message, args)};
}

std::string ZoExceptionHelper::CreateErrorMessage(int code, const std::type_info& source, const Arguments& args) {
    const std::optional<std::string> message = ZoErrorRepository::GetErrorMessage(code);
    // An unregistered code 5 gives "[5] [message_not_defined]", without source or arguments.
    if (!message)
        return Concat("[", code, "] [message_not_defined]");
    const std::string sourceName = source == typeid(void) ? "undefined_source" : ModuleTypeName(source);
    // Code 10001 with argument "X", reported by ZoApp, gives: [10001] Context parameters are not
    // configured properly for service "X". [source:ZoApp]
    return CreateErrorMessage(code, *message, args) + " [source:" + sourceName + "]";
}

std::string ZoExceptionHelper::CreateErrorMessage(int code, const std::string& message, const Arguments& args) {
    const std::string prefix = Concat("[", code, "] ");
    // The arguments are still listed, so their details are not lost: a and b end the text with
    // "[args:a, b]".
    if (message.empty())
        return prefix + " [message_not_defined] " + (args.empty() ? "" : "[args:" + Text::Join(", ", args) + "]");
    // Without arguments the message is not formatted, so a placeholder such as {0} stays as
    // written.
    return prefix + (args.empty() ? message : FormatList(message, args));
}
