// SDL's keys told apart as the class library does.
#include <gtest/gtest.h>

#include "SdlKeys.h"

namespace {

// The last field is SDL_Keysym's unused one.
SDL_Keysym KeyOf(SDL_Scancode Code, SDL_Keycode Symbol, Uint16 Modifiers) {
  return {Code, Symbol, Modifiers, 0};
}

// Each row gives a key press and the stroke expected of it; the expected Shift and Control are
// worked out from the row's modifiers.
TEST(SdlKeys, NamedKeysDigitsByPlaceAndLettersByLayout) {
  struct TCase {
    SDL_Scancode Code;
    SDL_Keycode Symbol;
    Uint16 Modifiers;
    TKey Key;
    char32_t Character;
  };
  // Named keys carry character 0. A digit follows the scancode, so SDL_SCANCODE_1 gives '1' though
  // its symbol is plus; a letter follows the symbol, so SDL_SCANCODE_Y with SDLK_z gives 'z'.
  // Shift does not change the character: Q with Shift held stays 'q'.
  const TCase Cases[] = {
      {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, TKey::Tab, 0},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, TKey::Enter, 0},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NONE, TKey::Enter, 0},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, TKey::Space, 0},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, TKey::Escape, 0},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, TKey::Backspace, 0},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, TKey::Left, 0},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, TKey::Right, 0},
      {SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, TKey::Up, 0},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, TKey::Down, 0},
      {SDL_SCANCODE_F2, SDLK_F2, KMOD_NONE, TKey::F2, 0},
      {SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, TKey::F1, 0},
      {SDL_SCANCODE_F9, SDLK_F9, KMOD_NONE, TKey::F9, 0},
      {SDL_SCANCODE_1, SDLK_1, KMOD_RSHIFT, TKey::Character, U'1'},
      {SDL_SCANCODE_1, SDLK_PLUS, KMOD_NONE, TKey::Character, U'1'},  // a Slovak layout's
      {SDL_SCANCODE_9, SDLK_9, KMOD_NONE, TKey::Character, U'9'},
      {SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NONE, TKey::Character, U'1'},
      {SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_LCTRL, TKey::Character, U'9'},
      {SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL, TKey::Character, U'z'},
      {SDL_SCANCODE_Y, SDLK_z, KMOD_LCTRL, TKey::Character, U'z'},  // where Z is marked
      {SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_LSHIFT, TKey::Character, U'q'},
      {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, KMOD_NONE, TKey::Character, U'`'},
  };
  for (const TCase& Case : Cases) {
    // Names the row in a failure message, as the checks below do not tell which key they concern.
    SCOPED_TRACE(testing::Message() << SDL_GetScancodeName(Case.Code) << " / " << Case.Symbol);
    const auto Stroke = KeyStrokeOf(KeyOf(Case.Code, Case.Symbol, Case.Modifiers));
    // Ends the whole test on an empty result, because the checks below dereference it; later rows
    // then go unchecked.
    ASSERT_TRUE(Stroke.has_value());
    EXPECT_EQ(Stroke->Key, Case.Key);
    EXPECT_EQ(Stroke->Character, Case.Character);
    // KMOD_SHIFT and KMOD_CTRL each join the left and right bits, so a key on either side counts.
    EXPECT_EQ(Stroke->Shift, (Case.Modifiers & KMOD_SHIFT) != 0);
    EXPECT_EQ(Stroke->Control, (Case.Modifiers & KMOD_CTRL) != 0);
  }
}

// A modifier pressed by itself gives no stroke even though its own flag is set, and F3 and F10
// give none although F1, F2 and F9 do.
TEST(SdlKeys, KeysWithoutANameGiveNoStroke) {
  // Delete is the first code past the printable characters.
  const SDL_Keysym Unnamed[] = {
      KeyOf(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT),
      KeyOf(SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL),
      KeyOf(SDL_SCANCODE_F3, SDLK_F3, KMOD_NONE),
      KeyOf(SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE),
      KeyOf(SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE),
      KeyOf(SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, KMOD_NONE),
  };
  for (const SDL_Keysym& Key : Unnamed) {
    // The symbol prints as a decimal number, 127 for Delete.
    EXPECT_FALSE(KeyStrokeOf(Key).has_value()) << Key.sym;
  }
}

}  // namespace
