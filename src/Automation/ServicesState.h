#pragma once

// The "backend" section of the automation's state report: sign-in, load, saves, clock, ads, store.
class ServicesState {
public:
    static void Register();
};
