#pragma once

#include <cstdint>
#include <functional>

#include "Utils/Singleton.h"

// Counts the loads that must finish before the login screen offers to start: every static table (the
// language table with them) and every player record table. The login scene sets OnFinished (its
// FinishLoading); it runs exactly once, when the count reaches 0, or at once if it is set after that.
class DbLoadChecker : public Singleton<DbLoadChecker> {
public:
    // Derived from the table lists, so a new table is counted without anyone counting.
    static int32_t TotalLoads();

    DbLoadChecker();

    // One load finished. Reports after the last one only go on counting down.
    void Check();
    int32_t Remaining() const { return _check; }
    bool IsFinished() const { return _check <= 0; }

    void SetOnFinished(std::function<void()> onFinished);

private:
    void Finish();

    int32_t _check;
    bool _finished = false;
    std::function<void()> _onFinished;
};
