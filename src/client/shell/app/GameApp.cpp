/*
 * Assembles the whole game and takes it down again. The engine comes up first, then `Services`
 * builds the single instances in order of dependence, then `configure` may adjust them, and only
 * then is the scene built on top. The scene's last node is the driver, which sets the game going.
 * Teardown runs the other way: the scene closes while services and engine are still there.
 */
#include "client/shell/app/GameApp.h"

#include "battle/factories/EffectRegistry.h"
#include "battle/factories/QuorinFactory.h"
#include "client/Views.h"
#include "client/account/AccountManager.h"
#include "client/account/GamedataManger.h"
#include "client/account/PlatformMgr.h"
#include "client/account/PlatformSetting.h"
#include "client/account/playtime/AntiAddictionHub.h"
#include "client/account/playtime/PlayerAniAddictionLogicMgr.h"
#include "client/battle/stage/BattleStage.h"
#include "client/screens/codex/InstructionManager.h"
#include "client/shell/app/CombatTestDriver.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/input/OpManager.h"
#include "client/shell/media/MusicManager.h"
#include "client/shell/media/SoundEffectManager.h"
#include "client/shell/reporting/BugReporter.h"
#include "client/shell/reporting/DamagedFileNotice.h"
#include "client/shell/reporting/LogOutput.h"
#include "client/shell/reporting/SaveWarning.h"
#include "client/shell/views/MainCamera.h"
#include "client/shell/views/UIManager.h"
#include "client/theme/Palette.h"
#include "data/ClientConfig.h"
#include "data/GameData.h"
#include "data/reader/DataError.h"
#include "effects/RegisterAllEffects.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/system/CredentialStore.h"
#include "engine/system/System.h"
#include "engine/text/Typesetter.h"
#include "framework/Log.h"
#include "framework/LogHelper.h"
#include "progression/ProgressionHost.h"

namespace Quorin {
namespace {

// Lets the progression code reach the account, the error reports and the preferences through an
// interface, so that it needs to know none of the client's classes. It keeps no state of its own
// and looks up each instance at the time of the call.
class ClientHost final : public ProgressionHost {
public:
    using ProgressionHost::ProgressionHost;

    std::optional<std::string> AccountID() const override { return AccountManager::Instance().AccountID(); }
    void SaveAndSendError(std::string_view message, std::string_view detail) override {
        BugReporter::SaveAndSendError(message, detail);
    }
    void ReportDamaged(const std::filesystem::path& file, const std::filesystem::path& kept) override {
        DamagedFileNotice::Instance().Report(file, kept);
    }
    void SetPreference(const std::string& key, int value) override {
        System::Instance().Preferences.SetInt(key, value);
    }
};

} // namespace

/// Each may use those above it.
struct GameApp::Services {
    // Members are built in the order of their declaration, whatever the order of this list, and
    // destroyed in reverse. Moving a declaration can therefore hand a constructor something that
    // does not exist yet.
    Services(Clock& clock, const AssetStore& tables)
        : fileLog(System::Instance().DataFolder, clock),
          data(tables),
          host(clock, System::Instance().DataFolder),
          core(clock) {}

    LogHelper fileLog;
    GameData data;
    ClientConfig texts;
    QuorinFactory factories{RegisterAllEffects()};
    PlatformSetting platformSetting;
    PlatformMgr platform;
    CredentialStore credentials;
    DamagedFileNotice damagedFiles;
    ClientHost host;
    OpManager gate;
    UIViewManager views{RegisterAllViews()};
    GameCore core;
    // This and `cloudSaves` are given `core`, so both must stay declared below it: they are then
    // built after it and destroyed before it.
    AccountManager account{core};
    GamedataManger cloudSaves{core};
    PlayerAniAddictionLogicMgr playTime;
};

GameApp::GameApp(const Application::Options& options, Clock& clock, const std::function<void()>& configure,
                 const AssetStore& tables)
    : Engine(options), services(MakeServices(clock, tables)) {
    // Set before the scene exists, so that the first texts laid out can already be translated.
    Typesetter::Instance().Translate = ClientConfig::Translation;
    if (configure) configure();
    try {
        BuildScene(clock);
    } catch (...) {
        // A constructor that throws gets no destructor call, but its finished members are still
        // destroyed. The scene must be closed by hand here, or its behaviours would outlive the
        // services they use.
        Scene::Instance().Close();
        throw;
    }
}

std::unique_ptr<GameApp::Services> GameApp::MakeServices(Clock& clock, const AssetStore& tables) {
    try {
        // Only a `DataError` is logged here; other exceptions pass through to the caller as they
        // are.
        return std::make_unique<Services>(clock, tables);
    } catch (const DataError& error) {
        // The log closes with the engine, before the caller can show why the game did not start.
        Log::Error("cannot start: " + DataError::Describe(error));
        throw;
    }
}

/// The scene goes first, since its behaviours use the services to the last.
GameApp::~GameApp() {
    // The members go after this body, `services` first and then `Engine`, as the reverse of their
    // declaration demands.
    Scene::Instance().Close();
}

void GameApp::BuildScene(Clock& clock) {
    Scene& scene = Scene::Instance();
    Node& root = scene.Root();
    root.AddChild("BugReporter").Add<BugReporter>(clock);

    const UIManager& canvases = Ui::Build(UIManagerLayout).Into(root).Get<UIManager>();
    Node& console = Ui::Build(LogOutputLayout);
    // A plain pointer into `services`. It holds good for the console's whole life because the
    // scene closes before the services go.
    console.Get<LogOutput>()->File = &services->fileLog;
    console.SetParent(canvases.NetCanvas->GetNode());
    Node& saveWarning = Ui::Build(SaveWarningLayout);
    saveWarning.SetParent(canvases.NetCanvas->GetNode());

    scene.GetCamera().Background = Palette::Ink;
    scene.GetCamera().GetNode().Add<MainCamera>();
    root.AddChild("MusicManager").Add<MusicManager>(clock);
    root.AddChild("SoundEffectManager").Add<SoundEffectManager>();
    root.AddChild("AntiAddictionHub").Add<AntiAddictionHub>();
    root.AddChild("InstructionManager").Add<InstructionManager>();

    // Last, since it opens the first view as it comes to life.
    Node& driverNode = scene.NewNode("GameDriver");
    GameDriver& driver = driverNode.Add<CombatTestDriver>();
    driver.EventSystem = &Input::Instance();
    driver.BattleStage = &BattleStage::Create(root);
    // Attaching the node comes after its fields are filled: the driver's `OnCreate` looks at its
    // parent and its siblings, and what it starts may need the stage and the input.
    driverNode.SetParent(root);
}

} // namespace Quorin
