#include "GameApp.h"

#include "Automation/AutomationScript.h"
#include "Automation/ControllerState.h"
#include "Automation/FieldState.h"
#include "Automation/GameCommands.h"
#include "Automation/GameStateReport.h"
#include "Automation/ScreenState.h"
#include "Automation/ScriptError.h"
#include "Automation/ScriptRunner.h"
#include "Automation/ServicesState.h"
#include "Data/DbUser/DbUserCurrency.h"
#include "Data/DbUser/DbUserLevel.h"
#include "Data/Stores/PlayerData.h"
#include "GameRegistration.h"
#include "Managers/Game/FieldManager.h"
#include "Managers/GameSession.h"
#include "Managers/Manager.h"
#include "PrefOverrides.h"
#include "Scenes/FieldScene.h"
#include "Scenes/GameScenes.h"
#include "Services/GameServices.h"
#include "Services/OfflineRewards.h"
#include "Simulation/AutoPlayer.h"
#include "Simulation/Simulation.h"
#include "UIBases/UIManager.h"
#include "UIs/Etc/OverlayView.h"
#include "UIs/Etc/UI_Login.h"
#include "UIs/Idle/EnergySaveMode.h"
#include "UIs/Idle/UI_OfflineReward.h"
#include "UIs/Stage/StageResultPopups.h"
#include "Utils/AssetFolders.h"
#include "Utils/GameLanguages.h"

#include "engine/App/Application.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Core/SceneManager.h"
#include "engine/Core/Time.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Prefs.h"
#include "engine/UI/UIQuery.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

namespace {

// Without a display and without a script, the game plays this long by itself.
constexpr double AutoplaySeconds = 600;

void AddBaseStateSections() {
    GameStateReport::AddSection("scene", [] { return nlohmann::json(Engine::SceneManager::ActiveSceneName()).dump(); });
    GameStateReport::AddSection("time", [] { return nlohmann::json(Engine::Time::NowDouble()).dump(); });
    GameStateReport::AddSection("frame", [] { return nlohmann::json(Engine::Time::FrameCount()).dump(); });
    // What is sounding: with a real device, only clips SDL_mixer reports playing.
    GameStateReport::AddSection("audio", [] {
        return nlohmann::json{{"silent", Engine::AudioDevice::IsSilent()},
                              {"playing", Engine::AudioDevice::PlayingClips()}}
            .dump();
    });
    GameStateReport::AddSection("records", [] { return PlayerData::RecordsJson(); });
    FieldState::Register();
    GameStateReport::AddSection("ui", [] {
        nlohmann::json ui = {{"popups", nlohmann::json::array()}};
        // The root (and with it the UI stack) exists from the field scene on; asking for it
        // here must not build it early.
        if (Manager::Exists()) ui["popups"] = Manager::UI().PopupNames();
        if (UI_Login* login = UI_Login::I()) ui["login"] = login->StateName();
        const StageResultPopups& results = StageResultPopups::Instance();
        ui["stageResults"] = {{"clears", results.Counts.Clears},
                              {"failures", results.Counts.Failures},
                              {"lastClearCounts", results.LastClearCounts},
                              {"lastClearNames", results.LastClearNames}};
        // What the field HUD's labels read in the UI tree (null while not shown).
        nlohmann::json hud = {{"NextText", nullptr}, {"AutoProgressText", nullptr}, {"ExpPercentageText", nullptr}};
        for (const Engine::UIElementInfo& e : Engine::UIQuery::Elements())
            if (e.Text && hud.contains(e.Name) && hud[e.Name].is_null()) hud[e.Name] = *e.Text;
        ui["hud"] = hud;
        return ui.dump();
    });
}

// One line of a headless run's progress: where the player is and what they have.
std::string ProgressLine() {
    std::string line = "scene " + Engine::SceneManager::ActiveSceneName();
    if (DbUserLevel::IsSet() && DbUserCurrency::IsSet()) {
        const auto& level = DbUserLevel::Get(0);
        const auto& currency = DbUserCurrency::Get(0);
        line += ", stage " + std::to_string(level.Stage.Value()) + ", level " + std::to_string(level.Level.Value()) +
                ", gold " + std::to_string(currency.Gold.Value()) + ", dia " + std::to_string(currency.Dia.Value());
        if (Manager::Exists()) line += ", kills " + std::to_string(Manager::Field().Kills());
    }
    return line;
}

// The field scene is up (the offline rewards' popup shows only there).
bool OnTheField() { return Engine::FindObjectOfType<FieldScene>() != nullptr; }

std::string Clock(double seconds) {
    long long s = static_cast<long long>(seconds + 1e-6);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", s / 60, s % 60);
    return text;
}

} // namespace

