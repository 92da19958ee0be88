#include "FormReader.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "SysUtils.h"

namespace {

// The largest width, height or client size a description may give.
constexpr std::int64_t kMaxSize = 8192;

struct TValue {
  enum TKind { Integer, String, Identifier, Set } Kind = Integer;
  std::int64_t Number = 0;
  std::string Text;                // a string's bytes or an identifier
  std::vector<std::string> Items;  // a set's identifiers
};

bool IsIdentifierStart(char C) {
  return std::isalpha(static_cast<unsigned char>(C)) != 0 || C == '_';
}

bool IsIdentifierChar(char C) {
  return std::isalnum(static_cast<unsigned char>(C)) != 0 || C == '_';
}

// One line of a description, read left to right.
class TLineScanner {
 public:
  explicit TLineScanner(std::string_view Line) : FLine(Line) {}

  void SkipSpaces() {
    while (FAt < FLine.size() && (FLine[FAt] == ' ' || FLine[FAt] == '\t')) {
      ++FAt;
    }
  }
  bool AtEnd() {
    SkipSpaces();
    return FAt >= FLine.size();
  }
  bool Take(char C) {
    SkipSpaces();
    if (FAt < FLine.size() && FLine[FAt] == C) {
      ++FAt;
      return true;
    }
    return false;
  }
  std::optional<std::string> Identifier() {
    SkipSpaces();
    if (FAt >= FLine.size() || !IsIdentifierStart(FLine[FAt])) {
      return std::nullopt;
    }
    std::size_t Start = FAt;
    while (FAt < FLine.size() && IsIdentifierChar(FLine[FAt])) {
      ++FAt;
    }
    return std::string(FLine.substr(Start, FAt - Start));
  }
  // A property name: identifiers joined by dots, such as Font.Height.
  std::optional<std::string> DottedName() {
    auto Name = Identifier();
    while (Name && FAt < FLine.size() && FLine[FAt] == '.') {
      ++FAt;
      auto Part = Identifier();
      if (!Part) {
        return std::nullopt;
      }
      *Name += "." + *Part;
    }
    return Name;
  }
  std::optional<TValue> Value() {
    SkipSpaces();
    if (FAt >= FLine.size()) {
      return std::nullopt;
    }
    char C = FLine[FAt];
    if (C == '\'') {
      return StringValue();
    }
    if (C == '-' || std::isdigit(static_cast<unsigned char>(C)) != 0) {
      return IntegerValue();
    }
    if (C == '[') {
      return SetValue();
    }
    auto Name = Identifier();
    if (!Name) {
      return std::nullopt;
    }
    return TValue{TValue::Identifier, 0, *Name, {}};
  }

 private:
  std::optional<TValue> StringValue() {
    TValue Result{TValue::String, 0, "", {}};
    ++FAt;
    while (FAt < FLine.size()) {
      char C = FLine[FAt++];
      if (C != '\'') {
        Result.Text += C;
      } else if (FAt < FLine.size() && FLine[FAt] == '\'') {
        Result.Text += '\'';
        ++FAt;
      } else {
        return Result;
      }
    }
    return std::nullopt;  // no closing quote
  }
  std::optional<TValue> IntegerValue() {
    bool Negative = FLine[FAt] == '-';
    if (Negative) {
      ++FAt;
    }
    std::size_t Start = FAt;
    std::int64_t Number = 0;
    while (FAt < FLine.size() && std::isdigit(static_cast<unsigned char>(FLine[FAt])) != 0) {
      Number = Number * 10 + (FLine[FAt] - '0');
      if (Number > INT32_MAX + std::int64_t{1}) {
        return std::nullopt;
      }
      ++FAt;
    }
    if (FAt == Start || (FAt < FLine.size() && IsIdentifierChar(FLine[FAt]))) {
      return std::nullopt;
    }
    Number = Negative ? -Number : Number;
    if (Number > INT32_MAX) {
      return std::nullopt;
    }
    return TValue{TValue::Integer, Number, "", {}};
  }
  std::optional<TValue> SetValue() {
    TValue Result{TValue::Set, 0, "", {}};
    ++FAt;
    if (Take(']')) {
      return Result;
    }
    do {
      auto Item = Identifier();
      if (!Item) {
        return std::nullopt;
      }
      Result.Items.push_back(*Item);
    } while (Take(','));
    if (!Take(']')) {
      return std::nullopt;
    }
    return Result;
  }

