// Playing the user and the passing of time in the application's headless mode: clicks, keys
// and assistive technology's actions on a form, and the virtual clock. Each is handed to the
// application as the events and updates that a backend's loop gives it, so that it takes the
// same route as on a real system. For tests, and for programs that plan a run without a
// display. Each function works on the global Application, which must be headless
// (InitializeHeadless); the input functions need the form shown, as a user needs its window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Forms.h"

namespace HeadlessDriver {

// A left press and release at client point (X, Y) of Form.
void Click(TForm* Form, int X, int Y);
void PressKey(TForm* Form, const TKeyStroke& Stroke);
// Assistive technology's focus and action on the control of Form whose Id is Control.
void Focus(TForm* Form, const std::string& Control);
void Invoke(TForm* Form, const std::string& Control);
// Moves the virtual clock forward, updating the application at each timer's deadline, which
// fires the timer and presents what changed.
void AdvanceClock(std::uint64_t Ms);
// Moves the virtual clock forward without firing anything, as time spent inside a handler.
void ElapseClock(std::uint64_t Ms);
// Errors shown so far in the headless mode, oldest first; none in the real mode.
const std::vector<std::string>& ShownErrors();

}  // namespace HeadlessDriver
