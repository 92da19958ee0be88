#include "Win32Keys.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <array>

#include "KeyNames.h"

std::optional<TKeyStroke> KeyStrokeOf(unsigned VirtualKey, bool Shift, bool Control) {
  static constexpr std::array<TNamedKey<unsigned>, 12> kNamed = {{
      {VK_TAB, TKey::Tab},
      {VK_RETURN, TKey::Enter},
      {VK_SPACE, TKey::Space},
      {VK_ESCAPE, TKey::Escape},
      {VK_BACK, TKey::Backspace},
      {VK_LEFT, TKey::Left},
      {VK_RIGHT, TKey::Right},
      {VK_UP, TKey::Up},
      {VK_DOWN, TKey::Down},
      {VK_F1, TKey::F1},
      {VK_F2, TKey::F2},
      {VK_F9, TKey::F9},
  }};
  if (const auto Named = NamedKeyOf(kNamed, VirtualKey)) {
    return TKeyStroke{*Named, 0, Shift, Control};
  }
  // The keypad's digits, which it sends with Num Lock on, are the number row's.
  if (VirtualKey >= VK_NUMPAD0 && VirtualKey <= VK_NUMPAD9) {
    return TKeyStroke{TKey::Character, U'0' + (VirtualKey - VK_NUMPAD0), Shift, Control};
  }
  // The codes of the digit and letter keys are their ASCII capitals.
  if ((VirtualKey >= '0' && VirtualKey <= '9') || (VirtualKey >= 'A' && VirtualKey <= 'Z')) {
    return TKeyStroke{TKey::Character, Unshifted(VirtualKey), Shift, Control};
  }
  return std::nullopt;
}
