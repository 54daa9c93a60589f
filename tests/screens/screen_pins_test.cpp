// Pinned replays of every screen. Each screen the layout check knows (title,
// menus, character, difficulty and stage select, the options pages, player
// data, music room, manual, spell and boss practice, the boss rush screens,
// continue, game over, ending, the pause menu and the HUD in play, plus the
// result screens of the other modes, the stage select on every stage and the
// boss practice on every boss, joined below) is opened headless in the
// five languages and walked through the states the layout check walks (every
// item tapped, two taps deep: arrows pressed, pages turned, values stepped).
//
// What is pinned, per state: the scene's node tree 60 frames after the last
// tap and 10 frames after it (mid-way through what the tap starts), as one
// 64-bit digest of every node's type, tag, name, z-order, position, anchor,
// content size, scale, rotation, opacity, colour, visibility and running
// actions; a sprite's picture, its sampling, frame, flips and blend; a
// label's text, font file, font size (as fitted), colour, outline, alignment
// and lines; a menu's and an item's enabled and selected state; sliders,
// progress bars and particle counts. A second digest holds the store (every
// key and value, so what a tap writes), the music and sounds asked for and,
// for a tap that leaves the screen, the scene it leads to and the frames its
// fade takes. A third holds the pixels of the state drawn by the headless
// software renderer. In play only the HUD's nodes are pinned, and no pixels:
// the field belongs to the play tests.
//
// Texts are measured and drawn with the fonts of the Debian packages the
// setup script installs (fonts-liberation, fonts-noto-cjk), the same on every
// machine of this Debian release, so text sizes and pixels are pinned too.
// Floats are hashed by their bits. The pins were recorded from the screens as
// they show now, after the layout check and the screen tests passed on them.
// A deliberate change of a screen is re-pinned with
//     VELMORA_REPIN=1 build/velmora_tests --gtest_filter='ScreenPins*'
// and the changed rows are reviewed in the diff of tests/screens/screen_pins.inc.
// With VELMORA_PIN_DUMP=DIR every state's nodes are also written to DIR, one
// file a state, to compare two trees with diff and find the node that changed.
// The sanitizer build skips the pins: they pass there to the bit, but would
// add about 100 s of CPU, and the layout check walks the same states there.
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <typeinfo>

#include <unistd.h>

#include "app/game_data.h"
#include "app/record_key.h"
#include "engine/backend/offscreen.h"
#include "engine/render/texture.h"
#include "engine/ui/label.h"
#include "engine/ui/menu.h"
#include "engine/ui/particle_system.h"
#include "engine/ui/progress_timer.h"
#include "engine/ui/slider.h"
#include "layout_check.h"
#include "play/game_layer.h"
#include "screens/boss_practice.h"
#include "screens/ending_layer.h"
#include "screens/game_over_layer.h"
#include "screens/retry_menu.h"
#include "screens/stage_select.h"
#include "test_build.h"

namespace {

using layoutcheck::Env;

// --- the pinned table ---------------------------------------------------------

// One screen in one language: the states walked, the first state's counts,
// the three digests over every state, and each state's own digest (32 bits
// of the three), in the walk's order, to say where a difference starts.
struct PinRow {
    const char* screen;
    const char* lang;
    int states, nodes, labels, keys;
    uint64_t tree, effects, pixels;
    const char* steps;
};

const PinRow kPinned[] = {
#include "screen_pins.inc"
};

// --- digests ------------------------------------------------------------------

class Digest {
public:
    void bytes(const void* p, size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ULL;
    }
    template <class T>
    Digest& operator<<(const T& v)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        bytes(&v, sizeof v);
        return *this;
    }
    Digest& operator<<(const std::string& s)
    {
        *this << uint32_t(s.size());
        bytes(s.data(), s.size());
        return *this;
    }
    Digest& operator<<(const char* s) { return *this << std::string(s); }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ULL;
};

std::string typeName(const void* object, const std::type_info& type)
{
    if (!object) return "none";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : type.name();
}

