#include "WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Diagnostics.h"
#include "SysUtils.h"
#include "WebKeys.h"
#include "WebLayout.h"

// The page's side. A window is a frame in the page's element "hra" (the body when there is
// none): a title bar above a canvas, each found by its window's number.
namespace {

// clang-format off
EM_JS(void, WebOpenFrame, (int Id, int Width, int Height), {
  var Host = document.getElementById('hra') || document.body;
  var Frame = document.createElement('div');
  Frame.className = 'okno';
  Frame.id = 'okno-' + Id;
  Frame.hidden = true;
  var Bar = document.createElement('div');
  Bar.className = 'titulok';
  Bar.id = 'titulok-' + Id;
  var Canvas = document.createElement('canvas');
  Canvas.id = 'plocha-' + Id;
  Canvas.width = Width;
  Canvas.height = Height;
  Canvas.getContext('2d', {alpha: false});
  Frame.appendChild(Bar);
  Frame.appendChild(Canvas);
  Host.appendChild(Frame);
});

EM_JS(void, WebCloseFrame, (int Id), {
  var Frame = document.getElementById('okno-' + Id);
  if (Frame) {
    Frame.remove();
  }
});

EM_JS(void, WebShowFrame, (int Id, int Visible), {
  document.getElementById('okno-' + Id).hidden = !Visible;
  if (Visible) {
    // What the page said while the program was loading has had its time.
    document.querySelectorAll('.nacitava').forEach(function(Note) { Note.remove(); });
  }
});

EM_JS(void, WebSetTitle, (int Id, const char* Title), {
  var Text = UTF8ToString(Title);
  document.getElementById('titulok-' + Id).textContent = Text;
  document.title = Text;
});

// The room the page gives a window's canvas, in CSS pixels: the viewport less the title bar.
EM_JS(void, WebFrameArea, (int Id, double* Area), {
  var Bar = document.getElementById('titulok-' + Id);
  var Room = document.documentElement;
  HEAPF64[Area >> 3] = Room.clientWidth;
  HEAPF64[(Area >> 3) + 1] = Math.max(0, Room.clientHeight - Bar.offsetHeight);
});

EM_JS(void, WebPlaceCanvas, (int Id, int Width, int Height, double CssWidth, double CssHeight,
                             int Smooth), {
  var Canvas = document.getElementById('plocha-' + Id);
  if (Canvas.width != Width || Canvas.height != Height) {
    Canvas.width = Width;
    Canvas.height = Height;
  }
  Canvas.style.width = CssWidth + 'px';
  Canvas.style.height = CssHeight + 'px';
  Canvas.style.imageRendering = Smooth ? 'auto' : 'pixelated';
  document.getElementById('titulok-' + Id).style.width = CssWidth + 'px';
});

// The canvas's place in the viewport and its size, in CSS pixels.
EM_JS(void, WebCanvasBox, (int Id, double* Box), {
  var Rect = document.getElementById('plocha-' + Id).getBoundingClientRect();
  HEAPF64[Box >> 3] = Rect.left;
  HEAPF64[(Box >> 3) + 1] = Rect.top;
  HEAPF64[(Box >> 3) + 2] = Rect.width;
  HEAPF64[(Box >> 3) + 3] = Rect.height;
});

// Width x Height pixels, bytes R, G, B, A, into the canvas at (X, Y).
EM_JS(void, WebPutPixels, (int Id, const void* Rgba, int X, int Y, int Width, int Height), {
  var Canvas = document.getElementById('plocha-' + Id);
  var Bytes = new Uint8ClampedArray(HEAPU8.buffer, Rgba, Width * Height * 4);
  Canvas.getContext('2d').putImageData(new ImageData(Bytes, Width, Height), X, Y);
});

// The page's icon, from Width x Height pixels, bytes R, G, B, A.
EM_JS(void, WebSetIcon, (const void* Rgba, int Width, int Height), {
  var Canvas = document.createElement('canvas');
  Canvas.width = Width;
  Canvas.height = Height;
  var Bytes = new Uint8ClampedArray(HEAPU8.buffer, Rgba, Width * Height * 4);
  Canvas.getContext('2d').putImageData(new ImageData(Bytes.slice(), Width, Height), 0, 0);
  var Link = document.querySelector('link[rel=icon]') || document.createElement('link');
  Link.rel = 'icon';
  Link.href = Canvas.toDataURL('image/png');
  document.head.appendChild(Link);
});

// A change of the screen's pixel ratio (another monitor, the page zoomed) comes as a resize.
EM_JS(void, WebWatchRatio, (), {
  var Watch = function() {
    var Now = matchMedia('(resolution: ' + devicePixelRatio + 'dppx)');
    Now.addEventListener('change', function() {
      window.dispatchEvent(new Event('resize'));
      Watch();
    }, {once: true});
  };
  Watch();
});

EM_JS(void, WebSayEnded, (), {
  var Host = document.getElementById('hra') || document.body;
  var Note = document.createElement('p');
  Note.className = 'koniec';
  Note.textContent = 'Hra sa skončila. Novú hru začnete znovu načítaním stránky.';
  Host.appendChild(Note);
});

EM_JS(void, WebShowError, (const char* Message), {
  var Text = UTF8ToString(Message);
  var Box = document.createElement('dialog');
  if (!Box.showModal) {
    alert(Text);
    return;
  }
  Box.className = 'chyba';
  var Heading = document.createElement('h2');
  Heading.textContent = 'Chyba';
  var Line = document.createElement('p');
  Line.textContent = Text;
  var Form = document.createElement('form');
  Form.method = 'dialog';
  var Button = document.createElement('button');
  Button.textContent = 'OK';
  Form.appendChild(Button);
  Box.append(Heading, Line, Form);
  Box.addEventListener('close', function() { Box.remove(); });
  document.body.appendChild(Box);
  Box.showModal();
});

// The page's file name without its extension (under node, the script's).
EM_JS(void, WebPageName, (char* Name, int Size), {
  var Path = typeof location != "undefined" ? location.pathname
             : (typeof process != "undefined" ? process.argv[1] || "" : "");
  var Page = Path.split("/").pop();
  var Dot = Page.lastIndexOf(".");
  stringToUTF8((Dot > 0 ? Page.substring(0, Dot) : Page) || "program", Name, Size);
});
// clang-format on

// Pixels 0x00RRGGBB as the words whose bytes are R, G, B and an opaque A.
void ToRgba(const TPixels& From, const TRect& Part, std::vector<std::uint32_t>& To) {
  To.resize(static_cast<std::size_t>(Part.Width) * Part.Height);
  std::uint32_t* Out = To.data();
  for (int Y = Part.Y; Y < Part.Y + Part.Height; ++Y) {
    const TPixel* Row = From.Row(Y) + Part.X;
    for (int X = 0; X < Part.Width; ++X) {
      const TPixel P = Row[X];
      *Out++ = 0xFF000000u | (P & 0xFF) << 16 | (P & 0xFF00) | (P >> 16 & 0xFF);
    }
  }
}

}  // namespace

