#pragma once
// "Now" and "today" of the program, so that tests can fix the date.

namespace tavona {

class Uhr {
public:
    virtual ~Uhr() = default;
    // Local date and time as a day count since 30.12.1899.
    virtual double jetzt() const = 0;
    double heute() const;
};

// The system clock in local time.
class Systemuhr : public Uhr {
public:
    double jetzt() const override;
};

// A clock that stands still until it is set; for tests and batch runs.
class FesteUhr : public Uhr {
public:
    explicit FesteUhr(double zeitpunkt) : zeitpunkt_(zeitpunkt) {}
    double jetzt() const override { return zeitpunkt_; }
    void stellen(double zeitpunkt) { zeitpunkt_ = zeitpunkt; }

private:
    double zeitpunkt_;
};

} // namespace tavona