// A picture by its file name: the folder differs from checkout to checkout.
std::string fileName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// One node as a line of text: what is hashed, and what a dump shows.
std::string describeNode(const eng::Node* node, int depth)
{
    std::ostringstream o;
    o.precision(9);
    o << std::string(size_t(depth), ' ') << typeName(node, typeid(*node)) << " tag " << node->getTag() << " z "
      << node->getLocalZOrder() << " name '" << node->getName() << "' at " << node->getPosition().x << ','
      << node->getPosition().y << " anchor " << node->getAnchorPoint().x << ',' << node->getAnchorPoint().y
      << (node->isIgnoreAnchorPointForPosition() ? " ignored" : "") << " size " << node->getContentSize().width << 'x'
      << node->getContentSize().height << " scale " << node->getScaleX() << ',' << node->getScaleY() << " rot "
      << node->getRotation() << " opacity " << int(node->getOpacity()) << " colour " << int(node->getColor().r) << ','
      << int(node->getColor().g) << ',' << int(node->getColor().b) << (node->isVisible() ? "" : " hidden")
      << (node->isCascadeOpacityEnabled() ? " cascade-opacity" : "") << (node->isCascadeColorEnabled() ? " cascade-colour" : "")
      << " actions " << node->getNumberOfRunningActions();
    if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node)) {
        const eng::SpriteFrame* frame = sprite->getSpriteFrame();
        o << " picture " << (sprite->getTexture() ? fileName(sprite->getTexture()->getName()) : "-");
        if (frame) {
            const eng::Rect& r = frame->getRect();
            o << " frame " << r.origin.x << ',' << r.origin.y << ',' << r.size.width << ',' << r.size.height
              << (frame->isRotated() ? " rotated" : "");
        }
        const eng::Texture2D* texture = sprite->getTexture();
        if (texture && texture->getSampling() == eng::Sampling::Nearest) o << " nearest";
        o << (sprite->isFlippedX() ? " flip-x" : "") << (sprite->isFlippedY() ? " flip-y" : "") << " blend "
          << sprite->getBlendFunc().src << ',' << sprite->getBlendFunc().dst;
    }
    if (const auto* label = dynamic_cast<const eng::Label*>(node)) {
        const eng::Color4B& c = label->getTextColor();
        o << " kind " << int(label->getKind()) << " font " << fileName(label->getFontFile()) << " colour "
          << int(c.r) << ',' << int(c.g) << ',' << int(c.b) << ',' << int(c.a) << " outline "
          << label->getOutlineWidth() << " align " << int(label->getAlignment()) << " lines " << label->getLineCount()
          << " blend " << label->getBlendFunc().src << ',' << label->getBlendFunc().dst;
    }
    if (!labelText(node).empty()) o << " size " << labelFontSize(node) << " text \"" << labelText(node) << '"';
    if (const auto* item = dynamic_cast<const eng::MenuItem*>(node)) {
        o << (item->isEnabled() ? " enabled" : " disabled") << (item->isSelected() ? " selected" : "");
    }
    if (const auto* menu = dynamic_cast<const eng::Menu*>(node)) o << (menu->isEnabled() ? " enabled" : " disabled");
    if (const auto* slider = dynamic_cast<const eng::Slider*>(node)) {
        o << " percent " << slider->getPercent() << (slider->isEnabled() ? " enabled" : " disabled");
    }
    if (const auto* bar = dynamic_cast<const eng::ProgressTimer*>(node)) {
        o << " progress " << int(bar->getType()) << ' ' << bar->getPercentage() << (bar->isReverseDirection() ? " reverse" : "")
          << " mid " << bar->getMidpoint().x << ',' << bar->getMidpoint().y;
    }
    if (const auto* particles = dynamic_cast<const eng::ParticleSystem*>(node)) {
        o << " particles " << particles->getParticleCount() << (particles->isActive() ? " active" : "");
    }
    return o.str();
}

// The exact bits of a node's numbers, hashed (the text above rounds floats).
void hashNode(Digest& d, const eng::Node* node, int depth, const std::string& line)
{
    d << depth << line << node->getPosition().x << node->getPosition().y << node->getAnchorPoint().x
      << node->getAnchorPoint().y << node->getContentSize().width << node->getContentSize().height << node->getScaleX()
      << node->getScaleY() << node->getRotation();
    if (!labelText(node).empty()) d << labelFontSize(node);
}

