/*
 * Makes the program's windows known to assistive technology over D-Bus, in the AT-SPI protocol.
 * Connect finds the accessibility bus, embeds the application in the registry's desktop and then
 * builds the bridge. From there Process pumps the connection: libdbus calls HandleMessage, which
 * looks the object up by its path and lets Answer write the reply. The other way, Add, Remove and
 * Emit send signals about changes, and Flush pushes them out. FSink is set only while Process
 * dispatches, so actions reach the program only then; an empty FWaker means that the bus is gone.
 */
#include "AtSpiBridge.h"

#include <SDL.h>
#include <dbus/dbus.h>

#include <cerrno>
#include <cstdlib>

#include "AtSpiFrame.h"
#include "DBusWriter.h"
#include "Platform.h"
#include "SessionBus.h"

namespace {

// How long the bus may take to answer at the start: long enough for it to start the
// accessibility bus on demand; it answers at once that it has none.
constexpr int kStartTimeoutMs = 5000;
// Reported for each object and for the application alike, whatever locale the user's system has.
constexpr const char* kLocale = "sk_SK";
// Stands for "no object" in answers that must hold a reference: a child index out of range, or a
// point that hits nothing.
constexpr const char* kNullPath = "/org/a11y/atspi/null";
constexpr const char* kCachePath = "/org/a11y/atspi/cache";
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
constexpr const char* kAction = "org.a11y.atspi.Action";
constexpr const char* kApplication = "org.a11y.atspi.Application";
constexpr const char* kComponent = "org.a11y.atspi.Component";
constexpr const char* kProperties = "org.freedesktop.DBus.Properties";
// AtspiCoordType and AtspiComponentLayer.
constexpr std::uint32_t kCoordWindow = 1;
constexpr std::uint32_t kCoordParent = 2;
constexpr std::uint32_t kLayerWidget = 3;
constexpr std::uint32_t kLayerWindow = 7;

// An unset variable and an empty one come out alike, as the empty string; a std::string must not
// be made from null.
std::string Variable(const char* Name) {
  const char* Value = std::getenv(Name);
  return Value != nullptr ? Value : "";
}

// Any role outside the four named ones is reported as "notification", so a further role needs a
// case of its own here.
const char* RoleName(std::uint32_t Role) {
  switch (Role) {
    case AtSpi::RoleApplication:
      return "application";
    case AtSpi::RoleFrame:
      return "frame";
    case AtSpi::RolePanel:
      return "panel";
    case AtSpi::RolePushButton:
      return "push button";
    default:
      return "notification";
  }
}

// Owns the DBusError of one call. libdbus needs it initialised before use and freed afterwards,
// since a failing call may store an allocated message in it; two copies would free the same
// message, so copying is barred.
struct TErrorText {
  TErrorText() { dbus_error_init(&Error); }
  ~TErrorText() { dbus_error_free(&Error); }
  TErrorText(const TErrorText&) = delete;
  TErrorText& operator=(const TErrorText&) = delete;
  DBusError Error;
};

// Gives up one reference. libdbus frees the message when the last one is gone, so a message still
// queued for sending outlives its TMessage.
struct TMessageUnref {
  void operator()(DBusMessage* Message) const { dbus_message_unref(Message); }
};
using TMessage = std::unique_ptr<DBusMessage, TMessageUnref>;

// Sends Call and waits for the answer; none when the bus answers with an error.
TMessage CallAndWait(DBusConnection* Connection, DBusMessage* Call) {
  // A timeout gives null as well, so callers have one thing to test; the reason is dropped
  // together with Error.
  TErrorText Error;
  return TMessage(
      dbus_connection_send_with_reply_and_block(Connection, Call, kStartTimeoutMs, &Error.Error));
}

// Reads a call's arguments, each a type and where its value goes.
template <typename... TArguments>
bool Read(DBusMessage* Call, TArguments... Arguments) {
  // DBUS_TYPE_INVALID ends the list of pairs, such as DBUS_TYPE_INT32, &Index. The call's
  // arguments must match the pairs in type and order, or the result is false. A string read this
  // way points into Call and lives no longer than the message.
  TErrorText Error;
  return dbus_message_get_args(Call, &Error.Error, Arguments..., DBUS_TYPE_INVALID);
}

// Whether the rectangle holds the point.
bool Holds(const TRect& Rect, int X, int Y) {
  // The left and top edges count as inside, Right() and Bottom() do not, so a point on the seam of
  // two adjoining rectangles belongs to just one of them.
  return X >= Rect.X && Y >= Rect.Y && X < Rect.Right() && Y < Rect.Bottom();
}

}  // namespace