// A window of the page: its frame, and the composed pixels enlarged to the canvas's scale.
class TWebWindow : public TPlatformWindow {
 public:
  TWebWindow(TWebPlatform& Platform, int Id, const TWindowSpec& Wanted)
      : FPlatform(Platform), FId(Id), FWidth(Wanted.ClientWidth), FHeight(Wanted.ClientHeight) {
    WebOpenFrame(FId, FWidth, FHeight);
    SetTitle(Wanted.Title);
    if (Wanted.Icon != nullptr) {
      SetIcon(*Wanted.Icon, Wanted.IconKey);
    }
    FSelector = "#plocha-" + std::to_string(FId);
    emscripten_set_mousedown_callback(FSelector.c_str(), this, false, &TWebWindow::OnPress);
    FPlatform.Add(this);
  }
  ~TWebWindow() override {
    StopListening();
    FPlatform.Remove(this);
    WebCloseFrame(FId);
  }
  TWebWindow(const TWebWindow&) = delete;
  TWebWindow& operator=(const TWebWindow&) = delete;

  void SetTitle(const std::string& Title) override { WebSetTitle(FId, Title.c_str()); }
  void SetClientSize(int Width, int Height) override {
    FWidth = Width;
    FHeight = Height;
    Place();
  }
  void Show() override {
    WebShowFrame(FId, 1);
    FPlatform.Activate(this);
    Place();
  }
  void Hide() override { WebShowFrame(FId, 0); }