  std::string_view FLine;
  std::size_t FAt = 0;
};

// Reads one description into one form, line by line.
class TDescriptionReader {
 public:
  TDescriptionReader(TForm& Form, std::string_view Source,
                     const std::map<std::string, TFormBindings::TFieldBinding>& Bindings,
                     const std::map<std::string, TNotifyEvent>& Handlers,
                     const std::map<std::string, TCloseEvent>& CloseHandlers,
                     const std::string& FormClass)
      : FForm(Form),
        FSource(Source),
        FBindings(Bindings),
        FHandlers(Handlers),
        FCloseHandlers(CloseHandlers),
        FFormClass(FormClass) {}

  [[noreturn]] void Fail(const std::string& Why) const {
    throw EReadError(std::string(FSource) + " line " + std::to_string(FLineNumber) + ": " + Why);
  }

  void Line(std::string_view Text, int Number) {
    FLineNumber = Number;
    TLineScanner Scanner(Text);
    if (Scanner.AtEnd()) {
      return;
    }
    if (FFinished) {
      Fail("text after the form's last 'end'");
    }
    auto First = Scanner.DottedName();
    if (!First) {
      Fail("malformed line");
    }
    if (*First == "object") {
      Object(Scanner);
    } else if (*First == "end") {
      if (!Scanner.AtEnd()) {
        Fail("malformed line");
      }
      End();
    } else {
      if (!Scanner.Take('=')) {
        Fail("malformed line");
      }
      auto Value = Scanner.Value();
      if (!Value || !Scanner.AtEnd()) {
        Fail("malformed value of property '" + *First + "'");
      }
      Property(*First, *Value);
    }
  }

  void Finish(int LastLine) {
    FLineNumber = LastLine;
    if (!FFinished) {
      Fail(FStarted ? "'end' missing" : "no form object");
    }
  }

