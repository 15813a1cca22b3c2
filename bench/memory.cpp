// Memory, measured as a player's session uses it (./check --bench runs it under Xvfb):
//   memory_mb      the game's resident memory with the veteran in the town after a battle, once the town's
//                  periodic purge of unused textures has come round, less that of a process that only shows an
//                  empty SDL window of the same size with the same renderer
//   memory_growth  the same figure after 200 battles and 20 re-logins, over it after 10 battles and 2 re-logins
//   memory_back_mb the first figure 3 s after the return to the town, before that purge
//   memory_window_mb, memory_first_mb, memory_early_mb, memory_late_mb, memory_peak_mb
//                  the resident memory behind them: the empty window's, the game's after its first battle, after
//                  10 battles and 2 re-logins, after 200 and 20, and the game's highest
//
// Each measure is a fresh process of this program, as start.cpp's is, so that nothing of the benchmark library or
// of another measure is counted; it reads its resident set from /proc/self/status and writes it to a file. The
// stand-in server runs as a process of its own (talsun-server beside the game), so that its store of roles and
// battles is not counted with the client. The game signs in with a quick veteran account, fights the campaign's
// first stage at the highest speed by auto play and leaves the result window by its buttons, back to the town;
// it re-logs in with the remembered account before battles 6 and 10 and before every tenth battle from the
// 20th to the 190th. Energy is topped up by the developer console's command when a battle's cost is not left.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "framework/ComSender.h"
#include "framework/SceneCtrl.h"
#include "model/battle/BattleManager.h"
#include "model/core/BattleEnums.h"
#include "model/dungeon/DungeonRecords.h"
#include "model/role/CharacterManager.h"
#include "model/team/TeamVO.h"
#include "protocol/CommandOf.h"
#include "protocol/sp.pb.h"
#include "screens/battle/BattleSceneRunner.h"
#include "screens/battle/result/BattleSettlementCardView.h"
#include "screens/battle/result/BattleSettlementNormalView.h"
#include "screens/battle/result/BattleSettlementView.h"
#include "screens/battle/result/BattleWindowManager.h"
#include "support/SignedInGame.h"
#include "widgets/cards/HeroImgView.h"
#include "widgets/guide/GuideHeroAnim.h"
#include "widgets/lottery/LotteryRenderMgr.h"

namespace {

constexpr const char* kChildFlag = "--memory-child";
constexpr int kStage = 10001;  // the Broken Gate
constexpr int kStageCost = 6;  // its energy on a win
constexpr int kEarlyBattles = 10;
constexpr int kBattles = 200;
constexpr double kBattleSeconds = 400;
constexpr double kPurgeSeconds = 62;  // the town purges unused textures every 60 s
// Ten frames a second, as on a slow machine: the memory does not depend on how often the picture is drawn, and
// the software renderer of a virtual display spends nearly all of the time drawing.
constexpr double kFrameSeconds = 0.1;  // the longest frame that the director steps
constexpr int kWidth = 960;
constexpr int kHeight = 640;

using Figures = std::map<std::string, double>;

// The resident set and its peak so far, in KiB.
Figures residentKib() {
    Figures found;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        std::istringstream words(line);
        std::string key;
        double kib = 0;
        if (words >> key >> kib && (key == "VmRSS:" || key == "VmHWM:")) found[key.substr(0, key.size() - 1)] = kib;
    }
    return found;
}

[[noreturn]] void finish(const std::string& file, const Figures& figures, int code) {
    std::ofstream out(file);
    for (const auto& [name, value] : figures)
        out << name << ' ' << value << '\n';
    out.close();
    std::_Exit(code);
}

