#include "engine/Log.h"

int main() {
    Engine::Log::Info("idle-rpg: start-up skeleton");
    return 0;
}
