#pragma once
// A wait that keeps the program alive: timers, socket events and repaints run
// while it waits, and it sleeps instead of spinning.

#include <cstdint>

namespace tavona {

class Protokoll;

// Returns after `millisekunden`; 0, or a value that reads as negative when
// taken as a signed 32-bit number, returns after one pass of the event queue.
void Delay(std::uint32_t millisekunden, Protokoll* protokoll = nullptr);

} // namespace tavona
