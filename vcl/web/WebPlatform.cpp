#include "WebPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "Diagnostics.h"
#include "SysUtils.h"
#include "WebKeys.h"
#include "WebLayout.h"

// The page's side. A window is a frame in the page's host element (the body when there is
// none): a title bar, the canvas, the line of the game's message and its state in words for
// assistive technology, each found by its window's number. The page's navigation joins the
// frame, so that the frame can lay out the text beside the board or above and below it. Each
// class and id is made of the page's words (Module.page).
namespace {

// clang-format off
EM_JS(void, WebOpenFrame, (int Id, int Width, int Height, const void* Self), {
  var Page = Module['page'];
  var Host = document.getElementById(Page.host) || document.body;
  var Make = function(Tag, Class, Name) {
    var Element = document.createElement(Tag);
    Element.className = Class;
    Element.id = Name + '-' + Id;
    return Element;
  };
  var Frame = Make('div', Page.frame, Page.frame);
  Frame.hidden = true;
  var Bar = Make('div', Page.bar, Page.bar);
  // The room is laid out as the board's place, the canvas inside it.
  var Room = Make('div', Page.board, Page.room);
  var Canvas = Make('canvas', Page.board, Page.board);
  Canvas.width = Width;
  Canvas.height = Height;
  Canvas.tabIndex = 0;
  Canvas.setAttribute('role', 'application');
  Canvas.setAttribute('aria-describedby', Page.state + '-' + Id);
  // Desynchronised from the page's frames, a put draws into the canvas the page shows, where
  // otherwise the first put after each frame copies the whole canvas away from the compositor.
  Canvas.getContext('2d', {alpha: false, desynchronized: true});
  Room.appendChild(Canvas);
  var Message = Make('p', Page.message, Page.message);
  Message.setAttribute('role', 'status');
  var State = Make('p', Page.state, Page.state);
  State.setAttribute('aria-live', 'polite');
  var Navigation = document.querySelector('body > nav');
  if (Navigation) {
    Frame.appendChild(Navigation);
  }
  Frame.append(Bar, Room, Message, State);
  Host.appendChild(Frame);

  // Pointers of every kind: a press and its release, where they happen on the canvas, as a
  // share of its width and height, so that no rounding to CSS pixels moves them. Keys count
  // only while the canvas has the focus; a press gives it the focus, with no control chosen.
  // One listener takes the press and its release (or cancel): the browser compiles a function
  // at its first call, and so the press has compiled what answers the release.
  var Pressed = null;
  // Focus from an element of the page came backward when that element follows the canvas.
  // Focus from outside the page (the browser's own bar, another window) names no element: the
  // browser enters a page at its first element going forward and at its last going back, so
  // the focus came back when no element the keyboard reaches follows the canvas and one
  // precedes it (with none either side, as forward).
  var CameBackward = function(From) {
    if (From) {
      return (Canvas.compareDocumentPosition(From) & Node.DOCUMENT_POSITION_FOLLOWING) != 0;
    }
    var Before = false, After = false;
    document.querySelectorAll('a[href], button, input, select, textarea, [tabindex]')
        .forEach(function(Each) {
          if (Each === Canvas || Each.tabIndex < 0 || Each.disabled ||
              Each.getClientRects().length == 0) {
            return;
          }
          if (Canvas.compareDocumentPosition(Each) & Node.DOCUMENT_POSITION_FOLLOWING) {
            After = true;
          } else {
            Before = true;
          }
        });
    return Before && !After;
  };
  var Share = function(Event) {
    var Box = Canvas.getBoundingClientRect();
    return [(Event.clientX - Box.left) / Box.width, (Event.clientY - Box.top) / Box.height];
  };
  var Pointer = function(Event) {
    var At;
    if (Event.type != 'pointerdown') {
      if (Event.pointerId !== Pressed) {
        return;
      }
      Pressed = null;
      At = Event.type == 'pointerup' ? Share(Event) : [-1, -1];
      _WebPointerEvent(Self, 1, At[0], At[1]);
      return;
    }
    if (!Event.isPrimary || Event.button != 0 || Pressed !== null) {
      return;
    }
    Event.preventDefault();
    Pressed = Event.pointerId;
    Canvas.setPointerCapture(Event.pointerId);
    // Each change of the page's style is paid for when the press's point is read below.
    if (Canvas.classList.contains(Page.keyboard)) {
      Canvas.classList.remove(Page.keyboard);
    }
    if (document.activeElement !== Canvas) {
      Canvas.focus({preventScroll: true});
    }
    At = Share(Event);
    _WebPointerEvent(Self, 0, At[0], At[1]);
  };
  for (var Kind of ['pointerdown', 'pointerup', 'pointercancel']) {
    Canvas.addEventListener(Kind, Pointer);
  }
  Canvas.addEventListener('focus', function(Event) {
    if (Pressed !== null) {
      return;
    }
    // Come by the keyboard, the board shows that it has the focus.
    Canvas.classList.add(Page.keyboard);
    _WebFocusIn(Self, CameBackward(Event.relatedTarget) ? 1 : 0);
  });
});

// A button below the board, or beside it with the text, that stands for a key of the window:
// a tap or a click on it is the key Index of the window's commands.
EM_JS(void, WebAddCommand, (int Id, int Index, const char* Label, const void* Self), {
  var Page = Module['page'];
  var Frame = document.getElementById(Page.frame + '-' + Id);
  var Bar = document.getElementById(Page.commands + '-' + Id);
  if (!Bar) {
    Bar = document.createElement('div');
    Bar.className = Page.commands;
    Bar.id = Page.commands + '-' + Id;
    Frame.insertBefore(Bar, document.getElementById(Page.state + '-' + Id));
  }
  var Button = document.createElement('button');
  Button.type = 'button';
  Button.textContent = UTF8ToString(Label);
  Button.addEventListener('click', function() { _WebCommand(Self, Index); });
  Bar.appendChild(Button);
});

EM_JS(void, WebCloseFrame, (int Id), {
  var Frame = document.getElementById(Module['page'].frame + '-' + Id);
  if (Frame) {
    Frame.remove();
  }
});

EM_JS(void, WebShowFrame, (int Id, int Visible), {
  var Page = Module['page'];
  document.getElementById(Page.frame + '-' + Id).hidden = !Visible;
  if (Visible) {
    // What the page said while the program was loading has had its time.
    document.querySelectorAll('.' + Page.loading).forEach(function(Note) { Note.remove(); });
  }
});

EM_JS(void, WebSetTitle, (int Id, const char* Title), {
  var Text = UTF8ToString(Title);
  Module['setText'](document.getElementById(Module['page'].bar + '-' + Id), Text);
  document.title = Text;
});

// The window in words: the canvas's name, its controls as its own content, the focused one as
// its active descendant, the message and the state, each touched only when it changed, so that
// what is read out is what changed, and changed in place, so that no node is made or dropped.
EM_JS(void, WebDescribe, (int Id, const char* Name, const char* State, const char* Message,
                          const char* Ids, const char* Names, int Focused), {
  var Page = Module['page'];
  var Canvas = document.getElementById(Page.board + '-' + Id);
  var Set = Module['setText'];
  var Label = UTF8ToString(Name);
  if (Canvas.getAttribute('aria-label') !== Label) {
    Canvas.setAttribute('aria-label', Label);
  }
  var Keys = UTF8ToString(Ids).split('\n'), Words = UTF8ToString(Names).split('\n');
  // Each control the board ever had keeps its element, hidden while the keyboard cannot
  // reach it, after those it can reach in their order.
  var Known = Canvas.Controls || (Canvas.Controls = new Map());
  var Items = [];
  if (Keys[0] !== "") {
    Keys.forEach(function(Key, I) {
      var Item = Known.get(Key);
      if (!Item) {
        Item = document.createElement('div');
        Item.id = Page.control + '-' + Id + '-' + Key;
        Item.setAttribute('role', 'button');
        Known.set(Key, Item);
      }
      Set(Item, Words[I]);
      if (Item.hidden) {
        Item.hidden = false;
      }
      Items.push(Item);
    });
  }
  var All = Items.slice();
  Known.forEach(function(Item) {
    if (Items.indexOf(Item) < 0) {
      if (!Item.hidden) {
        Item.hidden = true;
      }
      All.push(Item);
    }
  });
  var Same = All.length == Canvas.children.length &&
             All.every(function(Item, I) { return Canvas.children[I] === Item; });
  if (!Same) {
    Canvas.replaceChildren.apply(Canvas, All);
  }
  if (Focused >= 0) {
    if (Canvas.getAttribute('aria-activedescendant') !== Items[Focused].id) {
      Canvas.setAttribute('aria-activedescendant', Items[Focused].id);
    }
  } else if (Canvas.hasAttribute('aria-activedescendant')) {
    Canvas.removeAttribute('aria-activedescendant');
  }
  Set(document.getElementById(Page.message + '-' + Id), UTF8ToString(Message));
  Set(document.getElementById(Page.state + '-' + Id), UTF8ToString(State));
});

// The room the page gives a window's canvas, in CSS pixels, with the text beside the board or
// above and below it, whichever leaves the board more: Area is width, height. The canvas's
// own box keeps three CSS pixels right and below for moving it onto whole pixels. The canvas
// takes no room while the page is measured: at its size before, it could overflow the window
// and bring up scrollbars, whose room the board would then leave empty once they go.
EM_JS(void, WebFrameArea, (int Id, int Width, int Height, double* Area), {
  var Page = Module['page'];
  var Frame = document.getElementById(Page.frame + '-' + Id);
  var Canvas = document.getElementById(Page.board + '-' + Id);
  Canvas.style.width = Canvas.style.height = '0px';
  var Room = document.documentElement;
  var Measure = function(Beside) {
    Frame.classList.toggle(Page.beside, Beside);
    var Taken = 0;
    for (var I = 0; I < Frame.children.length; ++I) {
      var Child = Frame.children[I];
      if (!Child.classList.contains(Page.board) && !Child.classList.contains(Page.state)) {
        Taken += Beside ? 0 : Child.getBoundingClientRect().height;
      }
    }
    // Where the game's buttons stand in the message's row, that row is as high as the higher.
    var Message = document.getElementById(Page.message + '-' + Id).getBoundingClientRect();
    var Bar = document.getElementById(Page.commands + '-' + Id);
    var Buttons = Bar ? Bar.getBoundingClientRect() : null;
    if (!Beside && Buttons && Math.abs(Buttons.top - Message.top) < 1) {
      Taken -= Math.min(Buttons.height, Message.height);
    }
    var Column = Beside ? document.getElementById(Page.bar + '-' + Id).getBoundingClientRect().width : 0;
    return [Math.max(0, Room.clientWidth - Column - 3), Math.max(0, Room.clientHeight - Taken - 3)];
  };
  var Above = Measure(false), Beside = Measure(true);
  var Fit = function(Box) { return Math.min(Box[0] / Width, Box[1] / Height); };
  var Best = Fit(Beside) > Fit(Above) ? Beside : Above;
  Frame.classList.toggle(Page.beside, Best === Beside);
  HEAPF64[Area >> 3] = Best[0];
  HEAPF64[(Area >> 3) + 1] = Best[1];
});

// Sizes the canvas (after WebFrameArea) and moves it by a little, down and right in the room
// its frame leaves for that, so that its corner lies on a whole CSS pixel that is a whole screen
// pixel too: at a whole CSS size as well, the page then draws each canvas pixel on one screen
// pixel, or, zooming it by a whole factor without smoothing, on a square of them.
EM_JS(void, WebPlaceCanvas, (int Id, int Width, int Height, double CssWidth, double CssHeight,
                             int Smooth), {
  var Canvas = document.getElementById(Module['page'].board + '-' + Id);
  if (Canvas.width != Width || Canvas.height != Height) {
    Canvas.width = Width;
    Canvas.height = Height;
  }
  Canvas.style.width = CssWidth + 'px';
  Canvas.style.height = CssHeight + 'px';
  Canvas.style.imageRendering = Smooth ? 'auto' : 'pixelated';
  Canvas.style.left = '0px';
  Canvas.style.top = '0px';
  var Box = Canvas.getBoundingClientRect(), Ratio = devicePixelRatio;
  var Snap = function(At) {
    for (var Whole = Math.ceil(At - 1e-6); Whole < At + 3; ++Whole) {
      if (Math.abs(Whole * Ratio - Math.round(Whole * Ratio)) < 1e-6) {
        return Whole - At;
      }
    }
    return Math.ceil(At - 1e-6) - At;
  };
  Canvas.style.left = Snap(Box.left) + 'px';
  Canvas.style.top = Snap(Box.top) + 'px';
});

// The part of Width x Height at (X, Y) of the whole canvas's pixels Whole (Wide x High, bytes
// R, G, B, A) into the canvas. The canvas keeps one image over those pixels, made again only
// when they move or the module's memory grows, so that a put makes no new object.
EM_JS(void, WebPutPixels, (int Id, const void* Whole, int Wide, int High, int X, int Y, int Width,
                           int Height), {
  var Canvas = document.getElementById(Module['page'].board + '-' + Id);
  var Image = Canvas.Pixels;
  if (!Image || Image.data.buffer !== HEAPU8.buffer || Image.data.byteOffset !== Whole ||
      Image.width !== Wide || Image.height !== High) {
    Image = Canvas.Pixels = new ImageData(
        new Uint8ClampedArray(HEAPU8.buffer, Whole, Wide * High * 4), Wide, High);
    Canvas.Context = Canvas.getContext('2d');
  }
  Canvas.Context.putImageData(Image, 0, 0, X, Y, Width, Height);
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

// The page's text changes in place: an element that holds one text already has that text
// node's words changed, so that a change makes no new node and leaves none behind.
EM_JS(void, WebDefineSetText, (), {
  Module['setText'] = function(Element, Text) {
    var Only = Element.firstChild;
    if (Only && !Only.nextSibling && Only.nodeType === Node.TEXT_NODE) {
      if (Only.data !== Text) {
        Only.data = Text;
      }
    } else if (Element.textContent !== Text) {
      Element.textContent = Text;
    }
  };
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

EM_JS(void, WebShowError, (const char* Message), {
  var Text = UTF8ToString(Message);
  var Page = Module['page'];
  var Box = document.createElement('dialog');
  if (!Box.showModal) {
    alert(Text);
    return;
  }
  Box.className = Page.error;
  var Heading = document.createElement('h2');
  Heading.textContent = Page.errorHeading;
  var Line = document.createElement('p');
  Line.textContent = Text;
  var Form = document.createElement('form');
  Form.method = 'dialog';
  var Button = document.createElement('button');
  Button.textContent = Page.errorButton;
  Form.appendChild(Button);
  Box.append(Heading, Line, Form);
  Box.addEventListener('close', function() { Box.remove(); });
  document.body.appendChild(Box);
  Box.showModal();
});

// The CSS selector of a window's canvas into Selector, of Size bytes; returns its length in
// bytes.
EM_JS(int, WebBoardSelector, (int Id, char* Selector, int Size), {
  var Text = '#' + Module['page'].board + '-' + Id;
  stringToUTF8(Text, Selector, Size);
  return lengthBytesUTF8(Text);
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

std::string BoardSelector(int Id) {
  std::string Selector(static_cast<std::size_t>(WebBoardSelector(Id, nullptr, 0)), '\0');
  WebBoardSelector(Id, Selector.data(), static_cast<int>(Selector.size()) + 1);
  return Selector;
}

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

// A window of the page: its frame, its words, and the composed pixels scaled to the canvas.
class TWebWindow : public TPlatformWindow {
 public:
  TWebWindow(TWebPlatform& Platform, int Id, const TWindowSpec& Wanted)
      : FPlatform(Platform),
        FId(Id),
        FWidth(Wanted.ClientWidth),
        FHeight(Wanted.ClientHeight),
        FShown(FWidth, FHeight) {
    WebOpenFrame(FId, FWidth, FHeight, this);
    SetTitle(Wanted.Title);
    if (Wanted.Icon != nullptr) {
      SetIcon(*Wanted.Icon, Wanted.IconKey);
    }
    FCommands = Wanted.Commands;
    for (std::size_t I = 0; I < FCommands.size(); ++I) {
      WebAddCommand(FId, static_cast<int>(I), FCommands[I].Label.c_str(), this);
    }
    FSelector = BoardSelector(FId);
    emscripten_set_keydown_callback(FSelector.c_str(), this, false, &TWebWindow::OnKey);
    FPlatform.Add(this);
  }
  ~TWebWindow() override {
    emscripten_set_keydown_callback(FSelector.c_str(), nullptr, false, nullptr);
    FPlatform.Remove(this);
    WebCloseFrame(FId);
  }
  TWebWindow(const TWebWindow&) = delete;
  TWebWindow& operator=(const TWebWindow&) = delete;

  void SetTitle(const std::string& Title) override {
    if (Title == FTitle) {
      return;
    }
    FTitle = Title;
    WebSetTitle(FId, Title.c_str());
    FStale = true;
  }
  void SetClientSize(int Width, int Height) override {
    FWidth = Width;
    FHeight = Height;
    if (Width != FShown.Width() || Height != FShown.Height()) {
      FShown = TPixels(Width, Height);
      FCanvasLost = true;
    }
    Place();
  }
  void Show() override {
    WebShowFrame(FId, 1);
    Place();
  }
  void Hide() override { WebShowFrame(FId, 0); }

  // The canvas's pixels cannot be read back cheaply, and scaling and putting them costs more
  // than comparing them: the window keeps the client area as it was given, and of each part put
  // again scales and puts only the rows that changed (all of them on a canvas that lost its
  // pixels).
  void Put(const TPixels& Pixels, int X, int Y) override {
    const TRect Part = Intersection({X, Y, Pixels.Width(), Pixels.Height()}, FShown.Bounds());
    if (Part.Empty()) {
      return;
    }
    const std::vector<TRect> Changed =
        FCanvasLost ? std::vector<TRect>{Part} : ChangedRects(Pixels, FShown, Part);
    DrawPixels(Pixels, FShown, Part, X, Y, std::nullopt);
    for (const TRect& Each : Changed) {
      const TRect Canvas = CanvasPart(FLayout, FShown, Each);
      if (Canvas.Empty()) {
        continue;
      }
      CanvasPixels(FLayout, FShown, Canvas, FCanvas);
      WebPutPixels(FId, FCanvas.data(), FLayout.PixelsWide, FLayout.PixelsHigh, Canvas.X, Canvas.Y,
                   Canvas.Width, Canvas.Height);
    }
  }
  // The canvas shows what it was given at the browser's next frame.
  void Present() override { FCanvasLost = false; }

  bool Describes() const override { return true; }
  void Describe(const TAccessibleView& View) override {
    std::string Ids, Names;
    for (const TAccessibleControl& Each : View.Controls) {
      Ids += (Ids.empty() ? "" : "\n") + Each.Id;
      Names += (Names.empty() ? "" : "\n") + Each.Name;
    }
    WebDescribe(FId, View.Name.c_str(), View.State.c_str(), View.Message.c_str(), Ids.c_str(),
                Names.c_str(), View.Focused);
    FStale = FStale || View.Message != FMessage;
    FMessage = View.Message;
    FFocused = View.Focused;
  }

  // Sizes the canvas for the screen and the room the page has now. Returns true when that
  // changed it, and so lost its pixels.
  bool Place() {
    FStale = false;
    double Area[2];
    WebFrameArea(FId, FWidth, FHeight, Area);
    const TWebLayout Layout =
        ChooseLayout(FWidth, FHeight, emscripten_get_device_pixel_ratio(), Area[0], Area[1]);
    const bool Changed = Layout != FLayout || !FPlaced;
    FLayout = Layout;
    FPlaced = true;
    FCanvas.resize(static_cast<std::size_t>(Layout.PixelsWide) * Layout.PixelsHigh);
    FCanvasLost = FCanvasLost || Changed;
    WebPlaceCanvas(FId, Layout.PixelsWide, Layout.PixelsHigh, Layout.CssWidth, Layout.CssHeight,
                   Layout.Smooth);
    return Changed;
  }
  // Places the canvas again when the text around it changed since. Returns true when that
  // changed the canvas.
  bool PlaceIfStale() { return FStale && Place(); }

  // A press (or a release) at the point of the canvas that lies the shares X and Y of its
  // width and height from its corner.
  void Pointer(bool Release, double X, double Y) {
    TPlatformEvent Out;
    Out.Kind = Release ? TPlatformEvent::Release : TPlatformEvent::Press;
    Out.Window = this;
    Out.X = ClientAt(PixelAt(X * FLayout.PixelsWide), FLayout.PixelsWide, FWidth);
    Out.Y = ClientAt(PixelAt(Y * FLayout.PixelsHigh), FLayout.PixelsHigh, FHeight);
    FPlatform.Deliver(Out);
  }
  // A tap or a click on the button of command Index.
  void Command(int Index) {
    if (Index < 0 || static_cast<std::size_t>(Index) >= FCommands.size()) {
      return;
    }
    TPlatformEvent Out;
    Out.Kind = TPlatformEvent::KeyDown;
    Out.Window = this;
    Out.Stroke = FCommands[static_cast<std::size_t>(Index)].Stroke;
    FPlatform.Deliver(Out);
  }
  // The keyboard came to the canvas from elsewhere in the page: the first control (the last,
  // coming back) takes the focus, unless one still has it.
  void FocusIn(bool Backward) {
    if (FFocused >= 0) {
      return;
    }
    TPlatformEvent Out;
    Out.Kind = TPlatformEvent::KeyDown;
    Out.Window = this;
    Out.Stroke.Key = TKey::Tab;
    Out.Stroke.Shift = Backward;
    FPlatform.Deliver(Out);
  }

 private:
  static EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* Event, void* Data) {
    auto* Self = static_cast<TWebWindow*>(Data);
    // With Alt or the system key held, the key is the browser's (Alt+Left goes back).
    if (Event->altKey || Event->metaKey) {
      return EM_FALSE;
    }
    const auto Stroke = KeyStrokeOf(Event->key, Event->code, Event->shiftKey, Event->ctrlKey);
    // Tab moves the page's focus on, out of the board; a page has no window for Escape or
    // Ctrl+Q to close.
    if (!Stroke || Stroke->Key == TKey::Tab || Stroke->Key == TKey::Escape ||
        Stroke->ControlWith('q')) {
      return EM_FALSE;
    }
    TPlatformEvent Out;
    Out.Kind = TPlatformEvent::KeyDown;
    Out.Window = Self;
    Out.Stroke = *Stroke;
    Self->FPlatform.Deliver(Out);
    // The named keys would scroll the page or click; characters type nothing here.
    return Stroke->Key != TKey::Character;
  }

  static void SetIcon(const TPixels& Icon, std::optional<TPixel> Key) {
    std::vector<std::uint32_t> Rgba;
    ToRgba(Icon, Icon.Bounds(), Rgba);
    if (Key) {
      for (std::size_t I = 0; I < Rgba.size(); ++I) {
        const TPixel P = Icon.Row(0)[I];
        if ((P & kColourBits) == *Key) {
          Rgba[I] = 0;
        }
      }
    }
    WebSetIcon(Rgba.data(), Icon.Width(), Icon.Height());
  }

  TWebPlatform& FPlatform;
  const int FId;
  std::string FSelector;  // the canvas, as the page's keyboard callbacks name it
  int FWidth;
  int FHeight;
  TPixels FShown;  // the client area as it was last given
  TWebLayout FLayout;
  bool FPlaced = false;
  bool FCanvasLost = true;             // the canvas has not shown FShown since it was last sized
  bool FStale = false;                 // the text around the canvas changed since it was placed
  std::string FTitle;                  // the title shown
  std::string FMessage;                // the message last described
  int FFocused = -1;                   // the focused control last described
  std::vector<std::uint32_t> FCanvas;  // the canvas's pixels as the page takes them
  // The keys the page's buttons press.
  std::vector<TWindowCommand> FCommands;
};

// The page's pointer, focus and button listeners call these with the window they belong to.
extern "C" {

EMSCRIPTEN_KEEPALIVE void WebPointerEvent(TWebWindow* Window, int Release, double X, double Y) {
  Window->Pointer(Release != 0, X, Y);
}

EMSCRIPTEN_KEEPALIVE void WebFocusIn(TWebWindow* Window, int Backward) {
  Window->FocusIn(Backward != 0);
}

EMSCRIPTEN_KEEPALIVE void WebCommand(TWebWindow* Window, int Index) {
  Window->Command(Index);
}

}  // extern "C"

namespace {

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
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, Platform, false,
                                 Platform != nullptr ? OnResize : nullptr);
}

}  // namespace

TWebPlatform::TWebPlatform() {
  if (!EM_ASM_INT({ return typeof document != 'undefined'; })) {
    throw Exception("The program needs a web page to show its window in");
  }
  Listen(this);
  WebDefineSetText();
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
  Update();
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
  Update();
  AfterUpdate();
}

void TWebPlatform::TimeoutFired() {
  FTimeout = 0;
  if (FSink == nullptr || FEnded) {
    return;
  }
  Update();
  AfterUpdate();
}

void TWebPlatform::Update() {
  FSink->Update();
  const std::vector<TWebWindow*> Windows = FWindows;
  for (TWebWindow* Window : Windows) {
    if (Window->PlaceIfStale()) {
      TPlatformEvent Out;
      Out.Kind = TPlatformEvent::Expose;
      Out.Window = Window;
      FSink->Deliver(Out);
      FSink->Update();
    }
  }
}

void TWebPlatform::AfterUpdate() {
  if (FTimeout != 0) {
    emscripten_clear_timeout(FTimeout);
    FTimeout = 0;
  }
  if (FSink->Finished()) {
    FEnded = true;
    Listen(nullptr);
    return;
  }
  if (const auto Wait = WaitUntil(FSink->NextDeadline(), NowMs())) {
    FTimeout = emscripten_set_timeout(OnTimeout, static_cast<double>(*Wait), this);
  }
}

void TWebPlatform::Add(TWebWindow* Window) {
  FWindows.push_back(Window);
}

void TWebPlatform::Remove(TWebWindow* Window) {
  std::erase(FWindows, Window);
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
