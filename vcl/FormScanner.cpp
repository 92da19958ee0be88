#include "FormScanner.h"

#include <cctype>

namespace {

bool IsIdentifierStart(char C) {
  return std::isalpha(static_cast<unsigned char>(C)) != 0 || C == '_';
}

bool IsIdentifierChar(char C) {
  return std::isalnum(static_cast<unsigned char>(C)) != 0 || C == '_';
}

}  // namespace

void TLineScanner::SkipSpaces() {
  while (FAt < FLine.size() && (FLine[FAt] == ' ' || FLine[FAt] == '\t')) {
    ++FAt;
  }
}

bool TLineScanner::AtEnd() {
  SkipSpaces();
  return FAt >= FLine.size();
}

bool TLineScanner::Take(char C) {
  SkipSpaces();
  if (FAt < FLine.size() && FLine[FAt] == C) {
    ++FAt;
    return true;
  }
  return false;
}

std::optional<std::string> TLineScanner::Identifier() {
  SkipSpaces();
  if (FAt >= FLine.size() || !IsIdentifierStart(FLine[FAt])) {
    return std::nullopt;
  }
  std::size_t Start = FAt;
  while (FAt < FLine.size() && IsIdentifierChar(FLine[FAt])) {
    ++FAt;
  }
  return std::string(FLine.substr(Start, FAt - Start));
}

std::optional<std::string> TLineScanner::DottedName() {
  auto Name = Identifier();
  while (Name && FAt < FLine.size() && FLine[FAt] == '.') {
    ++FAt;
    auto Part = Identifier();
    if (!Part) {
      return std::nullopt;
    }
    *Name += "." + *Part;
  }
  return Name;
}

std::optional<TDescriptionValue> TLineScanner::Value() {
  SkipSpaces();
  if (FAt >= FLine.size()) {
    return std::nullopt;
  }
  char C = FLine[FAt];
  if (C == '\'') {
    return StringValue();
  }
  if (C == '-' || std::isdigit(static_cast<unsigned char>(C)) != 0) {
    return IntegerValue();
  }
  if (C == '[') {
    return SetValue();
  }
  auto Name = Identifier();
  if (!Name) {
    return std::nullopt;
  }
  return TDescriptionValue{TDescriptionValue::Identifier, 0, *Name, {}};
}

std::optional<TDescriptionValue> TLineScanner::StringValue() {
  TDescriptionValue Result{TDescriptionValue::String, 0, "", {}};
  ++FAt;
  while (FAt < FLine.size()) {
    char C = FLine[FAt++];
    if (C != '\'') {
      Result.Text += C;
    } else if (FAt < FLine.size() && FLine[FAt] == '\'') {
      Result.Text += '\'';
      ++FAt;
    } else {
      return Result;
    }
  }
  return std::nullopt;  // no closing quote
}

std::optional<TDescriptionValue> TLineScanner::IntegerValue() {
  bool Negative = FLine[FAt] == '-';
  if (Negative) {
    ++FAt;
  }
  std::size_t Start = FAt;
  std::int64_t Number = 0;
  while (FAt < FLine.size() && std::isdigit(static_cast<unsigned char>(FLine[FAt])) != 0) {
    Number = Number * 10 + (FLine[FAt] - '0');
    if (Number > INT32_MAX + std::int64_t{1}) {
      return std::nullopt;
    }
    ++FAt;
  }
  if (FAt == Start || (FAt < FLine.size() && IsIdentifierChar(FLine[FAt]))) {
    return std::nullopt;
  }
  Number = Negative ? -Number : Number;
  if (Number > INT32_MAX) {
    return std::nullopt;
  }
  return TDescriptionValue{TDescriptionValue::Integer, Number, "", {}};
}

std::optional<TDescriptionValue> TLineScanner::SetValue() {
  TDescriptionValue Result{TDescriptionValue::Set, 0, "", {}};
  ++FAt;
  if (Take(']')) {
    return Result;
  }
  do {
    auto Item = Identifier();
    if (!Item) {
      return std::nullopt;
    }
    Result.Items.push_back(*Item);
  } while (Take(','));
  if (!Take(']')) {
    return std::nullopt;
  }
  return Result;
}
