#include "Win32Keys.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

std::optional<TKeyStroke> KeyStrokeOf(unsigned VirtualKey, bool Shift, bool Control) {
  TKeyStroke Stroke;
  Stroke.Shift = Shift;
  Stroke.Control = Control;
  switch (VirtualKey) {
    case VK_TAB:
      Stroke.Key = TKey::Tab;
      return Stroke;
    case VK_RETURN:
      Stroke.Key = TKey::Enter;
      return Stroke;
    case VK_SPACE:
      Stroke.Key = TKey::Space;
      return Stroke;
    case VK_ESCAPE:
      Stroke.Key = TKey::Escape;
      return Stroke;
    case VK_BACK:
      Stroke.Key = TKey::Backspace;
      return Stroke;
    case VK_LEFT:
      Stroke.Key = TKey::Left;
      return Stroke;
    case VK_RIGHT:
      Stroke.Key = TKey::Right;
      return Stroke;
    case VK_UP:
      Stroke.Key = TKey::Up;
      return Stroke;
    case VK_DOWN:
      Stroke.Key = TKey::Down;
      return Stroke;
    case VK_F2:
      Stroke.Key = TKey::F2;
      return Stroke;
    default:
      break;
  }
  // The keypad's digits, which it sends with Num Lock on, are the number row's.
  if (VirtualKey >= VK_NUMPAD0 && VirtualKey <= VK_NUMPAD9) {
    Stroke.Key = TKey::Character;
    Stroke.Character = U'0' + (VirtualKey - VK_NUMPAD0);
    return Stroke;
  }
  // The codes of the digit and letter keys are their ASCII capitals.
  if ((VirtualKey >= '0' && VirtualKey <= '9') || (VirtualKey >= 'A' && VirtualKey <= 'Z')) {
    Stroke.Key = TKey::Character;
    Stroke.Character = VirtualKey >= 'A' ? VirtualKey - 'A' + 'a' : VirtualKey;
    return Stroke;
  }
  return std::nullopt;
}
