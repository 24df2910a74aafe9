/*
 * Lets the bot play while a watcher looks at the game after each frame for moments worth a
 * picture. A moment that has just appeared starts a timer and the bot is not stepped until it runs
 * out; then the frame is drawn, read back and given to a handler. The contact sheet handler halves
 * each picture and files it by level and place, and the sheets are tiled and saved after play
 * ends. The bot is stepped by the loop here and not by the engine, which is what makes holding it
 * possible.
 */
#include "tools/contactsheet/ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Scripts/GameConfig/GameConfigManager.h"
#include "Scripts/GameControl/GamePlayController.h"
#include "Scripts/GameControl/LevelController.h"
#include "Scripts/UI/Menu.h"
#include "Scripts/UI/Popup/ChooseStagePopup.h"
#include "Scripts/UI/Popup/FailPopup.h"
#include "Scripts/UI/Popup/WinPopup.h"
#include "frontend/sdl/Frontend.h"
#include "platform/engine/core/Engine.h"
#include "tools/autoplay/AutoplayBot.h"

namespace Brindlo::ContactSheet {

namespace {

constexpr double FrameDelta = 1.0 / 60.0;
// A level played wrong first (every fail, continue and restart) takes two to three
// minutes; the bot is given far more, per level it plays, before a run counts as stuck.
constexpr double MaxGameSecondsPerLevel = 10 * 60;
constexpr int Columns = 4;
constexpr int Shrink = 2;  // each shot at half size
constexpr int Gap = 12;

// A moment worth a shot: while `showing` holds for `settle` seconds the bot
// waits, then the frame is drawn. Each key is shot once per level.
struct Moment {
    // Identifies the moment within its level, and through Order also decides its place on the
    // sheet.
    std::string key;
    // Seconds of the engine's unscaled clock for which the key must stay showing without a break.
    double settle;
};

bool Active(const Engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }

// Several moments can show at once, and each is timed on its own. Without a menu the list is
// empty, so nothing holds the bot.
std::vector<Moment> MomentsShowing() {
    std::vector<Moment> now;
    auto* menu = Kestrun::Menu::instance.Get();
    if (!menu) return now;
    if (Active(menu->UIMenu.Get()) && !menu->isPlayingAnimShow) now.push_back({"menu", 0.8});
    auto* play = Kestrun::GamePlayController::instance.Get();
    auto* level = play ? play->currentLevel.Get() : nullptr;
    // The level is needed for the number in the key, which counts from 1: stage id 0 gives
    // "stage1". Once isClick is set the moment is no longer listed.
    if (auto* choice = menu->selectStagePopup.Get(); choice && choice->IsOpening() && !choice->lstItemChoose.empty() &&
                                                     level && !choice->isClick)
        now.push_back({"stage" + std::to_string(level->currentStageId + 1), 0.7});
    if (auto* fail = menu->failPopup.Get(); fail && fail->IsOpening()) {
        if (Active(fail->gameOverAnim.Get())) now.push_back({"fail", 0.8});
        // Past 3 s, when the no button has come too.
        if (Active(fail->ParentContinue.Get())) now.push_back({"offer", 3.3});
        if (Active(fail->ParentFailLoadAds.Get())) now.push_back({"no video", 0.5});
    }
    if (Active(menu->noInternetPopup.Get())) now.push_back({"no internet", 0.5});
    if (auto* rating = menu->ratingPopup.Get(); rating && rating->IsOpening()) now.push_back({"rating", 1.2});
    // Timed from when one of the buttons is active, not from the opening of the popup, so the shot
    // includes a button.
    if (auto* win = menu->winPopup.Get();
        win && win->IsOpening() && (Active(win->btnNextGO.Get()) || Active(win->btnRestartGO.Get())))
        now.push_back({"win", 1.0});
    return now;
}

// Averages each 2 by 2 block per channel, alpha included: 10, 20, 30 and 41 add up to 101 and give
// 25. An odd last column or row is left out, so a width of 721 becomes 360.
Frontend::Image Halve(const Frontend::Image& in) {
    Frontend::Image out;
    out.width = in.width / Shrink;
    out.height = in.height / Shrink;
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < Shrink; ++dy)
                    for (int dx = 0; dx < Shrink; ++dx)
                        sum += in.rgba[(static_cast<std::size_t>(y * Shrink + dy) * in.width + x * Shrink + dx) * 4 + c];
                out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] =
                    static_cast<std::uint8_t>(sum / (Shrink * Shrink));
            }
    return out;
}