  void Present(const TPixels& Frame, std::span<const TRect> Changed) override {
    const int S = FLayout.Scale;
    if (S > 1 && (FScaled.Width() != Frame.Width() * S || FScaled.Height() != Frame.Height() * S)) {
      FScaled = TPixels(Frame.Width() * S, Frame.Height() * S);
    }
    for (const TRect& Each : Changed) {
      const TRect Part = Intersection(Each, Frame.Bounds());
      if (Part.Empty()) {
        continue;
      }
      if (S == 1) {
        ToRgba(Frame, Part, FRgba);
      } else {
        ScalePixels(Frame, Part, S, FScaled);
        ToRgba(FScaled, {Part.X * S, Part.Y * S, Part.Width * S, Part.Height * S}, FRgba);
      }
      WebPutPixels(FId, FRgba.data(), Part.X * S, Part.Y * S, Part.Width * S, Part.Height * S);
    }
  }

  // Sizes the canvas for the screen and the room the page has now. Returns true when its
  // pixels were lost.
  bool Place() {
    double Area[2];
    WebFrameArea(FId, Area);
    const TWebLayout Layout =
        ChooseLayout(FWidth, FHeight, emscripten_get_device_pixel_ratio(), Area[0], Area[1]);
    const bool Lost = Layout.Scale != FLayout.Scale || !FPlaced;
    FLayout = Layout;
    FPlaced = true;
    WebPlaceCanvas(FId, FWidth * Layout.Scale, FHeight * Layout.Scale, Layout.CssWidth,
                   Layout.CssHeight, Layout.Smooth);
    return Lost;
  }

  // The client point under the viewport point (X, Y), in CSS pixels.
  void ClientPoint(long X, long Y, int& ClientX, int& ClientY) const {
    double Box[4];
    WebCanvasBox(FId, Box);
    ClientX = static_cast<int>(std::floor((X - Box[0]) * FWidth / std::max(Box[2], 1.0)));
    ClientY = static_cast<int>(std::floor((Y - Box[1]) * FHeight / std::max(Box[3], 1.0)));
  }

  void StopListening() {
    emscripten_set_mousedown_callback(FSelector.c_str(), nullptr, false, nullptr);
  }

 private:
  static EM_BOOL OnPress(int, const EmscriptenMouseEvent* Event, void* Data) {
    auto* Self = static_cast<TWebWindow*>(Data);
    if (Event->button != 0) {
      return EM_FALSE;
    }
    TPlatformEvent Out;
    Out.Kind = TPlatformEvent::Press;
    Out.Window = Self;
    Self->ClientPoint(Event->clientX, Event->clientY, Out.X, Out.Y);
    Self->FPlatform.Capture(Self);
    Self->FPlatform.Activate(Self);
    Self->FPlatform.Deliver(Out);
    return EM_TRUE;  // no text selection or dragging of the canvas
  }

  void SetIcon(const TPixels& Icon, std::optional<TPixel> Key) {
    ToRgba(Icon, Icon.Bounds(), FRgba);
    if (Key) {
      for (std::size_t I = 0; I < FRgba.size(); ++I) {
        const TPixel P = Icon.Row(0)[I];
        if ((P & kColourBits) == *Key) {
          FRgba[I] = 0;
        }
      }
    }
    WebSetIcon(FRgba.data(), Icon.Width(), Icon.Height());
  }

  TWebPlatform& FPlatform;
  const int FId;
  std::string FSelector;
  int FWidth;
  int FHeight;
  TWebLayout FLayout;
  bool FPlaced = false;
  TPixels FScaled;                   // the frame at the canvas's scale, above scale 1
  std::vector<std::uint32_t> FRgba;  // the part being put on the canvas, as the page takes it
};