// The reference: an empty window of the game's size, the renderer chosen as the game's director chooses it, after
// a few shown frames.
[[noreturn]] void emptyWindow(const std::string& file) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) finish(file, {}, 2);
    SDL_Window* window = SDL_CreateWindow("Talsun bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                          kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) finish(file, {}, 2);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) finish(file, {}, 2);
    for (int frame = 0; frame < 30; ++frame) {
        SDL_PumpEvents();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    finish(file, residentKib(), 0);
}

bool shown(std::string_view key) {
    return screens::BattleWindowManager::getInstance().isShown(key);
}

bool inTown() {
    auto& scenes = framework::SceneCtrl::getInstance();
    return scenes.getCurScene() == CmdName::MAIN_SCENE.name && bench::town() && bench::town()->isBuilt();
}

// The new hero's card that a closing story ends on: its head, the card turned, the hero, and OK; the reason when
// one of them did not come.
std::optional<std::string> takeHeroCard(bench::Game& game) {
    const auto layout = widgets::GuideHeroAnim::getInstance().layout();
    if (!layout) return "no new hero's head";
    game.play(widgets::GuideHeroAnim::kLockSeconds + 0.5);  // the head takes no tap in its first second
    game.tap(layout->get<engine::ui::Widget>("panel_perpare"));
    auto& cards = widgets::LotteryRenderMgr::getInstance();
    if (!game.playUntil([&] { return cards.card() && cards.card()->isVisible(); }, 5)) return "no new hero's card";
    game.play(5);
    game.tap(cards.card()->getClickWidget());
    if (!game.playUntil([&] { return cards.heroPanel() != nullptr; }, 3)) return "no new hero";
    game.play(3);
    game.tap(std::dynamic_pointer_cast<engine::ui::Widget>(cards.heroPanel()->find("btn_ok")));
    return std::nullopt;
}

bool heroCardOnScreen() {
    const auto& card = widgets::GuideHeroAnim::getInstance();
    return card.parent() != nullptr && card.layout() != nullptr;
}

// One battle of the campaign's first stage from the town back to the town; the reason when it went astray.
std::optional<std::string> fight(bench::Game& game) {
    namespace WT = model::BattleWindowType;
    auto& battles = model::BattleManager::getInstance();
    if (model::CharacterManager::getInstance().getAssetData().getPhysical() < kStageCost) {
        pb::sp_client_gm_req command;
        command.set_cmd("energy 150");
        framework::ComSender::getInstance().send(pb::commandOf<pb::sp_client_gm_req>(), command);
        if (!game.playUntil(
                [] { return model::CharacterManager::getInstance().getAssetData().getPhysical() >= kStageCost; }, 5))
            return "no energy";
    }
    game.play(0.3);
    battles.reqBattleStart(kStage, model::DungeonDiffType::NORMAL, model::TeamType::Normal);
    if (!game.playUntil([&] { return battles.isBattle() && screens::BattleSceneRunner::getInstance().battle(); }, 10))
        return "the battle did not start";
    game.play(1);
    // The stage's story plays before its first fight, over the battle: read it box by box, as a player taps on.
    bool autoPlay = game.tap(bench::Game::find("battle_auto_btn"));
    for (int taps = 0; taps < 60 && !autoPlay; ++taps) {
        game.tap(bench::Game::find("img_clicklab"));
        game.play(0.5);
        autoPlay = game.tap(bench::Game::find("battle_auto_btn"));
    }
    if (!autoPlay) return "no auto play";
    for (int i = 0; i < 3 && battles.getCurrentSpeed() < battles.getMaxSpeed(); ++i)
        game.tap(bench::Game::find("battle_speed_btn"));
    if (battles.getCurrentSpeed() < battles.getMaxSpeed()) return "the speed did not go up";
    // A first win plays the stage's closing story before the result: read it box by box as well, and take the new
    // hero's card that it ends on.
    const auto ended = [] { return shown(WT::SETTLEMENT_VIEW) || shown(WT::FAIL_VIEW); };
    bool over = false;
    for (double waited = 0; waited < kBattleSeconds && !over; waited += 0.5) {
        over = game.playUntil(ended, 0.5);
        if (over) break;
        if (heroCardOnScreen()) {
            if (auto why = takeHeroCard(game)) return *why;
        } else {
            game.tap(bench::Game::find("img_clicklab"));
        }
    }
    if (!over) return "the battle did not end";
    if (shown(WT::FAIL_VIEW)) {
        game.play(1);
        if (!game.tap(bench::Game::find("button_ok"))) return "the defeat window did not close";
    } else {
        auto victory = std::dynamic_pointer_cast<screens::BattleSettlementView>(
            screens::BattleWindowManager::getInstance().window(WT::SETTLEMENT_VIEW));
        if (!victory) return "no victory window";
        const auto cardsOpen = [&] { return victory->cardView() && victory->cardView()->isOpen(); };
        if (!game.playUntil([&] { return victory->normalView()->confirmButton()->isEnabled() || cardsOpen(); }, 10))
            return "the victory's details did not end";
        if (cardsOpen()) {
            const auto cards = victory->cardView();
            if (!game.playUntil([&] { return cards->freeCards()[0]->isCardEnabled(); }, 10)) return "no deal";
            game.tap(cards->freeCards()[1]);
            if (!game.playUntil([&] { return cards->confirmButton()->isEnabled(); }, 10)) return "no free card";
            game.tap(cards->confirmButton());
        } else {
            game.tap(victory->normalView()->confirmButton());
        }
    }
    if (!game.playUntil([&] { return !battles.isBattle() && inTown(); }, 10)) return "the town did not come back";
    return std::nullopt;
}

// The textures that the cache holds, largest first, with their size in MiB and how many hold each besides the
// cache: what a profile of the first measure reads beside the heap's stacks.
void writeTextures(const std::string& file) {
    auto entries = engine::Director::getInstance().textures().entries();
    const auto bytes = [](const engine::TextureCache::Entry& e) {
        return double(e.texture->width()) * e.texture->height() * 4;
    };
    std::sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) { return bytes(a) > bytes(b); });
    std::ofstream out(file);
    double total = 0;
    for (const auto& e : entries) {
        total += bytes(e);
        out << bytes(e) / (1 << 20) << ' ' << e.texture->width() << 'x' << e.texture->height() << ' ' << e.holders
            << ' ' << e.name << '\n';
    }
    out << total / (1 << 20) << " in all\n";
}

