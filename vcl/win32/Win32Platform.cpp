#include "Win32Platform.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#include <windowsx.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <utility>

#include "Diagnostics.h"
#include "SysUtils.h"
#include "Win32Automation.h"
#include "Win32Keys.h"
#include "Win32Strings.h"

namespace {

constexpr wchar_t kWindowClass[] = L"TPlatformWindow";
constexpr wchar_t kClockClass[] = L"TPlatformClock";
constexpr wchar_t kIconName[] = L"MAINICON";
constexpr int kDefaultDpi = 96;
// The fewest bits per pixel that GDI can show the frame's colours at.
constexpr int kFewestDisplayBits = 15;

// The string of the program's identity (win32_program_identity in vcl/win32/CMakeLists.txt):
// its name as its installer knows it, whatever path it was started by.
constexpr UINT kIdentityString = 1;

// The program's file name without its folder and extension: what its message boxes are titled.
std::wstring ProgramName() {
  // A path may be longer than MAX_PATH; the buffer grows until the whole of it fits.
  std::wstring Name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = GetModuleFileNameW(nullptr, Name.data(), static_cast<DWORD>(Name.size()));
    if (Length < Name.size()) {
      Name.resize(Length);
      break;
    }
    Name.resize(Name.size() * 2);
  }
  Name.erase(0, Name.find_last_of(L"\\/") + 1);
  if (auto Dot = Name.find_last_of(L'.'); Dot != std::wstring::npos) {
    Name.erase(Dot);
  }
  return Name;
}

// The name that says the program runs: its identity's where it has one, else its file's.
std::wstring RunningName() {
  const wchar_t* Identity = nullptr;
  // With no buffer, LoadStringW gives a pointer to the resource's own text and its length.
  const int Length = LoadStringW(GetModuleHandleW(nullptr), kIdentityString,
                                 reinterpret_cast<wchar_t*>(&Identity), 0);
  return L"Local\\" +
         (Length > 0 ? std::wstring(Identity, static_cast<std::size_t>(Length)) : ProgramName()) +
         L".running";
}

RECT RectOf(const TRect& Rect) {
  return {Rect.X, Rect.Y, Rect.X + Rect.Width, Rect.Y + Rect.Height};
}

TPlatformEvent EventOf(TPlatformEvent::TKind Kind, TPlatformWindow* Window) {
  TPlatformEvent Event;
  Event.Kind = Kind;
  Event.Window = Window;
  return Event;
}

// A 32-bit top-down DIB section selected into a memory DC: the pixels that the window shows,
// in the class library's own layout (B, G, R, unused), so rows copy in without conversion.
class TDibFrame {
 public:
  TDibFrame(int Width, int Height) : FWidth(Width), FHeight(Height) {
    BITMAPINFO Info{};
    Info.bmiHeader.biSize = sizeof Info.bmiHeader;
    Info.bmiHeader.biWidth = Width;
    Info.bmiHeader.biHeight = -Height;
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    Info.bmiHeader.biCompression = BI_RGB;
    FDC = CreateCompatibleDC(nullptr);
    void* Bits = nullptr;
    FBitmap =
        FDC != nullptr ? CreateDIBSection(FDC, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0) : nullptr;
    if (FBitmap == nullptr) {
      if (FDC != nullptr) {
        DeleteDC(FDC);
      }
      throw Exception("Cannot make the window's picture: out of memory");
    }
    FBits = static_cast<TPixel*>(Bits);
    FPrevious = SelectObject(FDC, FBitmap);
  }
  ~TDibFrame() {
    SelectObject(FDC, FPrevious);
    DeleteObject(FBitmap);
    DeleteDC(FDC);
  }
  TDibFrame(const TDibFrame&) = delete;
  TDibFrame& operator=(const TDibFrame&) = delete;

  TRect Bounds() const { return {0, 0, FWidth, FHeight}; }
  HDC DC() const { return FDC; }

  // Copies Pixels in with their top-left corner at (X, Y); returns the part they cover.
  TRect Copy(const TPixels& Pixels, int X, int Y) {
    const TRect Part = Intersection({X, Y, Pixels.Width(), Pixels.Height()}, Bounds());
    GdiFlush();  // GDI may still be reading the section
    for (int Row = Part.Y; Row < Part.Y + Part.Height; ++Row) {
      std::memcpy(FBits + static_cast<std::ptrdiff_t>(Row) * FWidth + Part.X,
                  Pixels.Row(Row - Y) + (Part.X - X),
                  static_cast<std::size_t>(Part.Width) * sizeof(TPixel));
    }
    return Part;
  }

