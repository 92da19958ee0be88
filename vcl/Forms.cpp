// The form: its window, its composition, and the clicks and keys that reach its controls.
#include "Forms.h"

#include <algorithm>

#include "FormReader.h"
#include "SysUtils.h"

TForm::TForm(TComponent* Owner) : TComponent(Owner) {}

TForm::~TForm() {
  // The window goes first, while the controls it shows still exist.
  FWindow.reset();
  DestroyComponents();
}

void TForm::SetCaption(const std::string& Value) {
  FCaption = Value;
  if (FWindow) {
    FWindow->SetTitle(FCaption);
  }
}

void TForm::SetClientWidth(int Value) {
  FClientWidth = Value;
  if (FWindow) {
    FWindow->SetClientSize(FClientWidth, FClientHeight);
  }
  Invalidate();
}

void TForm::SetClientHeight(int Value) {
  FClientHeight = Value;
  if (FWindow) {
    FWindow->SetClientSize(FClientWidth, FClientHeight);
  }
  Invalidate();
}

void TForm::SetColor(TColor Value) {
  FColor = Value;
  Invalidate();
}

void TForm::Show() {
  if (!FWindow) {
    TWindowSpec Wanted;
    Wanted.Title = FCaption;
    Wanted.Left = FLeft;
    Wanted.Top = FTop;
    Wanted.ClientWidth = std::max(1, FClientWidth);
    Wanted.ClientHeight = std::max(1, FClientHeight);
    Wanted.Resizable = FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin;
    Wanted.Bordered = FBorderStyle != bsNone;
    if (FIcon && !FIcon->Pixels().Empty()) {
      Wanted.Icon = &FIcon->Pixels();
      Wanted.IconKey = FIcon->Key();
    }
    Wanted.Commands = FCommands;
    FWindow = Application.Platform().OpenWindow(Wanted);
  }
  FWindow->Show();
  FShowing = true;
  Expose();
}

void TForm::Invalidate(const TRect& Part) {
  FDirty = true;
  FInvalid.Add(Intersection(Part, {0, 0, FClientWidth, FClientHeight}));
}

void TForm::Expose() {
  FExposed = true;
  Invalidate();
}

void TForm::Close() {
  TCloseAction Action = caHide;
  if (OnClose) {
    try {
      OnClose(this, Action);
    } catch (const std::exception& Error) {
      Application.ShowException(Error);
      return;  // a failed close handler keeps the window open
    }
  }
  if (Action == caNone) {
    return;
  }
  FShowing = false;
  if (FWindow) {
    FWindow->Hide();
  }
  if (Application.MainForm() == this) {
    Application.Terminate();
  }
}

void TForm::Compose(TPixels& Target, TPoint Origin) {
  const TRect All = Target.Bounds();
  FillPixels(Target, All, 0, 0, All.Width, All.Height, PixelOf(FColor));
  for (int I = 0; I < ComponentCount(); ++I) {
    if (auto* Control = dynamic_cast<TControl*>(Components(I)); Control && Control->Visible()) {
      Control->PaintTo(Target, Origin);
    }
  }
  PaintFocus(Target, Origin);
}

namespace {

// The focus outline: dark, light and dark rings just outside the control, clear on any
// picture.
constexpr int kFocusRings = 3;

}  // namespace

TRect TForm::FocusOutline() {
  const TControl* Control = Focused();
  if (Control == nullptr) {
    return {};
  }
  return {Control->Left() - kFocusRings, Control->Top() - kFocusRings,
          Control->Width() + 2 * kFocusRings, Control->Height() + 2 * kFocusRings};
}

void TForm::PaintFocus(TPixels& Target, TPoint Origin) {
  const TRect Outline = FocusOutline();
  if (Outline.Empty()) {
    return;
  }
  const TPixel Colours[kFocusRings] = {PixelOf(clBlack), PixelOf(RGB(255, 220, 0)),
                                       PixelOf(clBlack)};
  const TRect Clip = Target.Bounds();
  for (int Ring = 0; Ring < kFocusRings; ++Ring) {
    const int X = Outline.X - Origin.X + Ring, Y = Outline.Y - Origin.Y + Ring;
    const int Width = Outline.Width - 2 * Ring, Height = Outline.Height - 2 * Ring;
    FillPixels(Target, Clip, X, Y, Width, 1, Colours[Ring]);
    FillPixels(Target, Clip, X, Y + Height - 1, Width, 1, Colours[Ring]);
    FillPixels(Target, Clip, X, Y, 1, Height, Colours[Ring]);
    FillPixels(Target, Clip, X + Width - 1, Y, 1, Height, Colours[Ring]);
  }
}