struct TreeDigest {
    uint64_t value = 0;
    int nodes = 0, labels = 0;
    std::vector<std::string> lines;  // with a dump only
};

void foldTree(const eng::Node* node, int depth, Digest& d, TreeDigest& out, bool keepLines)
{
    const std::string line = describeNode(node, depth);
    hashNode(d, node, depth, line);
    ++out.nodes;
    out.labels += !labelText(node).empty();
    if (keepLines) out.lines.push_back(line);
    // In play only the HUD is pinned here (score, graze and time, the lives
    // and bombs, the buttons, the control area): what flies over the field
    // belongs to the play tests.
    const bool play = dynamic_cast<const GameLayer*>(node) != nullptr;
    for (const auto& child : node->getChildrenSnapshot()) {
        if (play && child->getLocalZOrder() < GameLayer::kZOrderControlArea) continue;
        foldTree(child.get(), depth + 1, d, out, keepLines);
    }
}

TreeDigest digestTree(const eng::Node* scene, bool keepLines)
{
    Digest d;
    TreeDigest out;
    foldTree(scene, 0, d, out, keepLines);
    out.value = d.value();
    return out;
}

// --- the store, read back from its file ------------------------------------------

// Each state runs on a store file of its own in a fresh folder, so that the
// keys a screen writes can be read back from it.
class StoreFolder {
public:
    // In memory where the machine has a RAM folder: a store file per state
    // on a disk costs more in waiting than the whole walk.
    StoreFolder()
        : dir_((std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                          : std::filesystem::temp_directory_path())
               / ("velmora-screen-pins-" + std::to_string(::getpid())))
    {
    }
    ~StoreFolder() { std::filesystem::remove_all(dir_); }
    // A fresh, empty store file as the shared store.
    void useFresh()
    {
        eng::KeyValueStore::setShared(eng::KeyValueStore::inMemory());  // closes the last file first
        std::filesystem::remove_all(dir_);
        eng::KeyValueStore::setShared(eng::KeyValueStore::openInDirectory(dir_.string()));
    }
    // Every key and value in the file, in key order.
    std::vector<std::string> entries() const
    {
        eng::KeyValueStore::shared().flush();
        std::vector<std::string> out;
        sqlite3* db = nullptr;
        const std::string path = (dir_ / eng::KeyValueStore::kFileName).string();
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT key, quote(value) FROM kv ORDER BY key", -1, &st, nullptr) == SQLITE_OK) {
                while (sqlite3_step(st) == SQLITE_ROW) {
                    out.push_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) + "="
                                  + reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
                }
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return out;
    }

private:
    std::filesystem::path dir_;
};

// What a state leaves outside its tree: the store, the audio asked for and
// the scene a tap led to.
uint64_t digestEffects(const std::vector<std::string>& store, const eng::RecordingAudioEngine& audio,
                       const std::string& leadsTo, std::vector<std::string>* lines)
{
    Digest d;
    d << leadsTo << eng::Director::shared().getSceneStackSize();
    for (const std::string& e : store) d << e;
    for (const auto& e : audio.events()) {
        d << int(e.call) << e.id << fileName(e.file) << e.loop << e.volume;
        if (lines) {
            lines->push_back("audio " + std::to_string(int(e.call)) + " " + std::to_string(e.id) + " " + fileName(e.file)
                             + (e.loop ? " loop " : " ") + std::to_string(e.volume));
        }
    }
    if (lines) {
        lines->push_back("leads to '" + leadsTo + "', stack " + std::to_string(eng::Director::shared().getSceneStackSize()));
        for (const std::string& e : store) lines->push_back("store " + e);
    }
    return d.value();
}

// The screen a scene shows: the type of its first child that is not a
// plain node (a scene holds its screen's layer).
std::string sceneName(const eng::Scene* scene)
{
    if (!scene) return "none";
    for (const auto& child : scene->getChildrenSnapshot()) {
        const eng::Node& c = *child;
        if (typeid(c) != typeid(eng::Node) && typeid(c) != typeid(eng::Layer)) return typeName(&c, typeid(c));
    }
    return typeName(scene, typeid(*scene));
}

