#pragma once
// Upper case of Windows-1252 text, letter by letter as Windows converts it.

#include <string>
#include <string_view>

namespace tavona {

// Bytes in, bytes out; "ß" has no capital of its own and stays.
std::string Grossbuchstaben_1252(std::string_view bytes);

} // namespace tavona