bool reLoginBefore(int battle) {
    return battle == 6 || battle == kEarlyBattles || (battle >= 20 && battle <= 190 && battle % 10 == 0);
}

// The game against the server at `address`: its resident set after the first battle, after the tenth, after the
// last, and its peak. A profile of the first measure alone stops after `battles`.
[[noreturn]] void session(const std::string& address, const std::string& file, int battles = kBattles) {
    Figures figures;
    const auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "memory: %s\n", why.c_str());
        finish(file, figures, 3);
    };
    std::string why;
    std::unique_ptr<bench::Game> game;
    try {
        game = std::make_unique<bench::Game>("veteran", address);
        game->frameSeconds = kFrameSeconds;
    } catch (const std::exception& e) {
        fail(e.what());
    }
    if (auto error = game->signIn()) fail(*error);
    game->play(3);
    int reLogins = 0;
    for (int battle = 1; battle <= battles; ++battle) {
        if (reLoginBefore(battle)) {
            const int before = game->client->restarts();
            framework::SceneCtrl::getInstance().reLogin();
            if (!game->playUntil([&] { return game->client->restarts() > before; }, 5)) fail("no restart");
            if (auto error = game->signIn(true)) fail("after re-login " + std::to_string(reLogins + 1) + ": " + *error);
            ++reLogins;
            game->play(3);
        }
        if (auto error = fight(*game)) fail("battle " + std::to_string(battle) + ": " + *error);
        if (battle % 20 == 0) std::fprintf(stderr, "memory: %d battles fought\n", battle);
        if (battle == 1 || battle == kEarlyBattles || battle == kBattles) {
            const std::string name = battle == 1 ? "first" : battle == kBattles ? "late" : "early";
            // Just back, and again once the town's periodic purge of unused textures has come round.
            game->play(3);
            figures[name + "_back"] = residentKib()["VmRSS"];
            game->play(kPurgeSeconds);
            figures[name] = residentKib()["VmRSS"];
            writeTextures(file + "." + name + ".textures");
            std::fprintf(stderr, "memory: %d battles, %d re-logins: %.1f MiB resident, %.1f MiB just back\n", battle,
                         reLogins, figures[name] / 1024, figures[name + "_back"] / 1024);
        }
    }
    figures["peak"] = residentKib()["VmHWM"];
    figures["battles"] = kBattles;
    figures["relogins"] = reLogins;
    finish(file, figures, 0);
}