 private:
  int FWidth;
  int FHeight;
  HDC FDC = nullptr;
  HBITMAP FBitmap = nullptr;
  HGDIOBJ FPrevious = nullptr;
  TPixel* FBits = nullptr;
};

// An icon the program made or loaded itself, destroyed with its owner.
class TOwnedIcon {
 public:
  explicit TOwnedIcon(HICON Icon = nullptr) : FIcon(Icon) {}
  ~TOwnedIcon() {
    if (FIcon != nullptr) {
      DestroyIcon(FIcon);
    }
  }
  TOwnedIcon(const TOwnedIcon&) = delete;
  TOwnedIcon& operator=(const TOwnedIcon&) = delete;
  TOwnedIcon& operator=(TOwnedIcon&& Other) noexcept {
    std::swap(FIcon, Other.FIcon);
    return *this;
  }

  HICON Get() const { return FIcon; }

 private:
  HICON FIcon;
};

// The window's icon from the form's picture, its key colour left out through the mask.
HICON MakeIcon(const TPixels& Picture, std::optional<TPixel> Key) {
  const int Width = Picture.Width();
  const int Height = Picture.Height();
  const int MaskStride = (Width + 15) / 16 * 2;  // monochrome rows are word-aligned
  std::vector<std::uint8_t> Mask(static_cast<std::size_t>(MaskStride) * Height, 0);
  std::vector<TPixel> Colour(static_cast<std::size_t>(Width) * Height, 0);
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) {
      const TPixel Pixel = Picture.At(X, Y) & kColourBits;
      if (Key && Pixel == (*Key & kColourBits)) {
        Mask[static_cast<std::size_t>(Y) * MaskStride + X / 8] |= 0x80 >> (X % 8);
      } else {
        Colour[static_cast<std::size_t>(Y) * Width + X] = Pixel;
      }
    }
  }
  return CreateIcon(GetModuleHandleW(nullptr), Width, Height, 1, 32, Mask.data(),
                    reinterpret_cast<const BYTE*>(Colour.data()));
}

