// The browser's names of a pressed key turned into the class library's key strokes.
#pragma once

#include <optional>
#include <string_view>

#include "Platform.h"

// The stroke for a keydown event with the given `key` (what the key types in the current
// layout, or its name) and `code` (the key's place on the keyboard); none for keys the class
// library does not tell apart. The digit row gives its digit whatever the layout and Shift,
// letters follow the layout, so that Ctrl+Z is the key marked Z.
std::optional<TKeyStroke> KeyStrokeOf(std::string_view Key, std::string_view Code, bool Shift,
                                      bool Control);
