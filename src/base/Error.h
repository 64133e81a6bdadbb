#pragma once

#include <stdexcept>
#include <string>

// The failure that all of our code throws. It is caught and logged at the edges of the frame.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Thrown when an empty or dead handle is used.
class NullError : public Error {
public:
    using Error::Error;
};

// The unqualified name of the exception's class, for reports.
std::string ExceptionTypeName(const std::exception& exception);

// The readable form of a name that `typeid` gives.
std::string Demangle(const char* typeName);

// The readable name of the function that holds the code address; empty when unknown. A stack trace gives the
// addresses that calls return to: the call itself is the byte before.
const std::string& FunctionNameAt(void* address);

[[noreturn]] void ThrowNullError();