// The source file of each screen, by the type of the layer its scene holds
// (in play, only the HUD is pinned).
struct ScreenSource {
    const char* type;
    const char* file;
};
const ScreenSource kScreenSources[] = {
    {"TitleLayer", "src/screens/title_layer.cpp"},
    {"CharaLayer", "src/screens/chara_layer.cpp"},
    {"LevelLayer", "src/screens/level_layer.cpp"},
    {"StageSelect", "src/screens/stage_select.cpp"},
    {"ConfigLayer", "src/screens/config_layer.cpp"},
    {"PlayerData", "src/screens/player_data.cpp"},
    {"MusicRoom", "src/screens/music_room.cpp"},
    {"HowToLayer", "src/screens/how_to_layer.cpp"},
    {"SpellPractice", "src/screens/spell_practice.cpp"},
    {"BossPractice", "src/screens/boss_practice.cpp"},
    {"BossRush", "src/screens/boss_rush.cpp"},
    {"BossRushRetry", "src/screens/boss_rush_retry.cpp"},
    {"RetryMenu", "src/screens/retry_menu.cpp"},
    {"GameOverLayer", "src/screens/game_over_layer.cpp"},
    {"EndingLayer", "src/screens/ending_layer.cpp"},
    {"PauseMenu", "src/screens/pause_menu.cpp"},
    {"GameLayer", "src/play/hud.cpp"},
};

const char* screenSource(const std::string& type)
{
    for (const ScreenSource& s : kScreenSources) {
        if (type == s.type) return s.file;
    }
    return nullptr;
}

// --- pixels ---------------------------------------------------------------------

uint64_t digestPixels()
{
    static std::unique_ptr<eng::OffscreenRenderer> out = eng::OffscreenRenderer::create();
    if (!out) return 0;
    out->renderRunningScene();
    SDL_Surface* s = out->surface();
    Digest d;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) d.bytes(static_cast<const unsigned char*>(s->pixels) + size_t(y) * size_t(s->pitch), size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    return d.value();
}

// --- walking a screen -------------------------------------------------------------

std::string hex(uint64_t v)
{
    char buf[24];
    std::snprintf(buf, sizeof buf, "0x%016llxULL", static_cast<unsigned long long>(v));
    return buf;
}

// One state as walked.
struct State {
    std::string name;     // the taps that reach it
    std::string leadsTo;  // the scene the last tap led to; empty while the screen stays
    std::string screen;   // the type of the screen shown, while it stays (not digested)
    int nodes = 0, labels = 0, keys = 0;
    uint64_t tree = 0, effects = 0, pixels = 0;

    uint32_t digest() const
    {
        Digest d;
        d << name << leadsTo << tree << effects << pixels;
        return uint32_t(d.value() ^ (d.value() >> 32));
    }
};

// A screen in one language as walked, and as its table row.
struct Replay {
    std::string screen, lang;
    std::vector<State> states;

    std::string steps() const
    {
        std::string out;
        char buf[16];
        for (const State& st : states) {
            std::snprintf(buf, sizeof buf, "%s%08x", out.empty() ? "" : " ", st.digest());
            out += buf;
        }
        return out;
    }
    // The row's numbers (its texts point into this replay).
    PinRow row(const std::string& stepList) const
    {
        Digest tree, effects, pixels;
        for (const State& st : states) {
            tree << st.name << st.tree;
            effects << st.name << st.leadsTo << st.effects;
            pixels << st.name << st.pixels;
        }
        const State first = states.empty() ? State{} : states.front();
        return {screen.c_str(), lang.c_str(), int(states.size()), first.nodes, first.labels, first.keys,
                tree.value(), effects.value(), pixels.value(), stepList.c_str()};
    }
};


