// Appends arguments to a D-Bus message: one writer for the message's top level or for a
// container inside it, which it closes when it goes.
#pragma once

#include <dbus/dbus.h>

#include <cstdint>
#include <string>

class TDBusWriter {
 public:
  explicit TDBusWriter(DBusMessage* Message) { dbus_message_iter_init_append(Message, &FIter); }
  // A container of Type (DBUS_TYPE_STRUCT, _ARRAY, _VARIANT, _DICT_ENTRY) inside Parent;
  // Signature is the element's (arrays) or the value's (variants), null otherwise.
  TDBusWriter(TDBusWriter& Parent, int Type, const char* Signature) : FParent(&Parent.FIter) {
    dbus_message_iter_open_container(FParent, Type, Signature, &FIter);
  }
  ~TDBusWriter() {
    if (FParent != nullptr) {
      dbus_message_iter_close_container(FParent, &FIter);
    }
  }
  TDBusWriter(const TDBusWriter&) = delete;
  TDBusWriter& operator=(const TDBusWriter&) = delete;

  TDBusWriter& String(const std::string& Value) { return Basic(DBUS_TYPE_STRING, Value.c_str()); }
  TDBusWriter& Path(const std::string& Value) {
    return Basic(DBUS_TYPE_OBJECT_PATH, Value.c_str());
  }
  TDBusWriter& Int32(std::int32_t Value) { return Put(DBUS_TYPE_INT32, Value); }
  TDBusWriter& UInt32(std::uint32_t Value) { return Put(DBUS_TYPE_UINT32, Value); }
  TDBusWriter& Int16(std::int16_t Value) { return Put(DBUS_TYPE_INT16, Value); }
  TDBusWriter& Double(double Value) { return Put(DBUS_TYPE_DOUBLE, Value); }
  TDBusWriter& Bool(bool Value) { return Put(DBUS_TYPE_BOOLEAN, dbus_bool_t{Value}); }
  // An object as AT-SPI names one: the bus name of its application and its path.
  TDBusWriter& Reference(const std::string& Bus, const std::string& Object) {
    TDBusWriter(*this, DBUS_TYPE_STRUCT, nullptr).String(Bus).Path(Object);
    return *this;
  }

 private:
  TDBusWriter& Basic(int Type, const char* Text) { return Put(Type, Text); }
  template <typename T>
  TDBusWriter& Put(int Type, T Value) {
    dbus_message_iter_append_basic(&FIter, Type, &Value);
    return *this;
  }

  DBusMessageIter* FParent = nullptr;
  DBusMessageIter FIter;
};
