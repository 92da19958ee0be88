// Keys as SDL names them, told apart as the class library does.
#pragma once

#include <SDL_keyboard.h>

#include <optional>

#include "Platform.h"

// The stroke of the key Key with its modifiers, or none for a key the class library has no
// name for. Digits are the key's place on the number row or the keypad, so that they count on
// layouts that shift them too; other characters are what the layout puts on the key, unshifted.
std::optional<TKeyStroke> KeyStrokeOf(const SDL_Keysym& Key);