std::string quoted(const std::string& s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

std::string rowText(const PinRow& r)
{
    std::ostringstream o;
    o << '{' << quoted(r.screen) << ", \"" << r.lang << "\", " << r.states << ", " << r.nodes << ", " << r.labels << ", "
      << r.keys << ", " << hex(r.tree) << ", " << hex(r.effects) << ", " << hex(r.pixels) << ",\n \"" << r.steps << "\"},\n";
    return o.str();
}

// The rows of the screens walked in this run with VELMORA_REPIN, by screen.
std::map<std::string, std::string>& repinned()
{
    static std::map<std::string, std::string> rows;
    return rows;
}

// Writes the table: the screens walked in this run as found, the others as pinned.
void writeTable()
{
    std::ostringstream o;
    o << "// screen, language, states walked, the first state's nodes, labels and store keys,\n"
         "// digests over every state of the nodes, of the store, sounds and scene, and of the\n"
         "// pixels, then each state's own digest. Written by\n"
         "// VELMORA_REPIN=1 build/velmora_tests --gtest_filter='ScreenPins*'.\n";
    for (const layoutcheck::Screen& screen : layoutcheck::registry()) {
        if (auto it = repinned().find(screen.name); it != repinned().end()) {
            o << it->second;
            continue;
        }
        for (const PinRow& r : kPinned) {
            if (screen.name == r.screen) o << rowText(r);
        }
    }
    std::ofstream(std::string(VELMORA_SOURCE_DIR) + "/tests/screens/screen_pins.inc") << o.str();
}

void dumpState(const std::string& screen, const std::string& lang, size_t n, const std::string& state,
               const std::vector<std::string>& lines)
{
    const char* dir = std::getenv("VELMORA_PIN_DUMP");
    if (!dir || !*dir) return;
    std::ofstream out(std::string(dir) + "/" + layoutcheck::testName(screen) + "_" + lang + "_" + std::to_string(n) + ".txt");
    out << state << '\n';
    for (const std::string& l : lines) out << l << '\n';
}

class ScreenPins : public Env, public ::testing::WithParamInterface<size_t> {
protected:
    // Every state of the screen in one language.
    Replay replay(const layoutcheck::Screen& screen, const layoutcheck::Language& lang)
    {
        Replay out{screen.name, lang.name, {}};
        StoreFolder folder;
        const bool dump = std::getenv("VELMORA_PIN_DUMP") != nullptr;
        auto add = [&](const std::vector<layoutcheck::Tap>& taps, const TreeDigest& tree, const std::string& leadsTo,
                       const std::string& shown, uint64_t pixels) {
            std::vector<std::string> lines = tree.lines;
            const std::vector<std::string> store = folder.entries();
            State st{layoutcheck::stateName(taps), leadsTo, shown, tree.nodes, tree.labels, int(store.size()),
                     tree.value, digestEffects(store, *audio, leadsTo, dump ? &lines : nullptr), pixels};
            dumpState(screen.name, lang.name, out.states.size(), st.name, lines);
            out.states.push_back(std::move(st));
        };
        layoutcheck::Visitor visitor;
        uint64_t early = 0;
        visitor.beforeOpen = [&](Env&) { folder.useFresh(), early = 0; };
        visitor.early = [&](eng::Scene* scene) { early = digestTree(scene, false).value; };
        visitor.state = [&](const std::vector<layoutcheck::Tap>& taps, eng::Scene* scene, const layoutcheck::Snapshot&) {
            TreeDigest tree = digestTree(scene, dump);
            tree.value ^= early * 0x9e3779b97f4a7c15ULL;  // the way there counts too
            const std::string shown = sceneName(scene);
            add(taps, tree, "", shown, shown == "GameLayer" ? 0 : digestPixels());
        };
        visitor.left = [&](const std::vector<layoutcheck::Tap>& taps, uint64_t frames) {
            add(taps, TreeDigest{}, sceneName(eng::Director::shared().getRunningScene()) + " in " + std::to_string(frames) + " frames", "", 0);
        };
        layoutcheck::walk(*this, screen, lang, visitor);
        TearDown();
        SetUp();  // the fixture's own store again, before the folder goes
        return out;
    }
};

// Where a replay first parts from its pinned row, as one line.
std::string difference(const Replay& now, const PinRow& pinned)
{
    const std::string steps = now.steps();
    const PinRow row = now.row(steps);
    std::string what;
    if (row.tree != pinned.tree) what += "; the nodes differ";
    if (row.effects != pinned.effects) what += "; the store, sounds or scene a tap leads to differ";
    if (row.pixels != pinned.pixels) what += "; the pixels differ";
    if (what.empty()) return {};
    std::istringstream list(pinned.steps);
    std::string want;
    size_t i = 0;
    char have[16];
    for (; i < now.states.size() && list >> want; ++i) {
        std::snprintf(have, sizeof have, "%08x", now.states[i].digest());
        if (want != have) break;
    }
    std::ostringstream o;
    o << now.screen;
    if (!now.states.empty() && screenSource(now.states.front().screen))
        o << " (" << screenSource(now.states.front().screen) << ")";
    o << ", " << now.lang << ": differs first in state " << i;
    if (i < now.states.size()) {
        const State& st = now.states[i];
        o << " (" << st.name;
        if (st.screen != now.states.front().screen && screenSource(st.screen))
            o << " on " << st.screen << ", " << screenSource(st.screen);
        if (!st.leadsTo.empty()) o << ", leads to " << st.leadsTo;
        o << "; " << st.nodes << " nodes, " << st.labels << " labels, " << st.keys << " store keys)";
    }
    o << what << "; " << row.states << " states, pinned " << pinned.states << "; as opened " << row.nodes << " nodes, "
      << row.labels << " labels, " << row.keys << " store keys, pinned " << pinned.nodes << ", " << pinned.labels << ", "
      << pinned.keys << " (VELMORA_PIN_DUMP=DIR writes every state's nodes)";
    return o.str();
}

TEST_P(ScreenPins, Replay)
{
    if (testbuild::kSanitized) GTEST_SKIP() << "the layout check walks these states under the sanitizers";
    const layoutcheck::Screen& screen = layoutcheck::registry().at(GetParam());
    const bool repin = std::getenv("VELMORA_REPIN") != nullptr;
    std::string rows;
    for (const layoutcheck::Language& lang : layoutcheck::kLanguages) {
        if (!layoutcheck::walksIn(screen, lang)) continue;
        const Replay now = replay(screen, lang);
        EXPECT_FALSE(now.states.empty()) << screen.name << " in " << lang.name << " never opened";
        for (const State& st : now.states) {
            EXPECT_TRUE(st.screen.empty() || screenSource(st.screen))
                << screen.name << ": " << st.screen << " has no source file in kScreenSources";
        }
        if (repin) {
            rows += rowText(now.row(now.steps()));
            continue;
        }
        const PinRow* pinned = nullptr;
        for (const PinRow& r : kPinned) {
            if (screen.name == r.screen && std::strcmp(r.lang, lang.name) == 0) pinned = &r;
        }
        if (!pinned) {
            ADD_FAILURE() << screen.name << ", " << lang.name << ": not pinned (run with VELMORA_REPIN=1)";
        } else if (const std::string diff = difference(now, *pinned); !diff.empty()) {
            ADD_FAILURE() << diff;
        }
    }
    if (repin) {
        repinned()[screen.name] = rows;
        writeTable();
    }
}

TEST(ScreenPinFiles, EveryScreenSourceIsThere)
{
    for (const ScreenSource& s : kScreenSources) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(VELMORA_SOURCE_DIR) + "/" + s.file)) << s.file;
    }
}

