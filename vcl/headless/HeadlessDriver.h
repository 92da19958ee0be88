// Playing the user and the passing of time in the application's headless mode: clicks and keys
// on a form, and the virtual clock. For tests, and for programs that plan a run without a
// display. Each function works on the global Application, which must be headless
// (InitializeHeadless).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Forms.h"

namespace HeadlessDriver {

// A left press and release at client point (X, Y) of Form.
void Click(TForm* Form, int X, int Y);
void PressKey(TForm* Form, const TKeyStroke& Stroke);
// Moves the virtual clock forward, firing each timer when it falls due.
void AdvanceClock(std::uint64_t Ms);
// Moves the virtual clock forward without firing anything, as time spent inside a handler.
void ElapseClock(std::uint64_t Ms);
// Errors shown so far in the headless mode, oldest first; none in the real mode.
const std::vector<std::string>& ShownErrors();

}  // namespace HeadlessDriver
