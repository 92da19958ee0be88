// A form for testing the class library: its fields and description are given by the test,
// and its handlers write what happened into Log.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "FormReader.h"
#include "Forms.h"

class TTestForm : public TForm {
 public:
  // ImageNames and TimerNames are the form's fields. Handlers offered: Clicked (logs the
  // sender's name), Boom (raises an error), Tick (logs "tick" and the clock), Activated,
  // Closing (logs), KeepOpen (refuses to close).
  TTestForm(TComponent* Owner, std::string_view Description,
            const std::vector<std::string>& ImageNames,
            const std::vector<std::string>& TimerNames = {});

  std::map<std::string, TImage*> Images;
  std::map<std::string, TTimer*> Timers;
  std::vector<std::string> Log;
};
