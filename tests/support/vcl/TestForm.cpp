/*
 * Binds component names and handler names to this object, then lets the form reader build the
 * components from the description. The bindings must be complete before the reader runs, since it
 * resolves names through them.
 */
#include "TestForm.h"

#include "SysUtils.h"

TTestForm::TTestForm(TComponent* Owner, std::string_view Description,
                     const std::vector<std::string>& ImageNames,
                     const std::vector<std::string>& TimerNames)
    : TForm(Owner) {
  TFormBindings Bindings("TTestForm");
  for (const std::string& Name : ImageNames) {
    // The index creates the map entry, and a std::map entry keeps its address while later names
    // are added.
    Bindings.Field(Name, Images[Name]);
  }
  for (const std::string& Name : TimerNames) {
    Bindings.Field(Name, Timers[Name]);
  }
  Bindings.Handler("Clicked", TNotifyEvent([this](TObject* Sender) {
                     // The sender must be a TComponent, as its name is what gets logged.
                     Log.push_back(dynamic_cast<TComponent*>(Sender)->Name());
                   }));
  Bindings.Handler("Boom", TNotifyEvent([](TObject*) { throw Exception("boom"); }));
  Bindings.Handler("Tick", TNotifyEvent([this](TObject*) {
                     Log.push_back("tick " + std::to_string(Application.NowMs()));
                   }));
  Bindings.Handler("Activated", TNotifyEvent([this](TObject*) { Log.push_back("activated"); }));
  Bindings.Handler("Closing",
                   TCloseEvent([this](TObject*, TCloseAction&) { Log.push_back("closing"); }));
  Bindings.Handler("KeepOpen",
                   TCloseEvent([](TObject*, TCloseAction& Action) { Action = caNone; }));
  TFormReader::Read(*this, Description, "test form", Bindings);
}