std::filesystem::path selfPath() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

// Runs this program again as one measure and reads what it wrote; nothing when it failed.
std::optional<Figures> measure(const std::vector<std::string>& args, const std::filesystem::path& file) {
    const std::string exe = selfPath().string();
    std::vector<std::string> all{exe, kChildFlag};
    all.insert(all.end(), args.begin(), args.end());
    all.push_back(file.string());
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        for (auto& arg : all)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        std::_Exit(4);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    Figures figures;
    std::ifstream in(file);
    std::string name;
    double value = 0;
    while (in >> name >> value)
        figures[name] = value;
    return figures;
}

// The stand-in server as a process of its own, on a free port, with new roles made from the veteran.
class Server {
public:
    explicit Server(const std::filesystem::path& stateDir) {
        const std::string exe = (selfPath().parent_path().parent_path() / "talsun-server").string();
        int out[2];
        if (pipe(out) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            const std::string state = stateDir.string();
            execl(exe.c_str(), exe.c_str(), "--port", "0", "--state", state.c_str(), "--role", "veteran", "--seed", "7",
                  "--log", "warn", static_cast<char*>(nullptr));
            std::_Exit(4);
        }
        close(out[1]);
        // "talsun-server listening on 127.0.0.1:PORT"
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n')
            line += c;
        close(out[0]);
        if (const auto colon = line.rfind(':'); colon != std::string::npos && line.find("listening") != line.npos)
            _address = "127.0.0.1" + line.substr(colon);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        int status = 0;
        waitpid(_pid, &status, 0);
    }
    [[nodiscard]] const std::string& address() const { return _address; }

private:
    pid_t _pid = -1;
    std::string _address;
};

void BM_Memory(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "talsun-memory-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir = folder;
    Figures window;
    Figures game;
    for (auto _ : state) {
        auto empty = measure({"window"}, dir / "window.txt");
        if (!empty || !empty->count("VmRSS")) {
            state.SkipWithError("the empty window did not come up");
            break;
        }
        window = *empty;
        Server server(dir / "server");
        if (server.address().empty()) {
            state.SkipWithError("the stand-in server did not start");
            break;
        }
        auto played = measure({"session", server.address()}, dir / "session.txt");
        if (!played) {
            state.SkipWithError("the session did not run to its end");
            break;
        }
        game = *played;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    if (game.empty()) return;
    const double base = window["VmRSS"];
    state.counters["memory_window_mb"] = base / 1024;
    state.counters["memory_first_mb"] = game["first"] / 1024;
    state.counters["memory_early_mb"] = game["early"] / 1024;
    state.counters["memory_late_mb"] = game["late"] / 1024;
    state.counters["memory_peak_mb"] = game["peak"] / 1024;
    state.counters["memory_mb"] = (game["first"] - base) / 1024;
    state.counters["memory_back_mb"] = (game["first_back"] - base) / 1024;
    state.counters["memory_growth"] = game["early"] > base ? (game["late"] - base) / (game["early"] - base) : 0;
}
BENCHMARK(BM_Memory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], kChildFlag) == 0) {
        const std::string mode = argv[2];
        if (mode == "window") emptyWindow(argv[3]);
        if (mode == "session" && argc == 5) session(argv[3], argv[4]);
        // A shorter session for a profiler: --memory-child session HOST:PORT FILE BATTLES
        if (mode == "session" && argc == 6) session(argv[3], argv[4], std::max(1, std::atoi(argv[5])));
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
