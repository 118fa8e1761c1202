#pragma once

// Tests that move the pointer or activate windows share the one X display with every test that
// runs beside them, and would move each other's pointer and take each other's activation.
// While one of these lives, other holders on the same display wait for their turn.
class DisplayTurn {
public:
    DisplayTurn();
    ~DisplayTurn();
    DisplayTurn(const DisplayTurn&) = delete;
    DisplayTurn& operator=(const DisplayTurn&) = delete;

private:
    int lock_ = -1;
};
