#pragma once
// The days of a month that belong to the plant's diary. A diary that begins
// in the middle of a month has its first month from that day on: the month
// is fetched, read, evaluated and stored from there, and it is complete when
// it runs to its last day.

namespace tavona::net {
struct MyDataInfo;
}

namespace tavona::monat {

// 1, or the diary's first day when the diary begins after the 1st of the month.
int Erster_Monatstag(const net::MyDataInfo& fenster, int monat, int jahr);

// The month's first day in the diary: the date its month commands ("RX",
// "RM", "WM") carry, as the server answers for the whole month.
double Monatsbeginn(const net::MyDataInfo& fenster, int monat, int jahr);

// The days from the first day in the diary to the month's last.
int Tage_im_Zeitraum(const net::MyDataInfo& fenster, int monat, int jahr);

} // namespace tavona::monat