// The result screens of the other modes, after a run with totals to show
// (they join the layout check too).
void playedRun(Env&)
{
    GameData* d = GameData::getInstance();
    d->setScore(123456789), d->setGrazeCount(4321), d->setHitCount(2), d->setBombCount(1);
    d->initSpellGetCount(5), d->initSpellTotalCount(9), d->setGameTimeCount(54321);
    d->setRemainLifeCount(2), d->setRemainBombCount(3);
}

void mainRun(Env& env)
{
    env.set("SelectLevel", 13), env.set("SelectStage", 14), env.set("SelectChara", 16);
    playedRun(env);
}

template <class L>
layoutcheck::Screen resultScreen(const char* name, void (*prepare)(Env&))
{
    return {name,
            [=](Env& env) {
                mainRun(env);
                prepare(env);
                layoutcheck::runScene(env, L::scene());
            },
            2, layoutcheck::headerBarClear};
}

const layoutcheck::Join kJoinResults{
    resultScreen<EndingLayer>("ending after a run", [](Env&) {}),
    resultScreen<EndingLayer>("ending boss rush", [](Env& env) {
        env.set("BossRushFlg", 1), env.set("BossRushMode", 11), env.set("BossRushAllRetryDataSetFlg13", 1);
    }),
    resultScreen<GameOverLayer>("game over spell practice", [](Env& env) {
        env.set("SpellPracticeFlg", 1), env.set("SelectBoss", 12), env.set("SelectPhase", 13);
    }),
    resultScreen<GameOverLayer>("game over boss practice", [](Env& env) {
        env.set("BossPracticeFlg", 1), env.set("SelectBoss", 12);
    }),
    resultScreen<GameOverLayer>("game over boss rush infinity", [](Env& env) {
        env.set("BossRushFlg", 1), env.set("BossRushMode", 12);
    }),
    {"continue with one left", [](Env& env) {
         env.set("SelectLevel", 11), env.set("SelectStage", 11), env.set("SelectChara", 36);
         playedRun(env);
         env.startGame()->setGameRetryCount(1);
         env.pushOverGame<RetryMenu>();
     }, 2, layoutcheck::headerBarClear},
};

