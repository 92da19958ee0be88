// The program on the accessibility bus (AT-SPI, spoken straight over D-Bus): the application,
// with a frame for each window, answers what assistive technology asks and tells it what
// changes. Made only where a session bus (or the accessibility bus itself) is named.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "AtSpiObject.h"
#include "BusWaker.h"

struct DBusConnection;
struct DBusMessage;
class TAtSpiFrame;
class TEventSink;
struct TPlatformEvent;

class TAtSpiBridge {
 public:
  // Connects to the accessibility bus and registers the application there; none where no bus
  // is named or none answers.
  static std::unique_ptr<TAtSpiBridge> Connect();
  ~TAtSpiBridge();
  TAtSpiBridge(const TAtSpiBridge&) = delete;
  TAtSpiBridge& operator=(const TAtSpiBridge&) = delete;

  // The SDL event type that says the bus has messages: the loop then calls Process.
  std::uint32_t EventType() const { return FEventType; }
  // Answers the messages that came, delivering what they ask of the windows into Sink.
  void Process(TEventSink& Sink);

  // A frame's share of the tree: it is the application's child from Add to Remove.
  void Add(TAtSpiFrame& Frame);
  void Remove(TAtSpiFrame& Frame);
  // Delivers what assistive technology asked of a window; false outside Process.
  bool Deliver(const TPlatformEvent& Event);

  // What an event carries besides its numbers: nothing, a text, or an object's path.
  struct TObjectPath {
    std::string Path;
  };
  using TEventData = std::variant<std::int32_t, std::string, TObjectPath>;
  // Tells assistive technology of an event of Path's object: Member of the interface
  // org.a11y.atspi.Event.Kind (Object, Focus, Window).
  void Emit(const std::string& Path, const char* Kind, const char* Member,
            const std::string& Detail, std::int32_t Detail1, const TEventData& Data);
  // Sends what Emit queued.
  void Flush();

 private:
  struct TConnectionCloser {
    void operator()(DBusConnection* Connection) const;
  };
  using TConnection = std::unique_ptr<DBusConnection, TConnectionCloser>;

  // A private connection to the bus at Address, registered with it; none when that fails.
  static TConnection Open(const std::string& Address);
  // The accessibility bus's address, as the session bus's launcher gives it; empty when there
  // is none.
  static std::string AccessibilityBus(const std::string& Session);
  TAtSpiBridge(TConnection Connection, std::string Desktop, std::string DesktopBus);
  static int HandleMessage(DBusConnection*, DBusMessage* Message, void* Self);
  bool Answer(DBusMessage* Call, DBusMessage* Reply, std::string_view Interface,
              std::string_view Member, const TAtSpiObject& Object, const std::string& Path);
  std::optional<TAtSpiObject> Find(std::string_view Path) const;
  // Where Object (one with a place) lies in the coordinates Kind names (AtspiCoordType): the
  // screen's, its window's or its parent's.
  TRect Placed(const TAtSpiObject& Object, std::uint32_t Kind) const;
  // Act on the frame that holds the object at Path; false when none does.
  bool ForFrameOf(const std::string& Path, const std::function<bool(TAtSpiFrame&)>& Act);
  TAtSpiObject Application() const;

  TConnection FConnection;
  std::string FName;     // the connection's unique name, which every reference carries
  std::string FDesktop;  // the desktop's path and bus name, the application's parent
  std::string FDesktopBus;
  std::int32_t FId = 0;  // the number the registry gave the application
  std::vector<TAtSpiFrame*> FFrames;
  TEventSink* FSink = nullptr;  // during Process
  std::uint32_t FEventType;
  // Last, so that it ends first: it watches FConnection's socket. None once the bus is gone.
  std::optional<TBusWaker> FWaker;
};
