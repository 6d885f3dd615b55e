#pragma once

// The popup that exchanges gems for coins, opened from the coin counter.
class CashExchangeController {
public:
    static void Spawn();
};