// Shots side by side, `Columns` to a row, on the game's ink colour.
Frontend::Image Tile(const std::vector<Frontend::Image>& shots) {
    Frontend::Image sheet;
    if (shots.empty()) return sheet;
    // The first shot sets the cell size. A larger shot is cut to it, and a smaller one leaves
    // background showing.
    const int w = shots[0].width, h = shots[0].height;
    const int cols = std::min<int>(Columns, static_cast<int>(shots.size()));
    // Rounds up, so 5 shots need (5 + 3) / 4 = 2 rows.
    const int rows = (static_cast<int>(shots.size()) + Columns - 1) / Columns;
    // One gap more than there are columns, for both outer edges: 4 shots 100 wide give 4 * 100 + 5
    // * 12 = 460.
    sheet.width = cols * w + (cols + 1) * Gap;
    sheet.height = rows * h + (rows + 1) * Gap;
    sheet.rgba.resize(static_cast<std::size_t>(sheet.width) * sheet.height * 4);
    for (std::size_t i = 0; i < sheet.rgba.size(); i += 4) {
        sheet.rgba[i] = 0x3B, sheet.rgba[i + 1] = 0x2F, sheet.rgba[i + 2] = 0x4A, sheet.rgba[i + 3] = 0xFF;
    }
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // Shot 5, counted from 0, goes to column 1 and row 1; with cells of 100 by 200 its corner
        // is at x = 12 + 112 = 124 and y = 12 + 212 = 224.
        const int ox = Gap + static_cast<int>(i % Columns) * (w + Gap);
        const int oy = Gap + static_cast<int>(i / Columns) * (h + Gap);
        for (int y = 0; y < std::min(h, shots[i].height); ++y)
            std::copy_n(&shots[i].rgba[static_cast<std::size_t>(y) * shots[i].width * 4],
                        static_cast<std::size_t>(std::min(w, shots[i].width)) * 4,
                        &sheet.rgba[(static_cast<std::size_t>(oy + y) * sheet.width + ox) * 4]);
    }
    return sheet;
}

// Watches for the moments after every frame and hands each over once per level.
class MomentWatcher {
public:
    // Keeps references only, so the engine, the window and the handler must outlive the watcher.
    MomentWatcher(Engine::Engine& engine, Frontend::Window& window, const MomentHandler& onMoment)
        : engine_(engine), window_(window), onMoment_(onMoment) {}

    // True while a moment is settling (the bot must wait).
    bool Look() {
        const int level = CurrentLevel();
        // Any change of level forgets what was shot, including a change to -1. Leaving a level and
        // coming back to it therefore allows its moments to be shot again.
        if (level != level_) {
            shot_.clear();
            since_.clear();
            level_ = level;
        }
        // No level, or a creative one: nothing is shot and the bot is free to go on.
        if (level_ < 0) return false;
        bool waiting = false;
        std::set<std::string> showing;
        for (const Moment& m : MomentsShowing()) {
            showing.insert(m.key);
            // Already shot on this level, so it no longer holds the bot, for instance when a
            // stage's options come up again after a fail.
            if (shot_.count(m.key)) continue;
            // Leaves an existing start time alone; only a key that was not showing before starts
            // at the current time.
            auto [it, fresh] = since_.try_emplace(m.key, Now());
            // The small margin absorbs rounding in the summed frame times, which could otherwise
            // cost one more frame of waiting.
            if (Now() - it->second + 1e-9 < m.settle) {
                waiting = true;
                continue;
            }
            Engine::DrawList game;
            Engine::BuildDrawList(engine_.GetScene(), engine_.ScreenWidth(), engine_.ScreenHeight(), game);
            // Overlays go into a copy, so the handler's list stays the game's own while the
            // picture shows both.
            Engine::DrawList shown = game;
            window_.AddOverlays(shown);
            window_.Draw(shown);
            // Read before Present, because a drawn buffer need not keep its content once it has
            // been presented.
            if (auto image = window_.ReadPixels()) onMoment_(level_, m.key, game, *image);
            window_.Present();
            // Marked even when no pixels came back, so a failed read cannot hold the bot for good.
            shot_.insert(m.key);
        }
        // A moment that went away loses its timer and has to settle from the beginning if it
        // returns.
        for (auto it = since_.begin(); it != since_.end();) it = showing.count(it->first) ? std::next(it) : since_.erase(it);
        return waiting;
    }

private:
    double Now() const { return engine_.Time().unscaledTime; }
    static int CurrentLevel() {
        auto* play = Kestrun::GamePlayController::instance.Get();
        auto* level = play ? play->currentLevel.Get() : nullptr;
        return level && !level->isCreativeLevel ? level->levelId : -1;
    }