TAccessibleView TForm::AccessibleView() {
  TAccessibleView View;
  View.Name = FAccessibleDescription != nullptr ? FAccessibleDescription->BoardName() : FCaption;
  if (FAccessibleDescription != nullptr) {
    View.State = FAccessibleDescription->StateText();
    View.Message = FAccessibleDescription->MessageText();
  }
  const TControl* Now = Focused();
  for (const TFocus::TTarget& Target : FocusTargets()) {
    if (Target.Control == Now) {
      View.Focused = static_cast<int>(View.Controls.size());
    }
    const TControl& Control = *Target.Control;
    View.Controls.push_back({Control.Name(),
                             FAccessibleDescription != nullptr
                                 ? FAccessibleDescription->ControlName(Control)
                                 : Control.Name(),
                             Clipped({0, 0, FClientWidth, FClientHeight}, Control.Left(),
                                     Control.Top(), Control.Width(), Control.Height())});
  }
  return View;
}

void TForm::Describe() {
  if (!FWindow || !FWindow->Describes()) {
    return;
  }
  TAccessibleView View = AccessibleView();
  if (!FWasDescribed || View != FDescribed) {
    FDescribed = std::move(View);
    FWasDescribed = true;
    FWindow->Describe(FDescribed);
  }
}

void TForm::Present() {
  PresentPixels();
  Describe();
}

void TForm::PresentPixels() {
  if (!FWindow) {
    return;
  }
  const TRect Client{0, 0, FClientWidth, FClientHeight};
  if (FExposed) {
    FExposed = false;
    FInvalid.Add(Client);
  }
  // The outline goes with the focus, which may have passed on to another control unseen.
  if (const TRect Outline = FocusOutline(); Outline != FShownOutline) {
    FInvalid.Add(Intersection(FShownOutline, Client));
    FInvalid.Add(Intersection(Outline, Client));
    FShownOutline = Outline;
  }
  // Only the invalidated parts can differ from what the window shows.
  const bool Changed = !FInvalid.Empty();
  for (const TRect& Part : FInvalid.Rects()) {
    PutPart(Part);
  }
  FInvalid.Clear();
  FDirty = false;
  if (Changed) {
    FWindow->Present();
  }
}

namespace {

// The most pixels composed at a time. The window keeps its picture, so the program holds no
// more of it than this, and a strip this size comes from the heap and goes back to it.
constexpr int kStripPixels = 1 << 14;

}  // namespace

void TForm::PutPart(const TRect& Part) {
  if (Part.Empty()) {
    return;
  }
  const int Rows = std::max(1, kStripPixels / Part.Width);
  for (int Y = Part.Y; Y < Part.Y + Part.Height; Y += Rows) {
    TPixels Strip(Part.Width, std::min(Rows, Part.Y + Part.Height - Y));
    Compose(Strip, {Part.X, Y});
    FWindow->Put(Strip, Part.X, Y);
  }
}

TControl* TForm::ControlAt(int X, int Y) const {
  for (int I = ComponentCount() - 1; I >= 0; --I) {
    auto* Control = dynamic_cast<TControl*>(Components(I));
    if (Control != nullptr && Control->Visible() && Control->Contains(X, Y)) {
      return Control;
    }
  }
  return nullptr;
}

void TForm::Input() {
  if (OnInput) {
    TNotifyEvent Handler = OnInput;
    Application.Protect([&] { Handler(this); });
  }
}

void TForm::MouseDown(int X, int Y) {
  Input();
  if (FFocus.Held()) {
    FFocus.Clear();
    Invalidate();
  }
  FPressed = ControlAt(X, Y);
}

std::optional<TPoint> TForm::ClickablePoint(const TControl* Control) const {
  if (Control == nullptr || !Control->Visible()) {
    return std::nullopt;
  }
  const TRect Area =
      Intersection({Control->Left(), Control->Top(), Control->Width(), Control->Height()},
                   {0, 0, FClientWidth, FClientHeight});
  if (Area.Empty()) {
    return std::nullopt;
  }
  const TPoint Centre{Area.X + Area.Width / 2, Area.Y + Area.Height / 2};
  if (ControlAt(Centre.X, Centre.Y) == Control) {
    return Centre;
  }
  for (int Y = Area.Y; Y < Area.Y + Area.Height; ++Y) {
    for (int X = Area.X; X < Area.X + Area.Width; ++X) {
      if (ControlAt(X, Y) == Control) {
        return TPoint{X, Y};
      }
    }
  }
  return std::nullopt;
}