class TWin32Window : public TPlatformWindow {
 public:
  TWin32Window(TWin32Platform& Platform, const TWindowSpec& Wanted)
      : FPlatform(Platform),
        FWidth(Wanted.ClientWidth),
        FHeight(Wanted.ClientHeight),
        FFrame(std::make_unique<TDibFrame>(FWidth, FHeight)) {
    if (!Wanted.Bordered) {
      FStyle = WS_POPUP;
    } else if (Wanted.Resizable) {
      FStyle = WS_OVERLAPPEDWINDOW;
    } else {
      // A single border with only the system menu: caption, menu and close box, no resizing.
      FStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    }
    // Made at its size on the monitor where it opens, at the system's scale, so that it is
    // sized once; should Windows put it on a monitor of another scale, it is sized again.
    const UINT Dpi = Platform.Dpi().System();
    FScale = ScaleOn(MonitorFromPoint({Wanted.Left, Wanted.Top}, MONITOR_DEFAULTTOPRIMARY), Dpi);
    const SIZE Outer = OuterSize(FScale, Dpi);
    FWindow = CreateWindowExW(0, kWindowClass, Widen(Wanted.Title).c_str(), FStyle, Wanted.Left,
                              Wanted.Top, Outer.cx, Outer.cy, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (FWindow == nullptr) {
      throw Exception("Cannot create the window (error " + std::to_string(GetLastError()) + ")");
    }
    if (const UINT Actual = FPlatform.Dpi().ForWindow(FWindow); Actual != Dpi) {
      Fit(Actual);
    }
    // The program's own icon, drawn at each size, where it has one; else the form's picture.
    if (FindResourceW(GetModuleHandleW(nullptr), kIconName, RT_GROUP_ICON) != nullptr) {
      ShowProgramIcons(FPlatform.Dpi().ForWindow(FWindow));
    } else if (Wanted.Icon != nullptr && !Wanted.Icon->Empty()) {
      FBigIcon = TOwnedIcon(MakeIcon(*Wanted.Icon, Wanted.IconKey));
      SendMessageW(FWindow, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(FBigIcon.Get()));
      SendMessageW(FWindow, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(FBigIcon.Get()));
    }
  }

  ~TWin32Window() override { DestroyWindow(FWindow); }
  TWin32Window(const TWin32Window&) = delete;
  TWin32Window& operator=(const TWin32Window&) = delete;

  HWND Handle() const { return FWindow; }

  void SetTitle(const std::string& Title) override {
    SetWindowTextW(FWindow, Widen(Title).c_str());
  }

  void SetClientSize(int Width, int Height) override {
    FWidth = Width;
    FHeight = Height;
    FFrame = std::make_unique<TDibFrame>(FWidth, FHeight);
    Fit(FPlatform.Dpi().ForWindow(FWindow));
    InvalidateRect(FWindow, nullptr, FALSE);
  }

  void Show() override { ShowWindow(FWindow, SW_SHOWNORMAL); }
  void Hide() override {
    // A window that goes keeps no menu open and no drag going: the system's loop for them
    // would hold the program (a close from the task bar while the window menu is open).
    SendMessageW(FWindow, WM_CANCELMODE, 0, 0);
    if (FMovingOrSizing) {
      // Wine's loop of a held caption outlives the capture and waits for the button's release,
      // which a hidden window never receives; it ends on Escape, wherever that comes from.
      PostMessageW(FWindow, WM_KEYDOWN, VK_ESCAPE, 0);
    }
    ShowWindow(FWindow, SW_HIDE);
  }

  void Put(const TPixels& Pixels, int X, int Y) override {
    if (const TRect Part = FFrame->Copy(Pixels, X, Y); !Part.Empty()) {
      const RECT Shown = RectOf(ScaledUp(Part, FScale));
      InvalidateRect(FWindow, &Shown, FALSE);
    }
  }
  // The system asks for the invalidated parts to be painted once its queue is empty.
  void Present() override {}

  bool Describes() const override { return true; }
  void Describe(const TAccessibleView& View) override { FAutomation.Describe(View); }

  LRESULT Handle(UINT Message, WPARAM WParam, LPARAM LParam) {
    if (LRESULT Answer = 0; FAutomation.Handles(FWindow, Message, WParam, LParam, Answer)) {
      return Answer;
    }
    switch (Message) {
      case WM_PAINT:
        Paint();
        return 0;
      case WM_ERASEBKGND:
        return 1;  // every pixel is painted from the frame
      case WM_LBUTTONDOWN:
        SetCapture(FWindow);
        Deliver(TPlatformEvent::Press, LParam);
        return 0;
      case WM_LBUTTONUP:
        ReleaseCapture();
        Deliver(TPlatformEvent::Release, LParam);
        return 0;
      case WM_ENTERSIZEMOVE:
        FMovingOrSizing = true;
        return 0;
      case WM_EXITSIZEMOVE:
        FMovingOrSizing = false;
        return 0;
      case WM_CLOSE:
        FPlatform.Deliver(EventOf(TPlatformEvent::Close, this));
        return 0;
      case WM_KEYDOWN:
        // The system keys (Alt with any key, F10) come as WM_SYSKEYDOWN, which is the system's:
        // its window menu, Alt+F4, the menu's letters. Ctrl+Alt, which is also how AltGr comes,
        // comes as WM_KEYDOWN and is the system's too: the characters it types are no keys of
        // the game's.
        if (GetKeyState(VK_MENU) < 0) {
          return DefWindowProcW(FWindow, Message, WParam, LParam);
        }
        if (auto Stroke = KeyStrokeOf(static_cast<unsigned>(WParam), GetKeyState(VK_SHIFT) < 0,
                                      GetKeyState(VK_CONTROL) < 0)) {
          TPlatformEvent Event = EventOf(TPlatformEvent::KeyDown, this);
          Event.Stroke = *Stroke;
          FPlatform.Deliver(Event);
        }
        return 0;
      case WM_DPICHANGED: {
        // Moved to a monitor of another scale: where Windows suggests, at that monitor's scale.
        const auto* Suggested = reinterpret_cast<const RECT*>(LParam);
        SetWindowPos(FWindow, nullptr, Suggested->left, Suggested->top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        Fit(HIWORD(WParam));
        if (FProgramIcons) {
          ShowProgramIcons(HIWORD(WParam));
        }
        return 0;
      }
      case WM_DISPLAYCHANGE:
        // The screen took another size: the scale that fits it, as at the start, and the
        // window back within it where it now reaches beyond its edges.
        Fit(FPlatform.Dpi().ForWindow(FWindow));
        KeepWithinWorkArea();
        return 0;
      default:
        return DefWindowProcW(FWindow, Message, WParam, LParam);
    }
  }

  static LRESULT CALLBACK Procedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
    if (Message == WM_NCCREATE) {
      auto* Create = reinterpret_cast<const CREATESTRUCTW*>(LParam);
      auto* Self = static_cast<TWin32Window*>(Create->lpCreateParams);
      Self->FWindow = Window;
      SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Self));
    }
    auto* Self = reinterpret_cast<TWin32Window*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
    return Self != nullptr ? Self->Handle(Message, WParam, LParam)
                           : DefWindowProcW(Window, Message, WParam, LParam);
  }

 private:
  void Deliver(TPlatformEvent::TKind Kind, LPARAM Point) {
    TPlatformEvent Event = EventOf(Kind, this);
    Event.X = PixelAt(GET_X_LPARAM(Point), FScale);
    Event.Y = PixelAt(GET_Y_LPARAM(Point), FScale);
    FPlatform.Deliver(Event);
  }

  // The program's icon group at the sizes of the task bar's and Alt+Tab's (big) and the
  // caption's (small) icons at Dpi, each the group's image of that size or the nearest scaled.
  void ShowProgramIcons(UINT Dpi) {
    const TWin32Dpi& Metrics = FPlatform.Dpi();
    HINSTANCE Module = GetModuleHandleW(nullptr);
    auto Load = [&](int Width, int Height) {
      return TOwnedIcon(
          static_cast<HICON>(LoadImageW(Module, kIconName, IMAGE_ICON, Metrics.Metric(Width, Dpi),
                                        Metrics.Metric(Height, Dpi), 0)));
    };
    FProgramIcons = true;
    FBigIcon = Load(SM_CXICON, SM_CYICON);
    FSmallIcon = Load(SM_CXSMICON, SM_CYSMICON);
    SendMessageW(FWindow, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(FBigIcon.Get()));
    SendMessageW(FWindow, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(FSmallIcon.Get()));
  }

  // The outer size of the window whose client area is the frame at Scale.
  SIZE OuterSize(int Scale, UINT Dpi) const {
    RECT Outer{0, 0, FWidth * Scale, FHeight * Scale};
    FPlatform.Dpi().AdjustWindowRect(Outer, FStyle, Dpi);
    return {Outer.right - Outer.left, Outer.bottom - Outer.top};
  }

  // The whole scale of Dpi, or the largest at which the window with its frame fits the work
  // area of Monitor.
  int ScaleOn(HMONITOR Monitor, UINT Dpi) const {
    MONITORINFO Info{};
    Info.cbSize = sizeof Info;
    GetMonitorInfoW(Monitor, &Info);
    const SIZE Frame = OuterSize(1, Dpi);  // the borders and caption are as wide at any scale
    return FittingScale(static_cast<int>(Dpi) / kDefaultDpi, FWidth, FHeight,
                        Info.rcWork.right - Info.rcWork.left - (Frame.cx - FWidth),
                        Info.rcWork.bottom - Info.rcWork.top - (Frame.cy - FHeight));
  }

  // Sizes the window so that its client area is exactly the frame at the scale that Dpi and
  // its monitor allow.
  void Fit(UINT Dpi) {
    FScale = ScaleOn(MonitorFromWindow(FWindow, MONITOR_DEFAULTTONEAREST), Dpi);
    const SIZE Outer = OuterSize(FScale, Dpi);
    SetWindowPos(FWindow, nullptr, 0, 0, Outer.cx, Outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    InvalidateRect(FWindow, nullptr, FALSE);
  }

  // Moves the window, as little as it takes, to lie within its monitor's work area (from its
  // top-left corner, where the window is larger).
  void KeepWithinWorkArea() {
    MONITORINFO Info{};
    Info.cbSize = sizeof Info;
    GetMonitorInfoW(MonitorFromWindow(FWindow, MONITOR_DEFAULTTONEAREST), &Info);
    RECT Window;
    GetWindowRect(FWindow, &Window);
    const RECT& Work = Info.rcWork;
    const LONG Left =
        std::max(Work.left, std::min(Window.left, Work.right - (Window.right - Window.left)));
    const LONG Top =
        std::max(Work.top, std::min(Window.top, Work.bottom - (Window.bottom - Window.top)));
    if (Left != Window.left || Top != Window.top) {
      SetWindowPos(FWindow, nullptr, Left, Top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }

  void Paint() {
    PAINTSTRUCT Painting;
    HDC Target = BeginPaint(FWindow, &Painting);
    const RECT& Area = Painting.rcPaint;
    if (FScale == 1) {
      BitBlt(Target, Area.left, Area.top, Area.right - Area.left, Area.bottom - Area.top,
             FFrame->DC(), Area.left, Area.top, SRCCOPY);
    } else {
      // Whole frame pixels, each as a square of FScale screen pixels.
      const TRect Part =
          ScaledDown({Area.left, Area.top, Area.right - Area.left, Area.bottom - Area.top}, FScale);
      const TRect Shown = ScaledUp(Part, FScale);
      SetStretchBltMode(Target, COLORONCOLOR);
      StretchBlt(Target, Shown.X, Shown.Y, Shown.Width, Shown.Height, FFrame->DC(), Part.X, Part.Y,
                 Part.Width, Part.Height, SRCCOPY);
    }
    EndPaint(FWindow, &Painting);
  }

  TWin32Platform& FPlatform;
  int FWidth;
  int FHeight;
  std::atomic<int> FScale = 1;  // also read by UI Automation, on a thread of the system's
  DWORD FStyle = 0;
  bool FMovingOrSizing = false;  // within the system's loop of a held caption or border
  std::unique_ptr<TDibFrame> FFrame;
  HWND FWindow = nullptr;
  // Shown by the window, so destroyed after it; the form's picture is both, big and small.
  bool FProgramIcons = false;
  TOwnedIcon FBigIcon;
  TOwnedIcon FSmallIcon;
  // What assistive technology asks of the window; its requests come as the window's events.
  TWin32Automation FAutomation{[this](TPlatformEvent::TKind Kind, const std::string& Control) {
                                 TPlatformEvent Event = EventOf(Kind, this);
                                 Event.Control = Control;
                                 FPlatform.Deliver(Event);
                               },
                               [this] { return FScale.load(); }};
};

// A window of no size that is never shown, which only receives the timer of the next deadline:
// Windows delivers its WM_TIMER in every loop that runs on the thread, the program's own and
// those of the system (a caption dragged, a menu open, a message box).
LRESULT CALLBACK ClockProcedure(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam) {
  if (Message == WM_NCCREATE) {
    const auto* Create = reinterpret_cast<const CREATESTRUCTW*>(LParam);
    SetWindowLongPtrW(Window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(Create->lpCreateParams));
  }
  auto* Platform = reinterpret_cast<TWin32Platform*>(GetWindowLongPtrW(Window, GWLP_USERDATA));
  if (Message == WM_TIMER && Platform != nullptr) {
    Platform->Update();
    return 0;
  }
  return DefWindowProcW(Window, Message, WParam, LParam);
}

}  // namespace

TWin32Platform::TWin32Platform() {
  HINSTANCE Module = GetModuleHandleW(nullptr);
  WNDCLASSEXW Class{};
  Class.cbSize = sizeof Class;
  Class.lpfnWndProc = &TWin32Window::Procedure;
  Class.hInstance = Module;
  // The program's own icon, which Explorer shows too; each window shows it at its DPI.
  Class.hIcon = LoadIconW(Module, kIconName);
  Class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  Class.lpszClassName = kWindowClass;
  WNDCLASSEXW Clock{};
  Clock.cbSize = sizeof Clock;
  Clock.lpfnWndProc = &ClockProcedure;
  Clock.hInstance = Module;
  Clock.lpszClassName = kClockClass;
  if (RegisterClassExW(&Class) == 0 || RegisterClassExW(&Clock) == 0) {
    const DWORD Error = GetLastError();
    UnregisterClassW(kWindowClass, Module);
    throw Exception("Cannot register the window class (error " + std::to_string(Error) + ")");
  }
  FClock = CreateWindowExW(0, kClockClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, Module, this);
  if (FClock == nullptr) {
    const DWORD Error = GetLastError();
    UnregisterClassW(kClockClass, Module);
    UnregisterClassW(kWindowClass, Module);
    throw Exception("Cannot create the program's timer window (error " + std::to_string(Error) +
                    ")");
  }
  // Held while the program runs, so that its installer and uninstaller can tell (see
  // packaging/windows/NSIS.template.in); the system releases it when the program ends.
  FRunning = CreateMutexW(nullptr, FALSE, RunningName().c_str());
}

TWin32Platform::~TWin32Platform() {
  HINSTANCE Module = GetModuleHandleW(nullptr);
  if (FRunning != nullptr) {
    CloseHandle(FRunning);
  }
  DestroyWindow(FClock);
  UnregisterClassW(kClockClass, Module);
  UnregisterClassW(kWindowClass, Module);
}

std::unique_ptr<TPlatformWindow> TWin32Platform::OpenWindow(const TWindowSpec& Wanted) {
  // On a screen of a palette (256 colours or fewer) GDI shows the frame almost all black.
  HDC Screen = GetDC(nullptr);
  const int Bits = GetDeviceCaps(Screen, BITSPIXEL) * GetDeviceCaps(Screen, PLANES);
  ReleaseDC(nullptr, Screen);
  if (Bits < kFewestDisplayBits) {
    throw Exception("The display's pixel format is not supported (" + std::to_string(Bits) +
                    " bits per pixel)");
  }
  return std::make_unique<TWin32Window>(*this, Wanted);
}

std::uint64_t TWin32Platform::NowMs() const {
  return GetTickCount64();
}

void TWin32Platform::Deliver(const TPlatformEvent& Event) {
  if (FSink != nullptr) {
    FSink->Deliver(Event);
  }
}

void TWin32Platform::Update() {
  // An update that shows a message box runs the box's loop, whose timers come back here.
  if (FSink == nullptr || FUpdating) {
    return;
  }
  FUpdating = true;
  FSink->Update();
  FUpdating = false;
  // The next deadline as a timer of the system's (which rounds it up to its tick), so that it
  // falls due in whichever loop runs then.
  if (auto Wait = WaitUntil(FSink->NextDeadline(), NowMs(), USER_TIMER_MAXIMUM);
      Wait && !FSink->Finished()) {
    SetTimer(FClock, 1, static_cast<UINT>(*Wait), nullptr);
  } else {
    KillTimer(FClock, 1);
  }
}

bool TWin32Platform::Run(TEventSink& Sink) {
  FSink = &Sink;
  Update();
  while (!Sink.Finished()) {
    MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    MSG Message;
    while (!Sink.Finished() && PeekMessageW(&Message, nullptr, 0, 0, PM_REMOVE)) {
      if (Message.message == WM_QUIT) {
        // The system asks the program itself to end.
        Sink.Deliver(EventOf(TPlatformEvent::Close, nullptr));
        continue;
      }
      // Key presses also as the characters they type, which the system's menu keys need.
      TranslateMessage(&Message);
      DispatchMessageW(&Message);
    }
    Update();
  }
  KillTimer(FClock, 1);
  FSink = nullptr;
  return true;
}

void TWin32Platform::ShowError(const std::string& Message, TPlatformWindow* Parent) {
  const std::wstring Name = ProgramName();
  Diagnose(Message);
  HWND Owner = Parent != nullptr ? static_cast<TWin32Window*>(Parent)->Handle() : nullptr;
  MessageBoxW(Owner, Widen(Message).c_str(), Name.c_str(), MB_OK | MB_ICONERROR);
}

std::string_view DiagnosticName() {
  static const std::string Name = Narrow(ProgramName());
  return Name;
}

std::unique_ptr<TPlatform> CreateNativePlatform() {
  return std::make_unique<TWin32Platform>();
}

std::unique_ptr<TTextRasteriser> CreateNativeText() {
  return std::make_unique<TWin32Text>();
}
