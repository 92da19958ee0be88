/*
 * Draws a message box with core Xlib calls on a connection of its own and blocks in its own event
 * loop until the box is dismissed. ShowOwnErrorBox checks the display and its visual, loads a font
 * and builds a TBoxWindow; Declare then sets the window's properties while it is still unmapped,
 * and Run maps it and handles its events. The constructor converts text to font characters and
 * colours to server pixels once, and each redraw reuses them. The window has to go before the
 * font, and the font before the connection.
 */
#include "XErrorBox.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "XChannels.h"
#include "XDisplay.h"

namespace {

constexpr int kMargin = 16;        // around the text and the button, in screen pixels
constexpr int kLeastWidth = 240;   // of the box
constexpr int kButtonWidth = 88;   // at least
constexpr int kButtonPadding = 6;  // above and below the button's label

// unique_ptr skips its deleter for a null pointer, so a failed XOpenDisplay never reaches
// XCloseDisplay.
struct TCloseConnection {
  void operator()(Display* Connection) const { XCloseDisplay(Connection); }
};
using TConnection = std::unique_ptr<Display, TCloseConnection>;

// The core X fonts the box writes with, the first the display has: one of Unicode's encoding
// for any text, else one of Latin-1, else the font every X server has.
XFontStruct* LoadFont(Display* Connection) {
  // The 120 in these names is the size in tenths of a point, so the first two ask for 12 points.
  // The caller frees the font.
  for (const char* Name : {"-*-*-medium-r-normal--*-120-*-*-*-*-iso10646-1",
                           "-*-*-medium-r-normal--*-120-*-*-p-*-iso8859-1", "fixed"}) {
    if (XFontStruct* Font = XLoadQueryFont(Connection, Name)) {
      return Font;
    }
  }
  return nullptr;
}

// UTF-8 text as the characters of Font, which holds those up to its last row of 256 (one row
// for a font of Latin-1): each character beyond it, and each broken sequence, shows as '?'.
std::vector<XChar2b> CharactersOf(std::string_view Text, const XFontStruct& Font) {
  // A max_byte1 of 0 gives a Last of 0xFF, and one of 0xFF gives 0xFFFF, so characters beyond 16
  // bits always become '?'.
  const char32_t Last = (static_cast<char32_t>(Font.max_byte1) << 8) | 0xFF;
  std::vector<XChar2b> Characters;
  for (std::size_t At = 0; At < Text.size();) {
    const auto Lead = static_cast<unsigned char>(Text[At]);
    // Length 0 marks a byte that cannot start a sequence, such as a stray continuation byte; it is
    // taken alone and shows as one '?'.
    const std::size_t Length = Lead < 0x80           ? 1
                               : (Lead >> 5) == 0x6  ? 2
                               : (Lead >> 4) == 0xE  ? 3
                               : (Lead >> 3) == 0x1E ? 4
                                                     : 0;
    // Keeps the lead byte's payload bits. For the bytes C3 A9, 0xC3 & 0x1F is 3, and the loop
    // makes it (3 << 6) | 0x29 = 0xE9.
    char32_t Code = Length > 1 ? Lead & (0x7F >> Length) : Lead;
    std::size_t Taken = 1;
    // Stops at the first byte that is no continuation, so after a broken sequence that byte is
    // still read as the start of the next character.
    while (Length > 1 && Taken < Length && At + Taken < Text.size() &&
           (static_cast<unsigned char>(Text[At + Taken]) & 0xC0) == 0x80) {
      Code = (Code << 6) | (static_cast<unsigned char>(Text[At + Taken]) & 0x3F);
      ++Taken;
    }
    if (Length == 0 || Taken != Length || Code > Last) {
      Code = '?';
    }
    At += Taken;
    Characters.push_back({static_cast<unsigned char>(Code >> 8), static_cast<unsigned char>(Code)});
  }
  return Characters;
}

// The display's pixel of Colour, each channel the level nearest the colour's own.
unsigned long PixelOf(TPixel Colour, const Visual& Pixels) {
  // The masks do not overlap, so the levels can be joined by OR. With ten-bit channels a red of
  // 0x33 (51) becomes (51 x 1023 + 127) / 255 = 205, in red's bits.
  return NearestLevel((Colour >> 16) & 0xFF, Pixels.red_mask) |
         NearestLevel((Colour >> 8) & 0xFF, Pixels.green_mask) |
         NearestLevel(Colour & 0xFF, Pixels.blue_mask);
}

// The box's window on Connection, its layout and its drawing; the window goes with the object.
class TBoxWindow {
 public:
  // Measures everything before the window is created, since its size follows from the text. Face
  // is kept by reference and must outlive the object.
  TBoxWindow(Display* Connection, XFontStruct& Face, const TBoxColours& Colours,
             const std::string& Message)
      : FConnection(Connection), FFont(Face), FLabel(CharactersOf("OK", Face)) {
    const Visual& Pixels = *DefaultVisual(Connection, DefaultScreen(Connection));
    // The values are listed in the order of FPixels' fields, which the braces fill by position.
    FPixels = {PixelOf(Colours.Background, Pixels), PixelOf(Colours.Text, Pixels),
               PixelOf(Colours.ButtonBorder, Pixels), PixelOf(Colours.ButtonFace, Pixels),
               PixelOf(Colours.ButtonHover, Pixels)};
    std::string_view Rest = Message;
    while (true) {
      // Without a newline End is npos, substr takes the whole rest, and the loop ends. An empty
      // message still gives one empty line, and a trailing newline adds one.
      const std::size_t End = Rest.find('\n');
      FLines.push_back(CharactersOf(Rest.substr(0, End), Face));
      if (End == std::string_view::npos) {
        break;
      }
      Rest.remove_prefix(End + 1);
    }
    int TextWidth = 0;
    for (const auto& Line : FLines) {
      TextWidth = std::max(TextWidth, WidthOf(Line));
    }
    FButton.width =
        static_cast<unsigned short>(std::max(kButtonWidth, WidthOf(FLabel) + 2 * kMargin));
    FButton.height = static_cast<unsigned short>(LineHeight() + 2 * kButtonPadding);
    FWidth = std::max({kLeastWidth, TextWidth + 2 * kMargin, FButton.width + 2 * kMargin});
    // Two lines of 13 pixels give a button 25 high and a box of 16 + 26 + 16 + 25 + 16 = 99, which
    // puts the button's top at 99 - 16 - 25 = 58.
    FHeight = kMargin + static_cast<int>(FLines.size()) * LineHeight() + kMargin + FButton.height +
              kMargin;
    FButton.x = static_cast<short>((FWidth - FButton.width) / 2);
    FButton.y = static_cast<short>(FHeight - kMargin - FButton.height);

    XSetWindowAttributes Attributes{};
    Attributes.background_pixel = FPixels.Background;
    // Selects the events Run acts on; the window manager's ClientMessage arrives without being
    // selected.
    Attributes.event_mask = ExposureMask | KeyPressMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | LeaveWindowMask;
    // The depth and visual copied from the root window are the screen's defaults, which FPixels
    // was computed for. Declare sets the final position.
    FWindow = XCreateWindow(Connection, DefaultRootWindow(Connection), 0, 0,
                            static_cast<unsigned>(FWidth), static_cast<unsigned>(FHeight), 0,
                            CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask,
                            &Attributes);
    FGc = XCreateGC(Connection, FWindow, 0, nullptr);
    XSetFont(Connection, FGc, Face.fid);
  }
  ~TBoxWindow() {
    XFreeGC(FConnection, FGc);
    XDestroyWindow(FConnection, FWindow);
  }
  TBoxWindow(const TBoxWindow&) = delete;
  TBoxWindow& operator=(const TBoxWindow&) = delete;

