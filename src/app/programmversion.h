#pragma once
// The version this client shows in its left panel and its info window.

namespace tavona::app {

inline constexpr const char* kProgrammname = "TAVONA - Betriebstagebuch für Kläranlagen";
inline constexpr const char* kVersion = "Version 8.16";

} // namespace tavona::app
