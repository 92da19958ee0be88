#include "SdlKeys.h"

#include <array>

#include "KeyNames.h"

std::optional<TKeyStroke> KeyStrokeOf(const SDL_Keysym& Key) {
  static constexpr std::array<TNamedKey<SDL_Keycode>, 13> kNamed = {{
      {SDLK_TAB, TKey::Tab},
      {SDLK_RETURN, TKey::Enter},
      {SDLK_KP_ENTER, TKey::Enter},
      {SDLK_SPACE, TKey::Space},
      {SDLK_ESCAPE, TKey::Escape},
      {SDLK_BACKSPACE, TKey::Backspace},
      {SDLK_LEFT, TKey::Left},
      {SDLK_RIGHT, TKey::Right},
      {SDLK_UP, TKey::Up},
      {SDLK_DOWN, TKey::Down},
      {SDLK_F1, TKey::F1},
      {SDLK_F2, TKey::F2},
      {SDLK_F9, TKey::F9},
  }};
  const bool Shift = (Key.mod & KMOD_SHIFT) != 0;
  const bool Control = (Key.mod & KMOD_CTRL) != 0;
  const SDL_Scancode Code = Key.scancode;
  if (Code >= SDL_SCANCODE_1 && Code <= SDL_SCANCODE_9) {
    return TKeyStroke{TKey::Character, U'1' + (Code - SDL_SCANCODE_1), Shift, Control};
  }
  if (Code >= SDL_SCANCODE_KP_1 && Code <= SDL_SCANCODE_KP_9) {
    return TKeyStroke{TKey::Character, U'1' + (Code - SDL_SCANCODE_KP_1), Shift, Control};
  }
  if (const auto Named = NamedKeyOf(kNamed, Key.sym)) {
    return TKeyStroke{*Named, 0, Shift, Control};
  }
  // SDL names a character key by what the layout puts on it, unshifted already.
  if (Key.sym > 32 && Key.sym < 127) {
    return TKeyStroke{TKey::Character, static_cast<char32_t>(Key.sym), Shift, Control};
  }
  return std::nullopt;
}
