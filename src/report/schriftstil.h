#pragma once
// The style bits every report font is made from: 1 italic, 2 underline,
// 4 thin, 8 bold. Bold wins over thin; neither gives the normal weight.

#include "report/leinwand.h"

namespace tavona::bericht {

inline constexpr int kKursiv = 1;
inline constexpr int kUnterstrichen = 2;
inline constexpr int kDuenn = 4;
inline constexpr int kFett = 8;

int Gewicht_aus_Stil(int stil);
Schrift Schrift_aus_Stil(const std::string& name, int hoehe, int stil);

} // namespace tavona::bericht
