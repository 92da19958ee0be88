#include "WebKeys.h"

#include <array>

#include "KeyNames.h"

namespace {

// The one code point of a UTF-8 text of exactly one, or 0.
char32_t OnlyCodePoint(std::string_view Text) {
  if (Text.empty()) {
    return 0;
  }
  const auto Lead = static_cast<unsigned char>(Text[0]);
  const std::size_t Length = Lead < 0x80 ? 1 : Lead >> 5 == 6 ? 2 : Lead >> 4 == 14 ? 3 : 4;
  if (Text.size() != Length) {
    return 0;
  }
  if (Length == 1) {
    return Lead;
  }
  char32_t Result = Lead & (0x3F >> (Length - 1));
  for (std::size_t I = 1; I < Length; ++I) {
    Result = Result << 6 | (static_cast<unsigned char>(Text[I]) & 0x3F);
  }
  return Result;
}

}  // namespace

std::optional<TKeyStroke> KeyStrokeOf(std::string_view Key, std::string_view Code, bool Shift,
                                      bool Control) {
  static constexpr std::array<TNamedKey<std::string_view>, 12> kNamed = {{
      {"Tab", TKey::Tab},
      {"Enter", TKey::Enter},
      {" ", TKey::Space},
      {"Escape", TKey::Escape},
      {"Backspace", TKey::Backspace},
      {"ArrowLeft", TKey::Left},
      {"ArrowRight", TKey::Right},
      {"ArrowUp", TKey::Up},
      {"ArrowDown", TKey::Down},
      {"F1", TKey::F1},
      {"F2", TKey::F2},
      {"F9", TKey::F9},
  }};
  if (const auto Named = NamedKeyOf(kNamed, Key)) {
    return TKeyStroke{*Named, 0, Shift, Control};
  }
  if (Code.size() == 6 && Code.starts_with("Digit") && Code[5] >= '0' && Code[5] <= '9') {
    return TKeyStroke{TKey::Character, static_cast<char32_t>(Code[5]), Shift, Control};
  }
  const char32_t Character = OnlyCodePoint(Key);
  if (Character == 0) {
    return std::nullopt;
  }
  return TKeyStroke{TKey::Character, Unshifted(Character), Shift, Control};
}
