#include "FormProperties.h"

#include <cstdint>

#include "SysUtils.h"

namespace {

// The largest width, height or client size a description may give.
constexpr std::int64_t kMaxSize = 8192;

}  // namespace

void TDescriptionPlace::Fail(const std::string& Why) const {
  throw EReadError(std::string(FSource) + " line " + std::to_string(FLine) + ": " + Why);
}

void TFormProperties::Form(const std::string& Name, const TDescriptionValue& Value) const {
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
  } else if (Name == "BorderIcons" || Name == "Font.Style") {
    // A window's title-bar buttons follow from its border style here, and no text of a window
    // is drawn in its font: the values are read and left.
    Set(Name, Value);
  } else if (Name == "Font.Charset") {
    Identifier(Name, Value);  // text is UTF-8 whatever the description's character set
  } else if (Name == "Font.Name") {
    FForm.Font.Name = Text(Name, Value);
  } else if (Name == "Font.Height") {
    FForm.Font.Height = Integer(Name, Value);
  } else if (Name == "Font.Color") {
    FForm.Font.Color = Color(Name, Value);
  } else if (Name == "PixelsPerInch") {
    if (Integer(Name, Value) != 96) {
      FPlace.Fail("only a layout at 96 pixels per inch is supported");
    }
  } else if (Name == "Icon") {
    FForm.SetIcon(LoadTransparentBitmap(HInstance, Identifier(Name, Value)));
  } else if (Name == "OnActivate") {
    FForm.OnActivate = NotifyHandler(Name, Value);
  } else if (Name == "OnClose") {
    auto Handler = FCloseHandlers.find(Identifier(Name, Value));
    if (Handler == FCloseHandlers.end()) {
      FPlace.Fail("unknown close handler '" + Value.Text + "'");
    }
    FForm.OnClose = Handler->second;
  } else {
    FPlace.Fail("unknown property '" + Name + "' of " + FFormClass);
  }
}

void TFormProperties::Image(TImage& Image, const std::string& Name,
                            const TDescriptionValue& Value) const {
  if (Control(Image, Name, Value)) {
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
    FPlace.Fail("unknown property '" + Name + "' of TImage");
  }
}

bool TFormProperties::Control(TControl& Control, const std::string& Name,
                              const TDescriptionValue& Value) const {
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

void TFormProperties::Timer(TTimer& Timer, const std::string& Name,
                            const TDescriptionValue& Value) const {
  if (Name == "Enabled") {
    Timer.SetEnabled(Boolean(Name, Value));
  } else if (Name == "Interval") {
    std::int64_t Ms = Integer(Name, Value);
    if (Ms < 0) {
      FPlace.Fail("property 'Interval' must not be negative");
    }
    Timer.SetInterval(static_cast<std::uint32_t>(Ms));
  } else if (Name == "Tag") {
    Timer.SetTag(Integer(Name, Value));
  } else if (Name == "OnTimer") {
    Timer.SetOnTimer(NotifyHandler(Name, Value));
  } else {
    FPlace.Fail("unknown property '" + Name + "' of TTimer");
  }
}

std::int32_t TFormProperties::Integer(const std::string& Name,
                                      const TDescriptionValue& Value) const {
  if (Value.Kind != TDescriptionValue::Integer || Value.Number < INT32_MIN) {
    FPlace.Fail("property '" + Name + "' needs a whole number");
  }
  return static_cast<std::int32_t>(Value.Number);
}

int TFormProperties::Size(const std::string& Name, const TDescriptionValue& Value) const {
  std::int32_t Number = Integer(Name, Value);
  if (Number < 0 || Number > kMaxSize) {
    FPlace.Fail("property '" + Name + "' must lie between 0 and " + std::to_string(kMaxSize));
  }
  return Number;
}

const std::string& TFormProperties::Text(const std::string& Name,
                                         const TDescriptionValue& Value) const {
  if (Value.Kind != TDescriptionValue::String) {
    FPlace.Fail("property '" + Name + "' needs a quoted text");
  }
  return Value.Text;
}

const std::string& TFormProperties::Identifier(const std::string& Name,
                                               const TDescriptionValue& Value) const {
  if (Value.Kind != TDescriptionValue::Identifier) {
    FPlace.Fail("property '" + Name + "' needs a name");
  }
  return Value.Text;
}

bool TFormProperties::Boolean(const std::string& Name, const TDescriptionValue& Value) const {
  return OneOf(Name, Value, {"False", "True"}) == "True";
}

const std::string& TFormProperties::OneOf(const std::string& Name, const TDescriptionValue& Value,
                                          std::initializer_list<std::string_view> Allowed) const {
  for (std::string_view Option : Allowed) {
    if (Value.Kind == TDescriptionValue::Identifier && Value.Text == Option) {
      return Value.Text;
    }
  }
  FPlace.Fail("unknown value of property '" + Name + "'");
}

void TFormProperties::Set(const std::string& Name, const TDescriptionValue& Value) const {
  if (Value.Kind != TDescriptionValue::Set) {
    FPlace.Fail("property '" + Name + "' needs a set");
  }
}

TColor TFormProperties::Color(const std::string& Name, const TDescriptionValue& Value) const {
  if (Value.Kind == TDescriptionValue::Integer) {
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
    FPlace.Fail("unknown colour '" + Value.Text + "'");
  }
  return Found->second;
}

TFormBorderStyle TFormProperties::BorderStyle(const std::string& Name,
                                              const TDescriptionValue& Value) const {
  static const std::map<std::string, TFormBorderStyle, std::less<>> kStyles = {
      {"bsNone", bsNone},     {"bsSingle", bsSingle},         {"bsSizeable", bsSizeable},
      {"bsDialog", bsDialog}, {"bsToolWindow", bsToolWindow}, {"bsSizeToolWin", bsSizeToolWin}};
  auto Found = kStyles.find(Identifier(Name, Value));
  if (Found == kStyles.end()) {
    FPlace.Fail("unknown border style '" + Value.Text + "'");
  }
  return Found->second;
}

TNotifyEvent TFormProperties::NotifyHandler(const std::string& Name,
                                            const TDescriptionValue& Value) const {
  auto Handler = FHandlers.find(Identifier(Name, Value));
  if (Handler == FHandlers.end()) {
    FPlace.Fail("unknown handler '" + Value.Text + "'");
  }
  return Handler->second;
}
