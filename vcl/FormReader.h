// Reading a window description: a small text format of nested objects with properties,
//
//   object Form1: TForm1
//     Caption = 'Title'
//     object Image1: TImage
//       Left = -1
//       OnClick = Image1Click
//     end
//   end
//
// where every object inside the form fills the form field of its name and every event names
// one of the form's handlers.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Forms.h"

// What a form class offers to its description: its class name, its fields and its handlers.
class TFormBindings {
 public:
  explicit TFormBindings(std::string FormClass) : FFormClass(std::move(FormClass)) {}

  template <class T>
  void Field(const std::string& Name, T*& Reference) {
    FFields[Name] = {std::string(T::ClassName), [&Reference](TComponent* Component) {
                       Reference = dynamic_cast<T*>(Component);
                       return Reference != nullptr;
                     }};
  }
  void Handler(const std::string& Name, TNotifyEvent Event) { FHandlers[Name] = std::move(Event); }
  void Handler(const std::string& Name, TCloseEvent Event) {
    FCloseHandlers[Name] = std::move(Event);
  }
  template <class C>
  void Handler(const std::string& Name, C* Object, void (C::*Method)(TObject*)) {
    Handler(Name, TNotifyEvent([Object, Method](TObject* Sender) { (Object->*Method)(Sender); }));
  }
  template <class C>
  void Handler(const std::string& Name, C* Object, void (C::*Method)(TObject*, TCloseAction&)) {
    Handler(Name, TCloseEvent([Object, Method](TObject* Sender, TCloseAction& Action) {
              (Object->*Method)(Sender, Action);
            }));
  }

  struct TFieldBinding {
    std::string ClassName;
    std::function<bool(TComponent*)> Assign;  // false when the component is of another class
  };

 private:
  friend class TFormReader;

  std::string FFormClass;
  std::map<std::string, TFieldBinding> FFields;
  std::map<std::string, TNotifyEvent> FHandlers;
  std::map<std::string, TCloseEvent> FCloseHandlers;
};

// Builds a form's controls and settings from a description. Any fault raises EReadError with
// the description's name and line; the form is then left half-built and must be discarded.
class TFormReader {
 public:
  static void Read(TForm& Form, std::string_view Text, std::string_view Source,
                   const TFormBindings& Bindings);
};
