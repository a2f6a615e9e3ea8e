#pragma once
// Names and sizes the server and every side of the wire agree on. They keep
// the protocol's namespace: the frame codec and the command table use them too.

#include <cstddef>

namespace tavona::net {

// The server-wide pseudo plant that holds shared files.
inline constexpr const char* kServerKennung = "@_ANL0";

// Size of the frame header that precedes every payload.
inline constexpr std::size_t kHeaderBytes = 93;

// Records that "RM"/"WM" and "RJ"/"WJ" carry.
inline constexpr std::size_t kMonatsergebnisBytes = 11881;
inline constexpr std::size_t kJahresstatistikBytes = 11132;

} // namespace tavona::net