TFocus::TTargets TForm::FocusTargets() const {
  TFocus::TTargets Targets;
  for (int I = 0; I < ComponentCount(); ++I) {
    auto* Control = dynamic_cast<TControl*>(Components(I));
    if (Control == nullptr || !Control->OnClick) {
      continue;
    }
    if (auto Point = ClickablePoint(Control)) {
      // Each after those it does not come before: in reading order, ties in the form's order.
      // A form has a few targets, and inserting them in place costs the page far less code
      // than a stable sort.
      auto After = std::upper_bound(Targets.begin(), Targets.end(), Control,
                                    [](const TControl* Next, const TFocus::TTarget& Placed) {
                                      return TFocus::Before(Next, Placed.Control);
                                    });
      Targets.insert(After, {Control, *Point});
    }
  }
  return Targets;
}

TControl* TForm::Focused() {
  return FFocus.Held() ? FFocus.Current(FocusTargets()) : nullptr;
}

bool TForm::SetFocus(TControl* Control) {
  TControl* Before = Focused();
  const bool Given = FFocus.Give(FocusTargets(), Control);
  if (Focused() != Before) {
    Invalidate();
  }
  return Given;
}

bool TForm::FocusControl(const std::string& Id) {
  return SetFocus(dynamic_cast<TControl*>(FindComponent(Id)));
}

void TForm::InvokeControl(const std::string& Id) {
  Input();
  if (FocusControl(Id)) {
    ClickControl(Focused());
  }
}

void TForm::ClickControl(TControl* Control) {
  if (auto Point = ClickablePoint(Control)) {
    TControl* Pressed = ControlAt(Point->X, Point->Y);
    FPressed = Pressed;
    MouseUp(Point->X, Point->Y);
  }
}

void TForm::KeyDown(const TKeyStroke& Stroke) {
  Input();
  TControl* Before = Focused();
  switch (Stroke.Key) {
    case TKey::Tab:
      FFocus.Step(FocusTargets(), !Stroke.Shift);
      break;
    case TKey::Left:
    case TKey::Right:
    case TKey::Up:
    case TKey::Down:
      FFocus.Move(FocusTargets(), Stroke.Key);
      break;
    case TKey::Enter:
      ClickControl(Before);
      break;
    default:
      if (Stroke.Key == TKey::Space && Before != nullptr) {
        ClickControl(Before);
        break;
      }
      bool Handled = false;
      if (OnKeyDown) {
        TKeyEvent Handler = OnKeyDown;
        Application.Protect([&] { Handler(this, Stroke, Handled); });
      }
      if (!Handled && (Stroke.Key == TKey::Escape || Stroke.ControlWith('q'))) {
        Close();
      }
      break;
  }
  if (Focused() != Before) {
    Invalidate();
  }
}

void TForm::MouseUp(int X, int Y) {
  TControl* Pressed = FPressed;
  FPressed = nullptr;
  TControl* Released = ControlAt(X, Y);
  if (Released == nullptr || Released != Pressed || !Released->OnClick) {
    return;
  }
  TNotifyEvent Handler = Released->OnClick;
  Application.Protect([&] { Handler(Released); });
}

std::unique_ptr<TBitmap> TForm::ClientImage() {
  auto Image = std::make_unique<TBitmap>();
  Image->SetSize(FClientWidth, FClientHeight);
  Compose(Image->Pixels());
  return Image;
}

TColor TForm::ClientPixel(int X, int Y) {
  return ClientImage()->Canvas().Pixel(X, Y);
}

void TForm::ReadDescription(std::string_view ResourceName, const TFormBindings& Bindings) {
  auto Bytes = HInstance != nullptr ? HInstance->Find(ResourceName) : std::nullopt;
  if (!Bytes) {
    throw EResNotFound("Resource " + std::string(ResourceName) + " not found");
  }
  std::string_view Text(reinterpret_cast<const char*>(Bytes->data()), Bytes->size());
  TFormReader::Read(*this, Text, ResourceName, Bindings);
}
