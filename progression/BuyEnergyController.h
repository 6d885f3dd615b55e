#pragma once

// The popup that sells energy for gems and by ads, opened from the energy
// counter and when a generator finds no energy.
class BuyEnergyController {
public:
    static void Spawn(bool actionAfterClose);
};