// What a run holds while its frames run: on the heap, since the browser build's frames outlive
// the call that starts them. Members go in reverse order, the session last.
struct GameApp::RunState {
    // Everything of this run (tables, records, controllers, services) lives and dies with it.
    GameSession session;
    // A simulation plays a new player: its save lives in a fresh folder beside its table.
    std::unique_ptr<Simulation> simulation;
    ScriptCommandSet commands;
    std::unique_ptr<ScriptRunner> runner;
    std::unique_ptr<Engine::Application> app;
    bool headless = false;
    bool autoplay = false;
    std::optional<double> limit;
    int exitCode = 0;
    long long nextProgressMinute = 1;
};

GameApp::GameApp(AppOptions options) : _options(std::move(options)) {}

GameApp::~GameApp() = default;

int GameApp::Run() {
    _run = std::make_unique<RunState>();
    const int code = Start();
    // In the browser build the frames go on after Start returns; the run ends in Finish.
#ifndef __EMSCRIPTEN__
    _run.reset();
#endif
    return code;
}

int GameApp::Start() {
    RunState& run = *_run;
    std::unique_ptr<Simulation>& simulation = run.simulation;
    if (_options.simulateHours) {
        simulation = std::make_unique<Simulation>(*_options.simulateHours,
                                                  _options.outDir.empty() ? "simulation" : _options.outDir);
        std::string error;
        if (!simulation->PrepareFolders(error)) {
            std::fprintf(stderr, "idle-rpg: %s\n", error.c_str());
            return 2;
        }
    }
    const std::string dataDir = simulation                 ? simulation->DataDir()
                                : _options.dataDir.empty() ? AppOptions::DefaultDataDir()
                                                           : _options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "idle-rpg: cannot use data folder '%s': %s\n", dataDir.c_str(), ec.message().c_str());
        return 2;
    }
    Engine::Log::OpenFile(dataDir);
    // The simulation's console is its progress bar; the whole log still goes to its data folder.
    if (simulation) Engine::Log::SetConsoleLevel(Engine::Log::Level::Warning);
    GameServices::OpenAnalytics(dataDir);

    const bool headless = run.headless = _options.headless || simulation || !Engine::Application::HasDisplay();
    const bool scripted = !_options.scriptFile.empty();
    run.autoplay = headless && !scripted;
    std::optional<double>& limit = run.limit;
    limit = _options.seconds;
    if (simulation)
        limit = simulation->Seconds();
    else if (!limit && run.autoplay)
        limit = AutoplaySeconds;

    // The script is read and checked before anything starts (the preferences included), so a bad
    // line costs nothing.
    run.commands = GameCommands::Create();
    if (scripted) {
        try {
            run.runner = std::make_unique<ScriptRunner>(AutomationScript::Load(_options.scriptFile, run.commands),
                                                        run.commands);
        } catch (const ScriptError& e) {
            Engine::Log::Error(e.what());
            return 2;
        }
    }

    // --pref values go in before anything reads the preferences; checked before the store is even
    // opened, since opening a damaged store writes its good entries back.
    try {
        PrefOverrides::Check(_options.prefs);
        Engine::Prefs::Open(dataDir);
        PrefOverrides::Apply(_options.prefs);
    } catch (const PrefOverrideError& e) {
        std::fprintf(stderr, "idle-rpg: %s\n", e.what());
        return 2;
    }

    // Sign-in, cloud save, ads and the store: their settings ship with the build.
    try {
        GameServices::Open(
            GameServices::Setup{dataDir, (AssetFolders::Found().Assets / "Config" / "platform.json").string(), headless,
                                _options.now, _options.backendUrl, [] { return std::make_unique<OverlayView>(); }});
    } catch (const std::exception& e) {
        std::fprintf(stderr, "idle-rpg: %s\n", e.what());
        return 2;
    }

    unsigned long long seed = _options.seed.value_or(
        static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Engine::Random::Seed(seed);
    Engine::Log::Info("idle-rpg starting (" + std::string(headless ? "headless" : "window") + ", seed " +
                      std::to_string(seed) + ", data " + dataDir + ")");

    // The unattended demo tells its player where the game it plays is kept, and so where the next
    // run goes on from.
    if (run.autoplay && !simulation) {
        const long long seconds = static_cast<long long>(*limit + 1e-6);
        const std::string span = seconds % 60 == 0 ? std::to_string(seconds / 60) + " minutes"
                                                   : std::to_string(seconds) + " seconds";
        std::printf("Playing %s of game time headless; the save is kept in %s\n", span.c_str(), dataDir.c_str());
        std::fflush(stdout);
    }

    Engine::AppConfig config;
    config.Headless = headless;
    config.HeadlessCountsDraws = false; // nobody reads a headless game's frame counts
    config.Title = "Idle RPG";
    run.app = std::make_unique<Engine::Application>(config);
    Engine::Application& app = *run.app;
    try {
        app.Init();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("idle-rpg: the window could not be opened: ") + e.what());
        return 1;
    }

    // Resources: the build's generated assets first, then the hand-made ones. Sound only in a
    // window; headless runs keep a silent device.
    const AssetFolders& folders = AssetFolders::Found();
    for (const std::string& root : folders.Roots()) Engine::Resources::AddRoot(root);
    Engine::Log::Info("resources from " + folders.Assets.string() + " (" + folders.From + ")");
    GameLanguages::Install();
    if (!headless) Engine::AudioDevice::Open();

    AddBaseStateSections();
    ServicesState::Register();
    GameStateReport::AddSection("offline", OfflineRewards::StateJson);
    GameStateReport::AddSection("energySave", EnergySaveMode::StateJson);
    EnergySaveMode::Register();
    ControllerState::Register();
    ScreenState::Register();
    GameRegistration::Components();
    GameRegistration::Keys();
    GameScenes::Register();
    Engine::SceneManager::LoadScene("Login");

    app.Run([this] { return Frame(); }, [this] { Finish(); });
    return _run->exitCode;
}

