// The tokens of a window description, read one line at a time: names, dotted property names,
// and values (whole numbers, quoted texts, names and sets of names). Used by the description
// reader only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A property's value as the description writes it.
struct TDescriptionValue {
  enum TKind { Integer, String, Identifier, Set } Kind = Integer;
  std::int64_t Number = 0;
  std::string Text;                // a string's bytes or an identifier
  std::vector<std::string> Items;  // a set's identifiers
};

// One line of a description, read left to right. Each reader skips the spaces before its
// token and gives none when the token is not there or is malformed.
class TLineScanner {
 public:
  explicit TLineScanner(std::string_view Line) : FLine(Line) {}

  bool AtEnd();
  // Takes the character C when it comes next.
  bool Take(char C);
  std::optional<std::string> Identifier();
  // A property name: identifiers joined by dots, such as Font.Height.
  std::optional<std::string> DottedName();
  // A whole number within the 32-bit range, a quoted text, a name or a set of names.
  std::optional<TDescriptionValue> Value();

 private:
  void SkipSpaces();
  std::optional<TDescriptionValue> StringValue();
  std::optional<TDescriptionValue> IntegerValue();
  std::optional<TDescriptionValue> SetValue();

  std::string_view FLine;
  std::size_t FAt = 0;
};
