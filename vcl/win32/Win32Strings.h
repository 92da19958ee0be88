// The conversions between the class library's UTF-8 and the UTF-16 that Windows takes.
#pragma once

#include <string>
#include <string_view>

std::wstring Widen(std::string_view Text);
std::string Narrow(std::wstring_view Text);