namespace {

EM_BOOL OnRelease(int, const EmscriptenMouseEvent* Event, void* Data) {
  auto* Platform = static_cast<TWebPlatform*>(Data);
  TWebWindow* Window = Platform->Captured();
  if (Event->button != 0 || Window == nullptr) {
    return EM_FALSE;
  }
  Platform->Capture(nullptr);
  TPlatformEvent Out;
  Out.Kind = TPlatformEvent::Release;
  Out.Window = Window;
  Window->ClientPoint(Event->clientX, Event->clientY, Out.X, Out.Y);
  Platform->Deliver(Out);
  return EM_FALSE;
}

EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* Event, void* Data) {
  auto* Platform = static_cast<TWebPlatform*>(Data);
  // With Alt or the system key held, the key is the browser's (Alt+Left goes back).
  if (Platform->Active() == nullptr || Event->altKey || Event->metaKey) {
    return EM_FALSE;
  }
  const auto Stroke = KeyStrokeOf(Event->key, Event->code, Event->shiftKey, Event->ctrlKey);
  if (!Stroke) {
    return EM_FALSE;
  }
  TPlatformEvent Out;
  Out.Kind = TPlatformEvent::KeyDown;
  Out.Window = Platform->Active();
  Out.Stroke = *Stroke;
  Platform->Deliver(Out);
  // The named keys would move the page's focus or scroll it; characters type nothing here.
  return Stroke->Key != TKey::Character;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* Data) {
  auto* Platform = static_cast<TWebPlatform*>(Data);
  const std::vector<TWebWindow*> Windows = Platform->Windows();
  for (TWebWindow* Window : Windows) {
    if (Window->Place()) {
      TPlatformEvent Out;
      Out.Kind = TPlatformEvent::Expose;
      Out.Window = Window;
      Platform->Deliver(Out);
    }
  }
  return EM_FALSE;
}

void OnTimeout(void* Data) {
  static_cast<TWebPlatform*>(Data)->TimeoutFired();
}

void Listen(TWebPlatform* Platform) {
  const bool On = Platform != nullptr;
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, Platform, false,
                                  On ? OnRelease : nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, Platform, false,
                                  On ? OnKey : nullptr);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, Platform, false,
                                 On ? OnResize : nullptr);
}

}  // namespace

TWebPlatform::TWebPlatform() {
  if (!EM_ASM_INT({ return typeof document != 'undefined'; })) {
    throw Exception("The program needs a web page to show its window in");
  }
  Listen(this);
  WebWatchRatio();
}

TWebPlatform::~TWebPlatform() {
  if (!FEnded) {
    Listen(nullptr);
  }
  if (FTimeout != 0) {
    emscripten_clear_timeout(FTimeout);
  }
}

std::unique_ptr<TPlatformWindow> TWebPlatform::OpenWindow(const TWindowSpec& Wanted) {
  return std::make_unique<TWebWindow>(*this, FNextWindowId++, Wanted);
}

bool TWebPlatform::Run(TEventSink& Sink) {
  FSink = &Sink;
  FSink->Update();
  AfterUpdate();
  return false;
}

std::uint64_t TWebPlatform::NowMs() const {
  return static_cast<std::uint64_t>(emscripten_get_now());
}

void TWebPlatform::ShowError(const std::string& Message, TPlatformWindow*) {
  Diagnose(Message);
  WebShowError(Message.c_str());
}

void TWebPlatform::Deliver(const TPlatformEvent& Event) {
  if (FSink == nullptr || FEnded) {
    return;
  }
  FSink->Deliver(Event);
  FSink->Update();
  AfterUpdate();
}

void TWebPlatform::TimeoutFired() {
  FTimeout = 0;
  if (FSink == nullptr || FEnded) {
    return;
  }
  FSink->Update();
  AfterUpdate();
}

void TWebPlatform::AfterUpdate() {
  if (FTimeout != 0) {
    emscripten_clear_timeout(FTimeout);
    FTimeout = 0;
  }
  if (FSink->Finished()) {
    FEnded = true;
    Listen(nullptr);
    for (TWebWindow* Window : FWindows) {
      Window->StopListening();
    }
    WebSayEnded();
    return;
  }
  if (auto Deadline = FSink->NextDeadline()) {
    const std::uint64_t Now = NowMs();
    const double Wait = *Deadline > Now ? static_cast<double>(*Deadline - Now) : 0.0;
    FTimeout = emscripten_set_timeout(OnTimeout, Wait, this);
  }
}

void TWebPlatform::Add(TWebWindow* Window) {
  FWindows.push_back(Window);
}

void TWebPlatform::Remove(TWebWindow* Window) {
  std::erase(FWindows, Window);
  if (FCaptured == Window) {
    FCaptured = nullptr;
  }
  if (FActive == Window) {
    FActive = nullptr;
  }
}

std::string_view DiagnosticName() {
  static const std::string Name = [] {
    char Page[256] = {};
    WebPageName(Page, sizeof Page);
    return std::string(Page);
  }();
  return Name;
}

std::unique_ptr<TPlatform> CreateNativePlatform() {
  return std::make_unique<TWebPlatform>();
}

std::unique_ptr<TTextRasteriser> CreateNativeText() {
  return std::make_unique<TWebText>();
}