 private:
  void Object(TLineScanner& Scanner) {
    auto Name = Scanner.Identifier();
    if (!Name || !Scanner.Take(':')) {
      Fail("malformed object line");
    }
    auto Class = Scanner.Identifier();
    if (!Class || !Scanner.AtEnd()) {
      Fail("malformed object line");
    }
    if (!FStarted) {
      if (*Class != FFormClass) {
        Fail("the form object is a '" + *Class + "', not a '" + FFormClass + "'");
      }
      FStarted = true;
      FForm.SetName(*Name);
      return;
    }
    if (FCurrent != nullptr) {
      Fail("an object inside a " + FCurrentClass + " is not allowed");
    }
    auto Field = FBindings.find(*Name);
    if (Field == FBindings.end()) {
      Fail("'" + *Name + "' is not a field of " + FFormClass);
    }
    if (!FFilled.insert(*Name).second) {
      Fail("'" + *Name + "' appears twice");
    }
    TComponent* Component;
    if (*Class == TImage::ClassName) {
      Component = FForm.CreateComponent<TImage>();
    } else if (*Class == TTimer::ClassName) {
      Component = FForm.CreateComponent<TTimer>();
    } else {
      Fail("unknown class '" + *Class + "'");
    }
    Component->SetName(*Name);
    if (!Field->second.Assign(Component)) {
      Fail("field '" + *Name + "' is a " + Field->second.ClassName + ", not a " + *Class);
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
          Fail("field '" + Name + "' is not in the description");
        }
      }
    } else {
      Fail("'end' without an object");
    }
  }

  void Property(const std::string& Name, const TValue& Value) {
    if (!FStarted) {
      Fail("property '" + Name + "' outside an object");
    }
    if (auto* Image = dynamic_cast<TImage*>(FCurrent)) {
      ImageProperty(*Image, Name, Value);
    } else if (auto* Timer = dynamic_cast<TTimer*>(FCurrent)) {
      TimerProperty(*Timer, Name, Value);
    } else {
      FormProperty(Name, Value);
    }
  }

  void FormProperty(const std::string& Name, const TValue& Value) {
    if (Name == "Caption") {
      FForm.SetCaption(Text(Name, Value));
    } else if (Name == "Left") {
      FForm.SetLeft(Integer(Name, Value));
    } else if (Name == "Top") {
      FForm.SetTop(Integer(Name, Value));
    } else if (Name == "ClientWidth") {
      FForm.SetClientWidth(Size(Name, Value));
    } else if (Name == "ClientHeight") {
      FForm.SetClientHeight(Size(Name, Value));
    } else if (Name == "Color") {
      FForm.SetColor(Color(Name, Value));
    } else if (Name == "BorderStyle") {
      FForm.SetBorderStyle(BorderStyle(Name, Value));
    } else if (Name == "BorderIcons") {
      SetOf(Name, Value, {"biSystemMenu", "biMinimize", "biMaximize", "biHelp"});
    } else if (Name == "Font.Name") {
      FForm.Font.Name = Text(Name, Value);
    } else if (Name == "Font.Height") {
      FForm.Font.Height = Integer(Name, Value);
    } else if (Name == "Font.Color") {
      FForm.Font.Color = Color(Name, Value);
    } else if (Name == "Font.Charset") {
      OneOf(Name, Value, {"DEFAULT_CHARSET", "ANSI_CHARSET", "EASTEUROPE_CHARSET"});
    } else if (Name == "Font.Style") {
      SetOf(Name, Value, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"});
    } else if (Name == "PixelsPerInch") {
      if (Integer(Name, Value) != 96) {
        Fail("only a layout at 96 pixels per inch is supported");
      }
    } else if (Name == "Icon") {
      FForm.SetIcon(LoadTransparentBitmap(HInstance, Identifier(Name, Value)));
    } else if (Name == "OnActivate") {
      FForm.OnActivate = NotifyHandler(Name, Value);
    } else if (Name == "OnClose") {
      auto Handler = FCloseHandlers.find(Identifier(Name, Value));
      if (Handler == FCloseHandlers.end()) {
        Fail("unknown close handler '" + Value.Text + "'");
      }
      FForm.OnClose = Handler->second;
    } else {
      Fail("unknown property '" + Name + "' of " + FFormClass);
    }
  }

  void ImageProperty(TImage& Image, const std::string& Name, const TValue& Value) {
    if (ControlProperty(Image, Name, Value)) {
      return;
    }
    if (Name == "AutoSize") {
      Image.SetAutoSize(Boolean(Name, Value));
    } else if (Name == "Transparent") {
      Image.SetTransparent(Boolean(Name, Value));
    } else if (Name == "Picture") {
      Image.Picture().LoadFromResourceName(HInstance, Identifier(Name, Value));
    } else if (Name == "OnClick") {
      Image.OnClick = NotifyHandler(Name, Value);
    } else {
      Fail("unknown property '" + Name + "' of TImage");
    }
  }

  bool ControlProperty(TControl& Control, const std::string& Name, const TValue& Value) {
    if (Name == "Left") {
      Control.SetLeft(Integer(Name, Value));
    } else if (Name == "Top") {
      Control.SetTop(Integer(Name, Value));
    } else if (Name == "Width") {
      Control.SetWidth(Size(Name, Value));
    } else if (Name == "Height") {
      Control.SetHeight(Size(Name, Value));
    } else if (Name == "Tag") {
      Control.SetTag(Integer(Name, Value));
    } else if (Name == "Visible") {
      Control.SetVisible(Boolean(Name, Value));
    } else {
      return false;
    }
    return true;
  }

  void TimerProperty(TTimer& Timer, const std::string& Name, const TValue& Value) {
    if (Name == "Enabled") {
      Timer.SetEnabled(Boolean(Name, Value));
    } else if (Name == "Interval") {
      std::int64_t Ms = Integer(Name, Value);
      if (Ms < 0) {
        Fail("property 'Interval' must not be negative");
      }
      Timer.SetInterval(static_cast<std::uint32_t>(Ms));
    } else if (Name == "Tag") {
      Timer.SetTag(Integer(Name, Value));
    } else if (Name == "OnTimer") {
      Timer.SetOnTimer(NotifyHandler(Name, Value));
    } else {
      Fail("unknown property '" + Name + "' of TTimer");
    }
  }

  std::int32_t Integer(const std::string& Name, const TValue& Value) const {
    if (Value.Kind != TValue::Integer || Value.Number < INT32_MIN) {
      Fail("property '" + Name + "' needs a whole number");
    }
    return static_cast<std::int32_t>(Value.Number);
  }
  int Size(const std::string& Name, const TValue& Value) const {
    std::int32_t Number = Integer(Name, Value);
    if (Number < 0 || Number > kMaxSize) {
      Fail("property '" + Name + "' must lie between 0 and " + std::to_string(kMaxSize));
    }
    return Number;
  }
  const std::string& Text(const std::string& Name, const TValue& Value) const {
    if (Value.Kind != TValue::String) {
      Fail("property '" + Name + "' needs a quoted text");
    }
    return Value.Text;
  }
  const std::string& Identifier(const std::string& Name, const TValue& Value) const {
    if (Value.Kind != TValue::Identifier) {
      Fail("property '" + Name + "' needs a name");
    }
    return Value.Text;
  }
  bool Boolean(const std::string& Name, const TValue& Value) const {
    return OneOf(Name, Value, {"False", "True"}) == "True";
  }
  const std::string& OneOf(const std::string& Name, const TValue& Value,
                           std::initializer_list<std::string_view> Allowed) const {
    for (std::string_view Option : Allowed) {
      if (Value.Kind == TValue::Identifier && Value.Text == Option) {
        return Value.Text;
      }
    }
    Fail("unknown value of property '" + Name + "'");
  }
  void SetOf(const std::string& Name, const TValue& Value,
             std::initializer_list<std::string_view> Allowed) const {
    if (Value.Kind != TValue::Set) {
      Fail("property '" + Name + "' needs a set");
    }
    for (const std::string& Item : Value.Items) {
      OneOf(Name, TValue{TValue::Identifier, 0, Item, {}}, Allowed);
    }
  }
  TColor Color(const std::string& Name, const TValue& Value) const {
    if (Value.Kind == TValue::Integer) {
      return static_cast<TColor>(Integer(Name, Value)) & 0xFFFFFF;
    }
    static const std::map<std::string, TColor, std::less<>> kColors = {
        {"clBlack", clBlack},
        {"clWhite", clWhite},
        {"clRed", clRed},
        {"clBtnFace", clBtnFace},
        {"clWindowText", clWindowText}};
    auto Found = kColors.find(Identifier(Name, Value));
    if (Found == kColors.end()) {
      Fail("unknown colour '" + Value.Text + "'");
    }
    return Found->second;
  }
  TFormBorderStyle BorderStyle(const std::string& Name, const TValue& Value) const {
    static const std::map<std::string, TFormBorderStyle, std::less<>> kStyles = {
        {"bsNone", bsNone},     {"bsSingle", bsSingle},         {"bsSizeable", bsSizeable},
        {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin}};
    auto Found = kStyles.find(Identifier(Name, Value));
    if (Found == kStyles.end()) {
      Fail("unknown border style '" + Value.Text + "'");
    }
    return Found->second;
  }
  TNotifyEvent NotifyHandler(const std::string& Name, const TValue& Value) const {
    auto Handler = FHandlers.find(Identifier(Name, Value));
    if (Handler == FHandlers.end()) {
      Fail("unknown handler '" + Value.Text + "'");
    }
    return Handler->second;
  }

  TForm& FForm;
  std::string_view FSource;
  const std::map<std::string, TFormBindings::TFieldBinding>& FBindings;
  const std::map<std::string, TNotifyEvent>& FHandlers;
  const std::map<std::string, TCloseEvent>& FCloseHandlers;
  const std::string& FFormClass;
  int FLineNumber = 0;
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
