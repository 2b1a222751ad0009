#include "Services/OfflineRewards.h"

#include "Controller/CurrencyController.h"
#include "Controller/LevelController.h"
#include "Controller/LevelPointController.h"
#include "Data/DbStage/DbStageReward.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/Stores/SaveTime.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/Manager.h"
#include "Utils/SessionState.h"

#include "engine/Core/Log.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

constexpr double SampleSeconds = 10.0;

struct State {
    // (game time, kills) every SampleSeconds of play on the field, RateWindowSeconds deep.
    std::deque<std::pair<double, int64_t>> samples;
    double nextSample = 0;
    double loadedRate = 0;
    OfflineRewards::Payment last;
    bool awaitingSave = false;
    bool readyToShow = false;
    bool shown = false;
};

State& S() { return SessionState::Current().Get<State>(); }

// Multiplies without overflow: a product past the int64_t range is capped at its maximum. The
// division finds the limit beforehand: were the maximum 100, 30 kills would give 100 / 30 = 3, so
// 3 each passes (90) and 4 each is capped (120).
int64_t Times(int64_t each, int64_t kills) {
    if (each <= 0 || kills <= 0) return 0;
    if (each > std::numeric_limits<int64_t>::max() / kills) return std::numeric_limits<int64_t>::max();
    return each * kills;
}

// Returns -1 for no measurement, which differs from a measured 0: KillsPerSecond falls back to the
// loaded rate for the first and keeps the second. If the span is long enough, 40 kills at 100 s
// and 190 at 400 s give 150 / 300 = 0.5.
double MeasuredRate() {
    const auto& samples = S().samples;
    if (samples.size() < 2) return -1;
    double span = samples.back().first - samples.front().first;
    if (span < OfflineRewards::MinRateSeconds) return -1;
    return static_cast<double>(samples.back().second - samples.front().second) / span;
}

} // namespace

OfflineRewards::Payment OfflineRewards::Compute(double awaySeconds, double killsPerSecond, int32_t stage) {
    Payment p;
    // Written as !(x > 0) so that NaN is turned away too, which x <= 0 would let through.
    if (!(awaySeconds > 0) || !(killsPerSecond > 0) || stage < 1 || !DbStageReward::Have(stage)) return p;
    p.AwaySeconds = std::min(awaySeconds, MaxAwaySeconds);
    p.Stage = stage;
    // Rounded down, so part of a kill pays nothing: 90 s, if within the cap, at 0.05 kills a
    // second is 4.5 and counts as 4.
    p.Kills = static_cast<int64_t>(std::floor(p.AwaySeconds * killsPerSecond));
    const DbStageReward& row = DbStageReward::Get(stage);
    // Gold and exp pass through the level point bonuses for one kill, before multiplying; the
    // growth stones are paid as the row has them.
    p.Gold = Times(LevelPointController::I().GoldBonus(row.Gold), p.Kills);
    p.Exp = Times(LevelPointController::I().ExpBonus(row.Exp), p.Kills);
    p.WeaponGrowthStone = Times(row.WeaponGrowthStone, p.Kills);
    p.AccessoryGrowthStone = Times(row.AccessoryGrowthStone, p.Kills);
    return p;
}

double OfflineRewards::KillsPerSecond() {
    double measured = MeasuredRate();
    return measured >= 0 ? measured : S().loadedRate;
}

bool OfflineRewards::Update(double now, const std::function<bool()>& onField) {
    State& s = S();
    // Looking for the field walks every component: only when there is something to do.
    if (now < s.nextSample && !(s.readyToShow && !s.shown)) return false;
    if (Manager::Exists() && onField()) {
        FieldManager& field = Manager::Field();
        if (now >= s.nextSample) {
            s.nextSample = now + SampleSeconds;
            // Only field play counts: a dungeon's kills are not what the player farms away.
            if (field.CurDungeon.Value() == Define::DungeonType::Field)
                s.samples.emplace_back(now, field.Kills());
            else
                s.samples.clear();
            while (s.samples.size() > 1 && now - s.samples.front().first > RateWindowSeconds) s.samples.pop_front();
        }
        if (s.readyToShow && !s.shown) {
            s.shown = true;
            return true;
        }
    }
    return false;
}