bool GameApp::Frame() {
    RunState& run = *_run;
    // The services' answers arrive between frames.
    GameServices::Pump();
    const double now = Engine::Time::NowDouble();
    if (run.runner) {
        try {
            if (!run.runner->BeforeFrame(now, static_cast<long long>(Engine::Time::FrameCount()))) return false;
        } catch (const ScriptError& e) {
            Engine::Log::Error(e.what());
            run.exitCode = 1;
            return false;
        }
    }
    if (OfflineRewards::Update(now, OnTheField))
        Manager::UI().ShowPopupUI<UI_OfflineReward>()->SetPayment(OfflineRewards::Last());
    if (run.autoplay) {
        // Nobody is there to touch the start screen.
        if (UI_Login* login = UI_Login::I(); login && login->Offered()) login->LoadScene();
        if (run.simulation)
            run.simulation->OnFrame(now);
        else
            AutoPlayer::Act(now);
    }
    if (run.headless && !run.simulation && now + 1e-9 >= run.nextProgressMinute * 60.0) {
        std::printf("[%s] %s\n", Clock(now).c_str(), ProgressLine().c_str());
        std::fflush(stdout);
        ++run.nextProgressMinute;
    }
    if (run.limit && now + 1e-9 >= *run.limit) return false;
    return true;
}

// What ends the run, once its last frame has run.
void GameApp::Finish() {
    RunState& run = *_run;
    // A time limit that cuts a script short must not pass for a script that ran to its end.
    if (run.runner && !run.runner->Finished() && run.exitCode == 0 && !Engine::Application::QuitRequested()) {
        Engine::Log::Error(_options.scriptFile + ":" + std::to_string(run.runner->NextLine()) +
                           ": the run reached --seconds before the script ended");
        run.exitCode = 1;
    }
    if (run.simulation) {
        try {
            run.simulation->Finish(Engine::Time::NowDouble());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "idle-rpg: %s\n", e.what());
            run.exitCode = 1;
        }
    }
    Engine::Log::Info("idle-rpg stopped at " + Clock(Engine::Time::NowDouble()) + " game time");
    GameServices::Close();
    run.app->Shutdown();
    if (_onExit) _onExit(run.exitCode);
}

