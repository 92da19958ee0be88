#include "FormReader.h"

#include <set>

#include "FormProperties.h"
#include "FormScanner.h"

namespace {

// Reads one description into one form, line by line: the objects and their nesting here, each
// property through the property tables.
class TDescriptionReader {
 public:
  TDescriptionReader(TForm& Form, std::string_view Source,
                     const std::map<std::string, TFormBindings::TFieldBinding>& Bindings,
                     const std::map<std::string, TNotifyEvent>& Handlers,
                     const std::map<std::string, TCloseEvent>& CloseHandlers,
                     const std::string& FormClass)
      : FForm(Form),
        FPlace(Source),
        FProperties(Form, FPlace, Handlers, CloseHandlers, FormClass),
        FBindings(Bindings),
        FFormClass(FormClass) {}

  void Line(std::string_view Text, int Number) {
    FPlace.SetLine(Number);
    TLineScanner Scanner(Text);
    if (Scanner.AtEnd()) {
      return;
    }
    if (FFinished) {
      FPlace.Fail("text after the form's last 'end'");
    }
    auto First = Scanner.DottedName();
    if (!First) {
      FPlace.Fail("malformed line");
    }
    if (*First == "object") {
      Object(Scanner);
    } else if (*First == "end") {
      if (!Scanner.AtEnd()) {
        FPlace.Fail("malformed line");
      }
      End();
    } else {
      if (!Scanner.Take('=')) {
        FPlace.Fail("malformed line");
      }
      auto Value = Scanner.Value();
      if (!Value || !Scanner.AtEnd()) {
        FPlace.Fail("malformed value of property '" + *First + "'");
      }
      Property(*First, *Value);
    }
  }

  void Finish(int LastLine) {
    FPlace.SetLine(LastLine);
    if (!FFinished) {
      FPlace.Fail(FStarted ? "'end' missing" : "no form object");
    }
  }

 private:
  void Object(TLineScanner& Scanner) {
    auto Name = Scanner.Identifier();
    if (!Name || !Scanner.Take(':')) {
      FPlace.Fail("malformed object line");
    }
    auto Class = Scanner.Identifier();
    if (!Class || !Scanner.AtEnd()) {
      FPlace.Fail("malformed object line");
    }
    if (!FStarted) {
      if (*Class != FFormClass) {
        FPlace.Fail("the form object is a '" + *Class + "', not a '" + FFormClass + "'");
      }
      FStarted = true;
      FForm.SetName(*Name);
      return;
    }
    if (FCurrent != nullptr) {
      FPlace.Fail("an object inside a " + FCurrentClass + " is not allowed");
    }
    auto Field = FBindings.find(*Name);
    if (Field == FBindings.end()) {
      FPlace.Fail("'" + *Name + "' is not a field of " + FFormClass);
    }
    if (!FFilled.insert(*Name).second) {
      FPlace.Fail("'" + *Name + "' appears twice");
    }
    TComponent* Component;
    if (*Class == TImage::ClassName) {
      Component = FForm.CreateComponent<TImage>();
    } else if (*Class == TTimer::ClassName) {
      Component = FForm.CreateComponent<TTimer>();
    } else {
      FPlace.Fail("unknown class '" + *Class + "'");
    }
    Component->SetName(*Name);
    if (!Field->second.Assign(Component)) {
      FPlace.Fail("field '" + *Name + "' is a " + Field->second.ClassName + ", not a " + *Class);
    }
    FCurrent = Component;
    FCurrentClass = *Class;
  }

  void End() {
    if (FCurrent != nullptr) {
      FCurrent = nullptr;
    } else if (FStarted) {
      FFinished = true;
      for (const auto& [Name, Binding] : FBindings) {
        if (FFilled.count(Name) == 0) {
          FPlace.Fail("field '" + Name + "' is not in the description");
        }
      }
    } else {
      FPlace.Fail("'end' without an object");
    }
  }

  void Property(const std::string& Name, const TDescriptionValue& Value) {
    if (!FStarted) {
      FPlace.Fail("property '" + Name + "' outside an object");
    }
    if (auto* Image = dynamic_cast<TImage*>(FCurrent)) {
      FProperties.Image(*Image, Name, Value);
    } else if (auto* Timer = dynamic_cast<TTimer*>(FCurrent)) {
      FProperties.Timer(*Timer, Name, Value);
    } else {
      FProperties.Form(Name, Value);
    }
  }

  TForm& FForm;
  TDescriptionPlace FPlace;
  TFormProperties FProperties;  // after FPlace, which it refers to
  const std::map<std::string, TFormBindings::TFieldBinding>& FBindings;
  const std::string& FFormClass;
  bool FStarted = false;
  bool FFinished = false;
  TComponent* FCurrent = nullptr;  // the object being read inside the form, if any
  std::string FCurrentClass;
  std::set<std::string> FFilled;
};

}  // namespace

void TFormReader::Read(TForm& Form, std::string_view Text, std::string_view Source,
                       const TFormBindings& Bindings) {
  TDescriptionReader Reader(Form, Source, Bindings.FFields, Bindings.FHandlers,
                            Bindings.FCloseHandlers, Bindings.FFormClass);
  int Number = 0;
  std::size_t Start = 0;
  while (Start <= Text.size()) {
    std::size_t Stop = Text.find('\n', Start);
    std::string_view Line =
        Text.substr(Start, Stop == std::string_view::npos ? Text.npos : Stop - Start);
    if (!Line.empty() && Line.back() == '\r') {
      Line.remove_suffix(1);
    }
    Reader.Line(Line, ++Number);
    if (Stop == std::string_view::npos) {
      break;
    }
    Start = Stop + 1;
  }
  Reader.Finish(Number);
}