  Window Handle() const { return FWindow; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // Shows the button's label in the colour of a button under the pointer when Under.
  void Point(bool Under) {
    // Redraws only when the pointer enters or leaves the button, not at each motion event.
    if (Under != FUnder) {
      FUnder = Under;
      Draw();
    }
  }
  bool OnButton(int X, int Y) const {
    // The right and bottom limits are excluded: a button at x 76, 88 wide, takes 76 to 163, just
    // the pixels that are filled.
    return X >= FButton.x && X < FButton.x + FButton.width && Y >= FButton.y &&
           Y < FButton.y + FButton.height;
  }

  // Repaints the whole window from stored state, so it serves any exposed part as well as a change
  // of hover.
  void Draw() {
    XSetForeground(FConnection, FGc, FPixels.Background);
    XFillRectangle(FConnection, FWindow, FGc, 0, 0, static_cast<unsigned>(FWidth),
                   static_cast<unsigned>(FHeight));
    XSetForeground(FConnection, FGc, FPixels.Text);
    int Baseline = kMargin + FFont.ascent;
    for (const auto& Line : FLines) {
      Write(kMargin, Baseline, Line);
      Baseline += LineHeight();
    }
    XSetForeground(FConnection, FGc, FPixels.ButtonFace);
    XFillRectangle(FConnection, FWindow, FGc, FButton.x, FButton.y, FButton.width, FButton.height);
    XSetForeground(FConnection, FGc, FPixels.ButtonBorder);
    // XDrawRectangle's outline covers one pixel more than the width and height it is given; less
    // one, the border stays within the filled face.
    XDrawRectangle(FConnection, FWindow, FGc, FButton.x, FButton.y, FButton.width - 1u,
                   FButton.height - 1u);
    XSetForeground(FConnection, FGc, FUnder ? FPixels.ButtonHover : FPixels.Text);
    Write(FButton.x + (FButton.width - WidthOf(FLabel)) / 2,
          FButton.y + kButtonPadding + FFont.ascent, FLabel);
  }

 private:
  int LineHeight() const { return FFont.ascent + FFont.descent; }
  int WidthOf(const std::vector<XChar2b>& Text) const {
    return XTextWidth16(&FFont, Text.data(), static_cast<int>(Text.size()));
  }
  void Write(int X, int Baseline, const std::vector<XChar2b>& Text) {
    // Paints the glyphs' own pixels only, so the background or button face drawn before must
    // already be there.
    XDrawString16(FConnection, FWindow, FGc, X, Baseline, Text.data(),
                  static_cast<int>(Text.size()));
  }

  Display* FConnection;
  XFontStruct& FFont;
  struct {
    unsigned long Background, Text, ButtonBorder, ButtonFace, ButtonHover;
  } FPixels{};  // the display's, of the box's colours
  std::vector<std::vector<XChar2b>> FLines;
  std::vector<XChar2b> FLabel;
  XRectangle FButton{};
  int FWidth = 0;
  int FHeight = 0;
  Window FWindow = 0;
  GC FGc = nullptr;
  bool FUnder = false;  // the pointer is on the button
};

// Tells the window manager that Box is a dialog of the window Owner (none when 0), titled
// Title, of a fixed size, centred over Owner or the screen, that it may ask to close.
void Declare(Display* Connection, const TBoxWindow& Box, Window Owner, const std::string& Title,
             Atom Closing) {
  const Window Handle = Box.Handle();
  // Window managers that follow EWMH read this UTF-8 title; SetCompoundTitle below writes the
  // older WM_NAME.
  const Atom Utf8 = XInternAtom(Connection, "UTF8_STRING", False);
  XChangeProperty(Connection, Handle, XInternAtom(Connection, "_NET_WM_NAME", False), Utf8, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(Title.data()),
                  static_cast<int>(Title.size()));
  SetCompoundTitle(Connection, Handle, Title);
  const Atom Dialog = XInternAtom(Connection, "_NET_WM_WINDOW_TYPE_DIALOG", False);
  XChangeProperty(Connection, Handle, XInternAtom(Connection, "_NET_WM_WINDOW_TYPE", False),
                  XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&Dialog), 1);
  // Without this protocol a window manager's close could cut the whole connection instead of
  // sending the message Run waits for.
  XSetWMProtocols(Connection, Handle, &Closing, 1);
  int Left = (DisplayWidth(Connection, DefaultScreen(Connection)) - Box.Width()) / 2;
  int Top = (DisplayHeight(Connection, DefaultScreen(Connection)) - Box.Height()) / 2;
  XWindowAttributes Over;
  Window Child = 0;
  // The owner's attributes are read first, as the offset needs its size. For an owner 800 wide at
  // x 100 and a box 240 wide, the offset is 280 and Left becomes 380.
  if (Owner != 0 && XGetWindowAttributes(Connection, Owner, &Over) != 0 &&
      XTranslateCoordinates(Connection, Owner, DefaultRootWindow(Connection),
                            (Over.width - Box.Width()) / 2, (Over.height - Box.Height()) / 2, &Left,
                            &Top, &Child)) {
    XSetTransientForHint(Connection, Handle, Owner);
  }
  XSizeHints* Size = XAllocSizeHints();
  if (Size != nullptr) {
    Size->flags = PPosition | PMinSize | PMaxSize;
    // Equal least and greatest sizes are how a window manager is told that a window cannot be
    // resized.
    Size->min_width = Size->max_width = Box.Width();
    Size->min_height = Size->max_height = Box.Height();
    XSetWMNormalHints(Connection, Handle, Size);
    XFree(Size);
  }
  // Over an owner partly off the screen, Left or Top may be negative; raised to 0, the box's top
  // left corner stays in reach.
  XMoveWindow(Connection, Handle, std::max(0, Left), std::max(0, Top));
}

// Shows Box until the user dismisses it.
void Run(Display* Connection, TBoxWindow& Box, Atom Closing) {
  XMapRaised(Connection, Box.Handle());
  bool Pressed = false;  // on the button, by the first button of the pointer
  while (true) {
    XEvent Event;
    // Sends the requests still buffered before it blocks, so neither the mapping nor a redraw
    // needs a flush.
    XNextEvent(Connection, &Event);
    switch (Event.type) {
      case Expose:
        // The count tells how many Expose events of the same series follow; drawing at the last
        // one paints once for all.
        if (Event.xexpose.count == 0) {
          Box.Draw();
        }
        break;
      case KeyPress: {
        // Index 0 is the key without modifiers, so Shift or Caps Lock makes no difference.
        const KeySym Key = XLookupKeysym(&Event.xkey, 0);
        if (Key == XK_Return || Key == XK_KP_Enter || Key == XK_space || Key == XK_Escape) {
          return;
        }
        break;
      }
      case ButtonPress:
        Pressed = Event.xbutton.button == Button1 && Box.OnButton(Event.xbutton.x, Event.xbutton.y);
        break;
      case ButtonRelease:
        // Both press and release must fall on the button, so dragging off it before letting go
        // cancels the click.
        if (Pressed && Event.xbutton.button == Button1 &&
            Box.OnButton(Event.xbutton.x, Event.xbutton.y)) {
          return;
        }
        Pressed = false;
        break;
      case MotionNotify:
        Box.Point(Box.OnButton(Event.xmotion.x, Event.xmotion.y));
        break;
      case LeaveNotify:
        // No motion event follows once the pointer is outside, so the highlight has to be cleared
        // here.
        Box.Point(false);
        break;
      case ClientMessage:
        if (static_cast<Atom>(Event.xclient.data.l[0]) == Closing) {
          return;
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace

bool ShowOwnErrorBox(const std::string& Title, const std::string& Message, SDL_Window* Owner,
                     const TBoxColours& Colours) {
  // The box opens on the display of the program's windows, through a connection of its own.
  const char* Name = nullptr;
  Window OwnerHandle = 0;
  if (Owner != nullptr) {
    SDL_SysWMinfo Info;
    // SDL reads the version to learn which layout of Info the program was built with, so it must
    // be set before the call.
    SDL_VERSION(&Info.version);
    if (SDL_GetWindowWMInfo(Owner, &Info) != SDL_TRUE || Info.subsystem != SDL_SYSWM_X11) {
      return false;
    }
    Name = DisplayString(Info.info.x11.display);
    // Window ids are valid across the whole server, so this one can be used on the box's separate
    // connection.
    OwnerHandle = Info.info.x11.window;
  } else if (const char* Driver = SDL_GetCurrentVideoDriver();
             Driver == nullptr || std::string_view(Driver) != "x11") {
    return false;
  }
  // A null Name makes Xlib take the display from DISPLAY. With its own connection, Run's loop
  // takes no events from SDL's queue.
  const TConnection Connection(XOpenDisplay(Name));
  if (!Connection) {
    return false;
  }
  const Visual& Pixels = *DefaultVisual(Connection.get(), DefaultScreen(Connection.get()));
  // OneChannel also rules out empty masks, which NearestLevel cannot shift. The last condition
  // leaves plain 0xRRGGBB displays to SDL's box.
  if (Pixels.c_class != TrueColor || !OneChannel(Pixels.red_mask) ||
      !OneChannel(Pixels.green_mask) || !OneChannel(Pixels.blue_mask) ||
      (Pixels.red_mask == 0xFF0000 && Pixels.green_mask == 0xFF00 && Pixels.blue_mask == 0xFF)) {
    return false;
  }
  XFontStruct* Face = LoadFont(Connection.get());
  if (Face == nullptr) {
    return false;
  }
  {
    // The inner scope destroys Box before XFreeFont below, while its font and connection still
    // exist.
    const Atom Closing = XInternAtom(Connection.get(), "WM_DELETE_WINDOW", False);
    TBoxWindow Box(Connection.get(), *Face, Colours, Message);
    Declare(Connection.get(), Box, OwnerHandle, Title, Closing);
    Run(Connection.get(), Box, Closing);
  }
  XFreeFont(Connection.get(), Face);
  return true;
}