// The stage select opened on each stage: once with every stage cleared by
// the character (its clear marks; the extra and the phantasm stage open),
// and the last two once more with nothing cleared, locked.
std::vector<layoutcheck::Screen> everyStage()
{
    std::vector<layoutcheck::Screen> screens;
    for (int stage = 11; stage <= 22; ++stage) {
        screens.push_back({"stage select at stage " + std::to_string(stage - 10),
                           [stage](Env& env) {
                               env.set("SelectLevel", 12), env.set("SelectChara", 11), env.set("SelectStage", stage);
                               for (int cleared = 11; cleared <= 21; ++cleared) {
                                   env.set(makeRecordKey("ClearCountNoCont", {12, cleared, 11}), 1);
                               }
                               layoutcheck::runScene(env, StageSelect::scene());
                           },
                           0, layoutcheck::headerBarClear});
    }
    for (int stage : {21, 22}) {
        screens.push_back({"stage select locked " + std::to_string(stage - 10),
                           [stage](Env& env) {
                               env.set("SelectLevel", 12), env.set("SelectChara", 11), env.set("SelectStage", stage);
                               layoutcheck::runScene(env, StageSelect::scene());
                           },
                           1, layoutcheck::headerBarClear});
    }
    return screens;
}
const layoutcheck::Join kJoinEveryStage{everyStage()};

// The boss practice opened on every boss of every stage (the extra and
// phantasm stages open), in English: each boss's pictures, their scale and
// place; the names in every language are walked by the boss practice rows.
std::vector<layoutcheck::Screen> everyBoss()
{
    std::vector<layoutcheck::Screen> screens;
    for (int stage = 11; stage <= 22; ++stage) {
        for (int boss = 11; boss <= BossPractice::highestBoss(stage); ++boss) {
            screens.push_back({"boss practice stage " + std::to_string(stage - 10) + " boss " + std::to_string(boss - 10),
                               [stage, boss](Env& env) {
                                   env.set(makeRecordKey("SpellRetryCount", {11, 21, 11, 11, 12}), 1);
                                   env.set(makeRecordKey("SpellRetryCount", {11, 22, 11, 11, 12}), 1);
                                   env.set("BossPracticeSelectStage", stage), env.set("BossPracticeSelectBoss", boss);
                                   layoutcheck::runScene(env, BossPractice::scene());
                               },
                               0, layoutcheck::headerBarClear, "en"});
        }
    }
    return screens;
}
const layoutcheck::Join kJoinEveryBoss{everyBoss()};

INSTANTIATE_TEST_SUITE_P(ScreenPins, ScreenPins, ::testing::Range(size_t(0), layoutcheck::registry().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return layoutcheck::testName(layoutcheck::registry()[info.param].name);
                         });

}  // namespace
