// Keys as Windows names them (virtual-key codes), told apart as the class library does.
#pragma once

#include <optional>

#include "Platform.h"

// The stroke of the key VirtualKey with the given modifiers, or none for a key the class
// library has no name for. Digits and letters are the key's own, whatever Shift makes of them;
// the keypad's digits are the digits'.
std::optional<TKeyStroke> KeyStrokeOf(unsigned VirtualKey, bool Shift, bool Control);