void TAtSpiBridge::TConnectionCloser::operator()(DBusConnection* Connection) const {
  // A private connection must be closed by its owner before the last reference goes; dropping the
  // reference does not close it.
  dbus_connection_close(Connection);
  dbus_connection_unref(Connection);
}

// Opens a connection of the bridge's own instead of the one libdbus shares within the process, so
// that closing it disturbs no other user. Null when the bus cannot be reached or refuses the
// registration.
TAtSpiBridge::TConnection TAtSpiBridge::Open(const std::string& Address) {
  TErrorText Error;
  TConnection Connection(dbus_connection_open_private(Address.c_str(), &Error.Error));
  if (!Connection) {
    return Connection;
  }
  // With this set, libdbus would end the whole process when the bus goes away. Process looks for
  // the lost connection instead.
  dbus_connection_set_exit_on_disconnect(Connection.get(), FALSE);
  if (!dbus_bus_register(Connection.get(), &Error.Error)) {
    Connection.reset();
  }
  return Connection;
}

std::string TAtSpiBridge::AccessibilityBus(const std::string& Session) {
  // The session bus serves for this one question, and its connection closes on return. Each
  // failure gives the empty string, which Connect takes as having no accessibility bus.
  const TConnection Connection = Open(Session);
  if (!Connection) {
    return "";
  }
  TMessage Call(
      dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress"));
  TMessage Reply = CallAndWait(Connection.get(), Call.get());
  const char* Address = nullptr;
  if (!Reply || !Read(Reply.get(), DBUS_TYPE_STRING, &Address)) {
    return "";
  }
  // The text belongs to Reply; it is copied into the returned string before Reply is released.
  return Address;
}

// Returns null as soon as a step fails. An address in the environment wins; the session bus is
// asked only when that variable is unset or empty.
std::unique_ptr<TAtSpiBridge> TAtSpiBridge::Connect() {
  // Nothing is tried where no bus is named.
  std::string Address = Variable("AT_SPI_BUS_ADDRESS");
  if (Address.empty()) {
    const std::string Session = SessionBusAddress();
    if (Session.empty()) {
      return nullptr;
    }
    Address = AccessibilityBus(Session);
  }
  if (Address.empty()) {
    return nullptr;
  }
  TConnection Connection = Open(Address);
  if (!Connection) {
    return nullptr;
  }
  // The application becomes a child of the desktop, which the registry keeps.
  TMessage Call(dbus_message_new_method_call("org.a11y.atspi.Registry", AtSpi::RootPath,
                                             "org.a11y.atspi.Socket", "Embed"));
  // Embed takes a reference to this application's root, made of its unique bus name and RootPath,
  // and answers with the desktop's reference, which then serves as the root's parent.
  TDBusWriter(Call.get()).Reference(dbus_bus_get_unique_name(Connection.get()), AtSpi::RootPath);
  TMessage Reply = CallAndWait(Connection.get(), Call.get());
  DBusMessageIter Iter, Desktop;
  // The answer is a struct, which dbus_message_get_args cannot take apart, so it is walked by
  // hand. Each type is checked before its value is taken, because dbus_message_iter_get_basic
  // writes whatever is there into the pointer it gets.
  if (!Reply || !dbus_message_iter_init(Reply.get(), &Iter) ||
      dbus_message_iter_get_arg_type(&Iter) != DBUS_TYPE_STRUCT) {
    return nullptr;
  }
  dbus_message_iter_recurse(&Iter, &Desktop);
  const char* Bus = nullptr;
  const char* Path = nullptr;
  if (dbus_message_iter_get_arg_type(&Desktop) != DBUS_TYPE_STRING) {
    return nullptr;
  }
  dbus_message_iter_get_basic(&Desktop, &Bus);
  if (!dbus_message_iter_next(&Desktop) ||
      dbus_message_iter_get_arg_type(&Desktop) != DBUS_TYPE_OBJECT_PATH) {
    return nullptr;
  }
  dbus_message_iter_get_basic(&Desktop, &Path);
  // Bus and Path point into Reply; the constructor's string parameters copy them while Reply still
  // lives.
  return std::unique_ptr<TAtSpiBridge>(new TAtSpiBridge(std::move(Connection), Path, Bus));
}

TAtSpiBridge::TAtSpiBridge(TConnection Connection, std::string Desktop, std::string DesktopBus)
    : FConnection(std::move(Connection)),
      FName(dbus_bus_get_unique_name(FConnection.get())),
      FDesktop(std::move(Desktop)),
      FDesktopBus(std::move(DesktopBus)),
      FEventType(SDL_RegisterEvents(1)) {
  static const DBusObjectPathVTable kHandler = {
      nullptr,
      [](DBusConnection* Bus, DBusMessage* Message, void* Self) {
        return static_cast<DBusHandlerResult>(HandleMessage(Bus, Message, Self));
      },
      nullptr,
      nullptr,
      nullptr,
      nullptr};
  // The fallback takes calls for all paths under the prefix, so frames and controls can come and
  // go without registering themselves; the cache has a path of its own. Both registrations hold
  // this, so the bridge must stay at one address while the connection lives.
  dbus_connection_register_fallback(FConnection.get(), AtSpi::PathPrefix, &kHandler, this);
  dbus_connection_register_object_path(FConnection.get(), kCachePath, &kHandler, this);
  int Socket = -1;
  dbus_connection_get_socket(FConnection.get(), &Socket);
  FWaker.emplace(Socket, FEventType);
  // What the registry sent while the application was being embedded waits already.
  if (dbus_connection_get_dispatch_status(FConnection.get()) == DBUS_DISPATCH_DATA_REMAINS) {
    // These messages already sit in libdbus's queue, so the socket would not become readable on
    // their account.
    FWaker->Post();
  }
}

TAtSpiBridge::~TAtSpiBridge() = default;

// Runs one round of bus traffic. Calls are answered inside the dispatching, by HandleMessage, so
// the program may receive events before this returns.
void TAtSpiBridge::Process(TEventSink& Sink) {
  if (!FWaker) {
    return;
  }
  FSink = &Sink;
  // The timeout of 0 reads and writes what is ready without waiting, so the program's loop is not
  // held up.
  dbus_connection_read_write(FConnection.get(), 0);
  // Each turn dispatches one message; the loop has no body because the work is done in the
  // handler.
  while (dbus_connection_dispatch(FConnection.get()) == DBUS_DISPATCH_DATA_REMAINS) {
  }
  FSink = nullptr;
  // A bus that went away wakes no one again: the program goes on without it.
  if (!dbus_connection_get_is_connected(FConnection.get())) {
    // From here on Process, Emit and Flush return at once, while Add and Remove still keep the
    // list of frames.
    FWaker.reset();
    return;
  }
  FWaker->Resume();
}

// The frame is listed first, so that its index counts it: the third frame is announced with 2.
// Only a pointer is kept, so a frame must be removed before it is destroyed.
void TAtSpiBridge::Add(TAtSpiFrame& Frame) {
  FFrames.push_back(&Frame);
  Emit(AtSpi::RootPath, "Object", "ChildrenChanged", "add",
       static_cast<std::int32_t>(FFrames.size() - 1), TObjectPath{Frame.Path()});
  Flush();
}

// The index sent is the one the frame had before it was taken out: removing the first of three
// sends 0, and the other two move up to 0 and 1. A frame that is not listed is passed over without
// a signal.
void TAtSpiBridge::Remove(TAtSpiFrame& Frame) {
  for (std::size_t I = 0; I < FFrames.size(); ++I) {
    if (FFrames[I] == &Frame) {
      FFrames.erase(FFrames.begin() + static_cast<std::ptrdiff_t>(I));
      Emit(AtSpi::RootPath, "Object", "ChildrenChanged", "remove", static_cast<std::int32_t>(I),
           TObjectPath{Frame.Path()});
      Flush();
      return;
    }
  }
}

// True says that the event was handed on, not that the control did anything with it. Outside
// Process there is no sink, and the event is dropped.
bool TAtSpiBridge::Deliver(const TPlatformEvent& Event) {
  if (FSink == nullptr) {
    return false;
  }
  FSink->Deliver(Event);
  return true;
}

// The signal may stay in libdbus's outgoing queue after this; a caller that needs it on its way
// calls Flush, which can serve several signals at once.
void TAtSpiBridge::Emit(const std::string& Path, const char* Kind, const char* Member,
                        const std::string& Detail, std::int32_t Detail1, const TEventData& Data) {
  if (!FWaker) {
    return;
  }
  TMessage Signal(dbus_message_new_signal(
      Path.c_str(), (std::string("org.a11y.atspi.Event.") + Kind).c_str(), Member));
  {
    // The blocks set where the writers end: the variant must be closed before Properties opens in
    // the same message, and everything must be closed before the signal is sent.
    TDBusWriter Arguments(Signal.get());
    Arguments.String(Detail).Int32(Detail1).Int32(0);
    {
      static constexpr const char* kSignatures[] = {"i", "s", "(so)"};
      // The alternative that Data holds picks the signature by its index, so kSignatures must keep
      // the order of TEventData's alternatives: number, text, object path.
      TDBusWriter Value(Arguments, DBUS_TYPE_VARIANT, kSignatures[Data.index()]);
      if (const auto* Number = std::get_if<std::int32_t>(&Data)) {
        Value.Int32(*Number);
      } else if (const auto* Text = std::get_if<std::string>(&Data)) {
        Value.String(*Text);
      } else {
        Value.Reference(FName, std::get<TObjectPath>(Data).Path);
      }
    }
    // The event's last argument is a dictionary of properties; it is sent empty but has to be
    // present.
    TDBusWriter Properties(Arguments, DBUS_TYPE_ARRAY, "{sv}");
  }
  dbus_connection_send(FConnection.get(), Signal.get(), nullptr);
}

void TAtSpiBridge::Flush() {
  if (!FWaker) {
    return;
  }
  // Blocks until the outgoing queue has been written.
  dbus_connection_flush(FConnection.get());
  // Flushing may have read messages off the socket, which the waker then no longer sees.
  if (dbus_connection_get_dispatch_status(FConnection.get()) == DBUS_DISPATCH_DATA_REMAINS) {
    FWaker->Post();
  }
}

// Built anew for each request, so the children follow FFrames as it stands, in the order of the
// indices that Add and Remove send. Parent is left unset, and Answer writes an empty parent as the
// desktop.
TAtSpiObject TAtSpiBridge::Application() const {
  TAtSpiObject Object;
  Object.Name = program_invocation_short_name;
  Object.Role = AtSpi::RoleApplication;
  for (const TAtSpiFrame* Frame : FFrames) {
    Object.Children.push_back(Frame->Path());
  }
  return Object;
}

// The object comes back by value, so an answer can go on using it even when its frame goes away
// meanwhile.
std::optional<TAtSpiObject> TAtSpiBridge::Find(std::string_view Path) const {
  if (Path == AtSpi::RootPath) {
    return Application();
  }
  for (std::size_t I = 0; I < FFrames.size(); ++I) {
    if (auto Object = FFrames[I]->Find(Path)) {
      if (Path == FFrames[I]->Path()) {
        // A frame's place among the windows is known only here, so it is filled in here; objects
        // inside a frame keep the index that the frame gave them.
        Object->IndexInParent = static_cast<int>(I);
      }
      return Object;
    }
  }
  return std::nullopt;
}

// Object must have Extents. They are shifted by the origin that Kind names: with X 130 in a window
// at 100 and a parent at 120, kCoordWindow gives 30 and kCoordParent gives 10. Any other kind
// leaves them as they are stored.
TRect TAtSpiBridge::Placed(const TAtSpiObject& Object, std::uint32_t Kind) const {
  TPoint Origin;
  if (Kind == kCoordWindow) {
    Origin = {Object.Window.X, Object.Window.Y};
  } else if (Kind == kCoordParent) {
    // A parent that is not found or has no extents leaves the origin unshifted.
    if (const auto Parent = Find(Object.Parent); Parent && Parent->Extents) {
      Origin = {Parent->Extents->X, Parent->Extents->Y};
    }
  }
  return *Object.Extents + TPoint{-Origin.X, -Origin.Y};
}

// What is delivered may close the window, and with it its frame: the frames are not looked at
// again after it.
bool TAtSpiBridge::ForFrameOf(const std::string& Path,
                              const std::function<bool(TAtSpiFrame&)>& Act) {
  // The first frame that knows Path gets the action. False when none does, which GrabFocus and
  // DoAction pass on as their answer.
  for (TAtSpiFrame* Frame : FFrames) {
    if (Frame->Find(Path)) {
      return Act(*Frame);
    }
  }
  return false;
}

int TAtSpiBridge::HandleMessage(DBusConnection*, DBusMessage* Call, void* Data) {
  auto& Self = *static_cast<TAtSpiBridge*>(Data);
  // Signals and replies are left to libdbus; only calls want an answer.
  if (dbus_message_get_type(Call) != DBUS_MESSAGE_TYPE_METHOD_CALL) {
    return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
  }
  const std::string Path = dbus_message_get_path(Call);
  // A method call must carry a path and a member, but its interface is optional, so this one may
  // be null and is tested before use.
  const char* Interface = dbus_message_get_interface(Call);
  const char* Member = dbus_message_get_member(Call);
  // Made ahead so that Answer can write straight into it. When nobody answers, it is thrown away
  // with whatever was written, and an error is sent in its place.
  TMessage Reply(dbus_message_new_method_return(Call));
  bool Answered = false;
  if (Path == kCachePath) {
    // Nothing is cached ahead: each object is asked after as it is needed.
    if (Interface != nullptr && std::string_view(Interface) == "org.a11y.atspi.Cache" &&
        std::string_view(Member) == "GetItems") {
      TDBusWriter Writer(Reply.get());
      // Opened and closed at once: an array without items, which must still bear the full
      // signature of an item.
      TDBusWriter(Writer, DBUS_TYPE_ARRAY, "((so)(so)(so)iiassusau)");
      Answered = true;
    }
  } else if (const auto Object = Self.Find(Path); Object && Interface != nullptr) {
    Answered = Self.Answer(Call, Reply.get(), Interface, Member, *Object, Path);
  }
  if (!Answered) {
    Reply.reset(
        dbus_message_new_error(Call, DBUS_ERROR_UNKNOWN_METHOD, "No such object or method"));
  }
  dbus_connection_send(Self.FConnection.get(), Reply.get(), nullptr);
  // Handled even when the method was unknown, since the error is already the reply; otherwise
  // libdbus would send an error of its own as well.
  return DBUS_HANDLER_RESULT_HANDLED;
}

namespace {

// The interfaces an object has.
std::vector<const char*> Interfaces(const TAtSpiObject& Object) {
  // Has and GetInterfaces both go by this list, so what an object claims and what Answer accepts
  // stay the same. A clickable object with extents, for example, has Accessible, Component and
  // Action.
  std::vector<const char*> Names = {kAccessible};
  if (Object.Role == AtSpi::RoleApplication) {
    Names.push_back(kApplication);
  }
  if (Object.Extents) {
    Names.push_back(kComponent);
  }
  if (Object.Clickable) {
    Names.push_back(kAction);
  }
  return Names;
}

bool Has(const TAtSpiObject& Object, std::string_view Interface) {
  for (const char* Each : Interfaces(Object)) {
    if (Interface == Each) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Writes the reply to one call into Reply, or returns false to have HandleMessage send an error.
// Properties are dealt with first, because each object answers them although Interfaces does not
// list them.
bool TAtSpiBridge::Answer(DBusMessage* Call, DBusMessage* Reply, std::string_view Interface,
                          std::string_view Member, const TAtSpiObject& Object,
                          const std::string& Path) {
  TDBusWriter Out(Reply);
  auto Reference = [&](TDBusWriter& To, const std::string& Of) -> TDBusWriter& {
    // An empty path means the desktop, which lives under another bus name than the program's own
    // objects, so name and path change together.
    return Of.empty() ? To.Reference(FDesktopBus, FDesktop) : To.Reference(FName, Of);
  };
  // Writes the property Name of Interface into To as a variant; false for none.
  auto Property = [&](TDBusWriter& To, std::string_view Of, std::string_view Name) {
    auto Value = [&](const char* Signature) {
      // The variant stays open for one value: the writer dies at the end of the statement that
      // uses it, which closes the variant.
      return std::make_unique<TDBusWriter>(To, DBUS_TYPE_VARIANT, Signature);
    };
    if (Of == kAccessible) {
      if (Name == "Name") {
        Value("s")->String(Object.Name);
      } else if (Name == "Description") {
        Value("s")->String(Object.Description);
      } else if (Name == "Parent") {
        Reference(*Value("(so)"), Object.Parent);
      } else if (Name == "ChildCount") {
        Value("i")->Int32(static_cast<std::int32_t>(Object.Children.size()));
      } else if (Name == "Locale") {
        Value("s")->String(kLocale);
      } else if (Name == "AccessibleId") {
        Value("s")->String(Object.Id);
      } else if (Name == "HelpText") {
        Value("s")->String("");
      } else {
        return false;
      }
      return true;
    }
    if (Of == kApplication && Object.Role == AtSpi::RoleApplication) {
      if (Name == "ToolkitName") {
        Value("s")->String("vcl");
      } else if (Name == "Version" || Name == "AtspiVersion") {
        Value("s")->String(Name == "Version" ? "1.0" : "2.1");
      } else if (Name == "Id") {
        // The number last stored through Set, below.
        Value("i")->Int32(FId);
      } else {
        return false;
      }
      return true;
    }
    if (Of == kAction && Object.Clickable && Name == "NActions") {
      Value("i")->Int32(1);
      return true;
    }
    return false;
  };
  const char* Of = nullptr;
  const char* Name = nullptr;

  if (Interface == kProperties) {
    if (Member == "Get" && Read(Call, DBUS_TYPE_STRING, &Of, DBUS_TYPE_STRING, &Name)) {
      return Property(Out, Of, Name);
    }
    if (Member == "GetAll" && Read(Call, DBUS_TYPE_STRING, &Of)) {
      // List only pairs that Property answers: its result is not looked at below, and an entry
      // with a key but no value would spoil the message.
      static constexpr std::pair<const char*, const char*> kAll[] = {
          {kAccessible, "Name"},          {kAccessible, "Description"},
          {kAccessible, "Parent"},        {kAccessible, "ChildCount"},
          {kAccessible, "Locale"},        {kAccessible, "AccessibleId"},
          {kApplication, "ToolkitName"},  {kApplication, "Version"},
          {kApplication, "AtspiVersion"}, {kApplication, "Id"},
          {kAction, "NActions"}};
      TDBusWriter All(Out, DBUS_TYPE_ARRAY, "{sv}");
      for (const auto& [Each, Named] : kAll) {
        // An interface that the object lacks, or that has no properties here, gives an empty
        // dictionary and not an error.
        if (std::string_view(Of) == Each && Has(Object, Each)) {
          TDBusWriter Entry(All, DBUS_TYPE_DICT_ENTRY, nullptr);
          Entry.String(Named);
          Property(Entry, Of, Named);
        }
      }
      return true;
    }
    // The registry numbers the application.
    DBusMessageIter Iter, Value;
    if (Member == "Set" && Object.Role == AtSpi::RoleApplication &&
        dbus_message_iter_init(Call, &Iter)) {
      // Set carries an interface, a property name and a variant, so two steps lead to the value.
      // In a shorter call the iterator stands at its end, and the type check fails.
      dbus_message_iter_next(&Iter);
      dbus_message_iter_next(&Iter);
      if (dbus_message_iter_get_arg_type(&Iter) == DBUS_TYPE_VARIANT) {
        dbus_message_iter_recurse(&Iter, &Value);
        if (dbus_message_iter_get_arg_type(&Value) == DBUS_TYPE_INT32) {
          dbus_message_iter_get_basic(&Value, &FId);
          return true;
        }
      }
    }
    return false;
  }
  // Past this point the object has the interface, so the branches may rely on what that implies:
  // under kComponent, Extents is set.
  if (!Has(Object, Interface)) {
    return false;
  }

  std::int32_t Index = 0;
  auto IndexArgument = [&] { return Read(Call, DBUS_TYPE_INT32, &Index); };
  if (Interface == kAccessible) {
    if (Member == "GetChildAtIndex" && IndexArgument()) {
      // A bad index is answered with the null object, not with an error: of three children, 2
      // gives the last, while 3 and -1 give kNullPath. The sign is tested first, because the cast
      // would turn -1 into a huge number.
      const bool Within = Index >= 0 && static_cast<std::size_t>(Index) < Object.Children.size();
      Within ? Out.Reference(FName, Object.Children[static_cast<std::size_t>(Index)])
             : Out.Reference(FName, kNullPath);
    } else if (Member == "GetChildren") {
      TDBusWriter Children(Out, DBUS_TYPE_ARRAY, "(so)");
      for (const std::string& Child : Object.Children) {
        Children.Reference(FName, Child);
      }
    } else if (Member == "GetIndexInParent") {
      Out.Int32(Object.IndexInParent);
    } else if (Member == "GetRelationSet") {
      TDBusWriter(Out, DBUS_TYPE_ARRAY, "(ua(so))");
    } else if (Member == "GetRole") {
      Out.UInt32(Object.Role);
    } else if (Member == "GetRoleName" || Member == "GetLocalizedRoleName") {
      Out.String(RoleName(Object.Role));
    } else if (Member == "GetState") {
      TDBusWriter States(Out, DBUS_TYPE_ARRAY, "u");
      // The 64 state bits travel as two 32-bit words, the low one first: bit 33 arrives as bit 1
      // of the second word.
      States.UInt32(static_cast<std::uint32_t>(Object.States));
      States.UInt32(static_cast<std::uint32_t>(Object.States >> 32));
    } else if (Member == "GetAttributes") {
      TDBusWriter Attributes(Out, DBUS_TYPE_ARRAY, "{ss}");
      if (Object.Live) {
        // Marks a live region, whose changes a screen reader speaks unasked; "polite" lets it
        // finish what it is saying first. Each entry is closed at the end of its statement, before
        // the next one opens.
        for (const char* Key : {"live", "container-live"}) {
          TDBusWriter(Attributes, DBUS_TYPE_DICT_ENTRY, nullptr).String(Key).String("polite");
        }
      }
    } else if (Member == "GetApplication") {
      Out.Reference(FName, AtSpi::RootPath);
    } else if (Member == "GetInterfaces") {
      TDBusWriter Names(Out, DBUS_TYPE_ARRAY, "s");
      for (const char* Each : Interfaces(Object)) {
        Names.String(Each);
      }
    } else {
      return false;
    }
    return true;
  }

  if (Interface == kApplication) {
    if (Member == "GetLocale") {
      Out.String(kLocale);
      return true;
    }
    return false;
  }

  if (Interface == kComponent) {
    std::int32_t X = 0, Y = 0;
    std::uint32_t Kind = 0;
    auto PointArguments = [&] {
      return Read(Call, DBUS_TYPE_INT32, &X, DBUS_TYPE_INT32, &Y, DBUS_TYPE_UINT32, &Kind);
    };
    auto KindArgument = [&] { return Read(Call, DBUS_TYPE_UINT32, &Kind); };
    if (Member == "GetExtents" && KindArgument()) {
      const TRect Rect = Placed(Object, Kind);
      // The extents go out as one struct of four numbers, while position and size below are two
      // separate numbers each.
      TDBusWriter(Out, DBUS_TYPE_STRUCT, nullptr)
          .Int32(Rect.X)
          .Int32(Rect.Y)
          .Int32(Rect.Width)
          .Int32(Rect.Height);
    } else if (Member == "GetPosition" && KindArgument()) {
      const TRect Rect = Placed(Object, Kind);
      Out.Int32(Rect.X).Int32(Rect.Y);
    } else if (Member == "GetSize") {
      Out.Int32(Object.Extents->Width).Int32(Object.Extents->Height);
    } else if (Member == "Contains" && PointArguments()) {
      Out.Bool(Holds(Placed(Object, Kind), X, Y));
    } else if (Member == "GetAccessibleAtPoint" && PointArguments()) {
      // The innermost object there, looked for among the children, then theirs.
      std::string Found = kNullPath;
      std::vector<std::string> Among = Object.Children;
      // Each round goes one level down. Over a button in a panel, the panel is found first and
      // then the button; over the bare panel, no child matches, Inside stays empty and the panel
      // remains the answer.
      while (!Among.empty()) {
        std::vector<std::string> Inside;
        for (const std::string& Each : Among) {
          const auto Child = Find(Each);
          // Children that are not showing are passed over with all they contain. Where two
          // overlap, the first in order wins.
          if (Child && Child->Extents && Child->Has(AtSpi::StateShowing) &&
              Holds(Placed(*Child, Kind), X, Y)) {
            Found = Each;
            Inside = Child->Children;
            break;
          }
        }
        Among = std::move(Inside);
      }
      Out.Reference(FName, Found);
    } else if (Member == "GetLayer") {
      Out.UInt32(Object.Role == AtSpi::RoleFrame ? kLayerWindow : kLayerWidget);
    } else if (Member == "GetMDIZOrder") {
      Out.Int16(0);
    } else if (Member == "GetAlpha") {
      Out.Double(1.0);
    } else if (Member == "GrabFocus") {
      // Object is only a copy, so the frame is asked to act by path. The result is written after
      // the action, which may have closed the window, and nothing of the frame is needed for that.
      Out.Bool(ForFrameOf(Path, [&](TAtSpiFrame& Frame) { return Frame.Focus(Path); }));
    } else {
      return false;
    }
    return true;
  }

  if (Interface == kAction) {
    // Index 0 is the one action there is, in step with NActions. GetActions carries no index,
    // which leaves First false, but it does not use it.
    const bool First = IndexArgument() && Index == 0;
    if (Member == "GetActions") {
      TDBusWriter Actions(Out, DBUS_TYPE_ARRAY, "(sss)");
      // The three strings are the action's name, its description and its key binding, the same
      // that the single getters below return.
      TDBusWriter(Actions, DBUS_TYPE_STRUCT, nullptr).String("click").String("").String("Return");
    } else if (Member == "GetName" || Member == "GetLocalizedName") {
      Out.String(First ? "click" : "");
    } else if (Member == "GetDescription") {
      Out.String("");
    } else if (Member == "GetKeyBinding") {
      Out.String(First ? "Return" : "");
    } else if (Member == "DoAction") {
      // Any index but 0 answers false without reaching the frame.
      Out.Bool(First && ForFrameOf(Path, [&](TAtSpiFrame& Frame) { return Frame.Invoke(Path); }));
    } else {
      return false;
    }
    return true;
  }
  return false;
}