std::string OfflineRewards::SavedRate() { return nlohmann::json{{"killsPerSecond", KillsPerSecond()}}.dump(); }

void OfflineRewards::LoadRate(const std::optional<std::string>& saved) {
    // Cleared first, so absent or bad text leaves a rate of 0, with which PayOnLoad pays nothing.
    S().loadedRate = 0;
    if (!saved) return;
    nlohmann::json j = nlohmann::json::parse(*saved, nullptr, false);
    if (j.is_object() && j.contains("killsPerSecond") && j["killsPerSecond"].is_number()) {
        double rate = j["killsPerSecond"].get<double>();
        // Takes 0 up to but not including 1000; a number outside that range falls through to the
        // warning like unreadable text.
        if (std::isfinite(rate) && rate >= 0 && rate < 1000) {
            S().loadedRate = rate;
            return;
        }
    }
    Engine::Log::Warning(std::string("offline rewards: the saved \"") + Key + "\" does not read; no kill rate");
}

bool OfflineRewards::PayOnLoad(const std::optional<SaveTime>& saved, const SaveTime& now) {
    State& s = S();
    s.last = {};
    if (!saved) return false;
    double away = SaveTime::SecondsBetween(now, *saved);
    if (away < 0) {
        Engine::Log::Warning("offline rewards: the save is dated " + saved->ToIso() + ", after the clock's " +
                             now.ToIso() + "; nothing is paid");
        return false;
    }
    const DbUserLevel& level = LevelController::Data();
    // A stage not yet cleared pays as the one before it: on stage 5 uncleared, stage 4 counts. On
    // stage 1 this gives 0, which Compute answers with an empty payment.
    int32_t stage = level.IsStageClear.Value() ? level.Stage.Value() : level.Stage.Value() - 1;
    s.last = Compute(away, s.loadedRate, stage);
    if (s.last.Kills <= 0) return false;
    CurrencyController& currency = CurrencyController::I();
    currency.GetReward(CurrencyType::Gold, s.last.Gold);
    currency.GetReward(CurrencyType::WeaponGrowthStone, s.last.WeaponGrowthStone);
    currency.GetReward(CurrencyType::AccessoryGrowthStone, s.last.AccessoryGrowthStone);
    // Exp goes in as kills put it in; the player takes the levels.
    DbUserLevel& data = LevelController::Data();
    // The test subtracts instead of adding, so it cannot overflow itself; the paid Exp is never
    // negative.
    data.Exp.SetValue(data.Exp.Value() > std::numeric_limits<int64_t>::max() - s.last.Exp
                          ? std::numeric_limits<int64_t>::max()
                          : data.Exp.Value() + s.last.Exp);
    // Holds the popup back until Saved is called, so the player is not shown a payment that is not
    // stored yet.
    s.awaitingSave = true;
    Engine::Log::Info("offline rewards: " + std::to_string(static_cast<int64_t>(s.last.AwaySeconds)) + " s away, " +
                      std::to_string(s.last.Kills) + " kills on stage " + std::to_string(s.last.Stage) + " paid " +
                      std::to_string(s.last.Gold) + " gold; saving before the popup");
    return true;
}

void OfflineRewards::Saved() {
    if (!S().awaitingSave) return;
    S().awaitingSave = false;
    S().readyToShow = true;
}

const OfflineRewards::Payment& OfflineRewards::Last() { return S().last; }
bool OfflineRewards::Shown() { return S().shown; }

std::string OfflineRewards::StateJson() {
    const Payment& p = Last();
    return nlohmann::json{{"awaySeconds", p.AwaySeconds},
                          {"stage", p.Stage},
                          {"kills", p.Kills},
                          {"gold", p.Gold},
                          {"exp", p.Exp},
                          {"weaponGrowthStone", p.WeaponGrowthStone},
                          {"accessoryGrowthStone", p.AccessoryGrowthStone},
                          {"saved", S().readyToShow},
                          {"shown", S().shown},
                          {"killsPerSecond", KillsPerSecond()}}
        .dump();
}

void OfflineRewards::Reset() { S() = State{}; }
