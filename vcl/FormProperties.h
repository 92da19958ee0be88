// The properties a window description may set, on its form, an image and a timer: each value
// checked against its property and given to its object. Used by the description reader only.
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "FormScanner.h"
#include "Forms.h"

// Where reading a description stands, and how a fault there is raised.
class TDescriptionPlace {
 public:
  explicit TDescriptionPlace(std::string_view Source) : FSource(Source) {}

  void SetLine(int Number) { FLine = Number; }
  // Raises EReadError with the description's name, the line and Why.
  [[noreturn]] void Fail(const std::string& Why) const;

 private:
  std::string_view FSource;
  int FLine = 0;
};

class TFormProperties {
 public:
  // Handlers are the names an event property may give; none is owned, and all must outlive
  // this.
  TFormProperties(TForm& Form, const TDescriptionPlace& Place,
                  const std::map<std::string, TNotifyEvent>& Handlers,
                  const std::map<std::string, TCloseEvent>& CloseHandlers,
                  const std::string& FormClass)
      : FForm(Form),
        FPlace(Place),
        FHandlers(Handlers),
        FCloseHandlers(CloseHandlers),
        FFormClass(FormClass) {}

  void Form(const std::string& Name, const TDescriptionValue& Value) const;
  void Image(TImage& Image, const std::string& Name, const TDescriptionValue& Value) const;
  void Timer(TTimer& Timer, const std::string& Name, const TDescriptionValue& Value) const;

 private:
  // The properties every control has; false when Name is not one of them.
  bool Control(TControl& Control, const std::string& Name, const TDescriptionValue& Value) const;

  std::int32_t Integer(const std::string& Name, const TDescriptionValue& Value) const;
  int Size(const std::string& Name, const TDescriptionValue& Value) const;
  const std::string& Text(const std::string& Name, const TDescriptionValue& Value) const;
  const std::string& Identifier(const std::string& Name, const TDescriptionValue& Value) const;
  bool Boolean(const std::string& Name, const TDescriptionValue& Value) const;
  const std::string& OneOf(const std::string& Name, const TDescriptionValue& Value,
                           std::initializer_list<std::string_view> Allowed) const;
  void Set(const std::string& Name, const TDescriptionValue& Value) const;
  TColor Color(const std::string& Name, const TDescriptionValue& Value) const;
  TFormBorderStyle BorderStyle(const std::string& Name, const TDescriptionValue& Value) const;
  TNotifyEvent NotifyHandler(const std::string& Name, const TDescriptionValue& Value) const;

  TForm& FForm;
  const TDescriptionPlace& FPlace;
  const std::map<std::string, TNotifyEvent>& FHandlers;
  const std::map<std::string, TCloseEvent>& FCloseHandlers;
  const std::string& FFormClass;
};