    Engine::Engine& engine_;
    Frontend::Window& window_;
    const MomentHandler& onMoment_;
    int level_ = -1;
    std::set<std::string> shot_;
    std::map<std::string, double> since_;
};

// Gives each moment its place on the sheet, smallest first: "stage3" becomes 13, after the menu at
// 0 and before "fail" at 90. The win takes the final 99. Two moments with the same number would
// replace each other.
int Order(const std::string& moment) {
    if (moment == "menu") return 0;
    if (moment.rfind("stage", 0) == 0) return 10 + std::stoi(moment.substr(5));
    return moment == "fail" ? 90 : moment == "offer" ? 91 : moment == "no video" ? 92 : moment == "no internet" ? 98 : moment == "rating" ? 100 : 99;
}

}  // namespace

int PlayThroughMoments(Engine::Engine& engine, Frontend::Window& window, const Autoplay::AutoplayOptions& options,
                       const MomentHandler& onMoment) {
    const auto* config = Kestrun::GameConfigManager::Instance();
    const int shipped = config ? config->GameConfig().levelCount : 1;
    const int lastLevel = std::min(options.lastLevel.value_or(shipped), shipped);
    Autoplay::AutoplayBot bot(engine, options, lastLevel);
    MomentWatcher watcher(engine, window, onMoment);
    // Grows with the number of the last level, not with the length of the range: a run that ends
    // at level 5 gets 5 * 600 = 3000 game seconds.
    const double maxGameSeconds = MaxGameSecondsPerLevel * std::max(lastLevel, 1);
    for (double t = 0; t < maxGameSeconds && bot.GetStatus() == Autoplay::AutoplayBot::Status::Playing; t += FrameDelta) {
        if (!window.PumpEvents()) break;
        engine.Frame(FrameDelta);
        // The watcher looks first, so a moment that appeared in this frame holds the bot before it
        // can tap it away.
        if (!watcher.Look()) bot.Step();
    }
    // The last win is shown after the bot has finished.
    for (double t = 0; t < 5; t += FrameDelta) {
        if (!window.PumpEvents()) break;
        engine.Frame(FrameDelta);
        watcher.Look();
    }
    // Also true when the time ran out or the window was closed while the bot was still playing.
    if (bot.GetStatus() != Autoplay::AutoplayBot::Status::Done) {
        std::fprintf(stderr, "kestrun: the bot did not finish: %s\n", bot.Failure().c_str());
        return 1;
    }
    return 0;
}

int MakeContactSheets(Engine::Engine& engine, Frontend::Window& window, const Autoplay::AutoplayOptions& options,
                      const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    std::map<int, std::map<int, Frontend::Image>> sheets;  // level -> place -> shot
    // The frame is only lent for the call, so a halved copy is kept, a quarter of the pixels. A
    // later shot for the same level and place replaces the earlier one.
    const int played = PlayThroughMoments(engine, window, options,
                                          [&](int level, const std::string& moment, const Engine::DrawList&,
                                              const Frontend::Image& frame) { sheets[level][Order(moment)] = Halve(frame); });
    bool written = true;
    // Sheets are written for whatever was shot, even when the bot did not finish; the return value
    // still reports that.
    for (auto& [level, shots] : sheets) {
        std::vector<Frontend::Image> ordered;
        for (auto& [order, image] : shots) ordered.push_back(std::move(image));
        const auto file = dir / ("level" + std::to_string(level + 1) + ".png");
        if (Frontend::SaveImage(Tile(ordered), file)) {
            std::printf("contact sheet: %s (%zu shots)\n", file.string().c_str(), ordered.size());
        } else {
            std::fprintf(stderr, "kestrun: cannot write %s\n", file.string().c_str());
            written = false;
        }
    }
    return played == 0 && written ? 0 : 1;
}

}  // namespace Brindlo::ContactSheet
