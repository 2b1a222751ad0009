#include "Data/Utils/DbLoadChecker.h"

#include "Data/Utils/PlayerRecordList.h"
#include "Data/Utils/StaticTableList.h"

int32_t DbLoadChecker::TotalLoads() {
    // The language table loads apart from the list, once the language setting is known.
    constexpr std::size_t languageTable = 1;
    return static_cast<int32_t>(StaticTableList::Size + languageTable + PlayerRecordList::Size);
}

DbLoadChecker::DbLoadChecker() : _check(TotalLoads()) {}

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
