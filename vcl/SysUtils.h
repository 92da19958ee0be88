// The class library's errors and the checked class conversion.
#pragma once

#include <stdexcept>
#include <string>

// Base of every error the class library raises; its message is what the error box shows.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& Message) : std::runtime_error(Message) {}
};

// A resource name that the program's resources do not hold.
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// A checked conversion of an object to a class it is not an instance of.
class EInvalidCast : public Exception {
 public:
  using Exception::Exception;
};

// Picture data that cannot be decoded.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// A window description that cannot be read; the message names the line and the culprit.
class EReadError : public Exception {
 public:
  using Exception::Exception;
};

// Converts Obj to T*, raising EInvalidCast when Obj is not a T. A null Obj stays null.
template <class T, class U>
T* As(U* Obj) {
  if (Obj == nullptr) {
    return nullptr;
  }
  T* Result = dynamic_cast<T*>(Obj);
  if (Result == nullptr) {
    throw EInvalidCast("Invalid class typecast");
  }
  return Result;
}
