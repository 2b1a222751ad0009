#include "Data/Utils/DbLoadChecker.h"

void DbLoadChecker::Check() {
    --_check;
    if (_check == 0) Finish();
}

void DbLoadChecker::SetOnFinished(std::function<void()> onFinished) {
    _onFinished = std::move(onFinished);
    if (_check <= 0) Finish();
}

void DbLoadChecker::Finish() {
    if (_finished || !_onFinished) return;
    _finished = true;
    // Moved out first: the callback may set a new one or report again.
    auto callback = std::move(_onFinished);
    _onFinished = nullptr;
    callback();
}
