#pragma once

// One process-wide instance of T, made on first use and never destroyed while the game runs.
template <typename T>
class Singleton {
public:
    static T& I() {
        if (!_instance) _instance = new T();
        return *_instance;
    }

    // Tests only: drops the instance so that the next I() makes a new one.
    static void ResetForTests() {
        T* old = _instance;
        _instance = nullptr;
        delete old;
    }

protected:
    Singleton() = default;

private:
    static inline T* _instance = nullptr;
};
