#pragma once



// One process-wide instance of T, made on first use and never destroyed.
template <typename T>
class Singleton {
public:
    static T& I() {
        static T* instance = new T();
        return *instance;
    }

protected:
    Singleton() = default;
};


