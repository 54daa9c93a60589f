#include "engine/backend/sdl_window.h"

#include <cctype>
#include <cstdio>

#include "engine/ui/label.h"

#include "engine/app/application.h"
#include "engine/backend/caught_stderr.h"
#include "engine/backend/frame_clock.h"
#include "engine/backend/letterbox.h"
#include "engine/backend/offscreen.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/backend/window_system_size.h"
#include "engine/backend/x_display.h"
#include "engine/director/director.h"

namespace eng {

namespace {
constexpr const char* kDefaultTitle = "VelmoraOskel02";
}

// With no display SDL falls back to a driver that draws nowhere; a game
// that asked for a window must not run on it unseen. It is taken only when
// asked for by name (SDL_VIDEODRIVER), as tests do.
bool SdlWindowRunner::showsWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    std::string asked = SDL_GetHint(SDL_HINT_VIDEODRIVER) ? SDL_GetHint(SDL_HINT_VIDEODRIVER) : "";
    for (char& c : asked) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return asked.find(name) != std::string::npos;
}

SdlWindowRunner::SdlWindowRunner() = default;

SdlWindowRunner::~SdlWindowRunner() { close(); }

bool SdlWindowRunner::open(const WindowConfig& config, std::string& error) {
    // What the display libraries print while SDL looks for a display is
    // theirs: said as it was once a window is open, and dropped when none
    // can be, where the game says why in its own words.
    CaughtStderr caught;
    const bool opened = openWindow(config, error);
    const std::string said = caught.release();
    if (opened && !said.empty()) std::fputs(said.c_str(), stderr);
    return opened;
}

bool SdlWindowRunner::openWindow(const WindowConfig& config, std::string& error) {
    config_ = config;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            const std::string refused = xDisplayRefusal();
            error = refused.empty() ? SDL_GetError() : refused;
            return false;
        }
        videoInit_ = true;
    }
    if (!showsWindows()) {
        // A display that is there but turned the game away is said as that.
        error = xDisplayRefusal();
        if (error.empty())
            error = "no display to show a window on (DISPLAY and WAYLAND_DISPLAY are unset or cannot be reached)";
        return false;
    }
    notice_.clear();
    if (config_.scale != 0 && !config_.fullscreen) {
        int fits = config_.scale > 0 ? config_.scale : 1;
        SDL_Rect area{0, 0, 0, 0};
        if (SDL_GetDisplayUsableBounds(0, &area) == 0) fits = largestScaleThatFits(kDesignSize, area.w, area.h);
        int use = fits;
        if (config_.scale > 0 && config_.scale <= fits) use = config_.scale;
        if (config_.scale > fits) {
            notice_ = "a window at scale " + std::to_string(config_.scale) + " (" +
                      std::to_string(int(kDesignSize.width) * config_.scale) + " x " +
                      std::to_string(int(kDesignSize.height) * config_.scale) + ") does not fit the screen (" +
                      std::to_string(area.w) + " x " + std::to_string(area.h) + " usable): scale " +
                      std::to_string(use) + " is used";
        }
        config_.width = int(kDesignSize.width) * use;
        config_.height = int(kDesignSize.height) * use;
    }
    GLView* view = Director::shared().getOpenGLView();
    const std::string title = view && !view->getName().empty() ? view->getName() : kDefaultTitle;
    Uint32 flags = SDL_WINDOW_SHOWN | SDL_WINDOW_ALLOW_HIGHDPI | (config.resizable ? SDL_WINDOW_RESIZABLE : 0) |
                   (config.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.width,
                               config_.height, flags);
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    followWindowSystemSize();
    labelScaleBefore_ = Label::getRenderScale();
    if (!config.forceSoftware) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info;
    if (sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        SDL_DestroyRenderer(sdl_);  // a software renderer offered as accelerated: drawn as below
        sdl_ = nullptr;
    }
    if (!sdl_) {
        std::string why;
        if (!fitSoftwareOutput(&why)) {
            error = why;
            return false;
        }
    } else {
        renderer_ = std::make_unique<SdlRenderer>(sdl_);
        renderer_->setLetIdlePicturesGo(true);
    }
    updateLetterbox();
    // The texts the screens so far preloaded (the options screen's) are
    // drawn at the window's scale now, not on the frame their screen opens.
    Label::preparePreloadedPictures();
    return true;
}

bool SdlWindowRunner::fitSoftwareOutput(std::string* error) {
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) {
        if (error) *error = SDL_GetError();
        return false;
    }
    if (softwareOutput_ && softwareOutput_->surface()->w == screen->w && softwareOutput_->surface()->h == screen->h)
        return true;
    auto output = OffscreenRenderer::create(screen->w, screen->h, config_.integerScale);
    if (!output) {
        if (error) *error = SDL_GetError();
        return false;  // a window that had a picture keeps it
    }
    // Copied onto the window as it is: the window has no use for its alpha.
    SDL_SetSurfaceBlendMode(output->surface(), SDL_BLENDMODE_NONE);
    // A window may stay open for hours: what it has not drawn lately goes.
    output->renderer().setLetIdlePicturesGo(true);
    softwareOutput_ = std::move(output);
    return true;
}

SdlRenderer& SdlWindowRunner::drawer() { return softwareOutput_ ? softwareOutput_->renderer() : *renderer_; }

void SdlWindowRunner::present() {
    if (!softwareOutput_) {
        SDL_RenderPresent(sdl_);
        return;
    }
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    SDL_BlitSurface(softwareOutput_->surface(), nullptr, screen, nullptr);
    SDL_UpdateWindowSurface(window_);
}

void SdlWindowRunner::updateLetterbox() {
    int w = config_.width, h = config_.height;
    if (softwareOutput_) {
        // A new size gives the window a new surface; the picture follows it.
        // If it cannot, the old one goes on being shown, cut or bordered.
        fitSoftwareOutput(nullptr);
        w = softwareOutput_->surface()->w, h = softwareOutput_->surface()->h;
    } else {
        SDL_GetRendererOutputSize(sdl_, &w, &h);
    }
    Letterbox lb = Letterbox::fit(w, h, kDesignSize, config_.integerScale);
    drawer().setLetterbox(lb);
    // Text is drawn at the window's scale, so it stays sharp in a large window.
    Label::setRenderScale(lb.scale);
    // Mouse positions come in window points, which differ from output pixels on high-density screens.
    int ww = w, wh = h;
    SDL_GetWindowSize(window_, &ww, &wh);
    mouse_.setLetterbox(lb.inWindowPoints(ww, wh));
}

void SdlWindowRunner::followWindowSystemSize() {
    // Asked to fill the screen, SDL takes the window to have the screen's
    // size at once. With no window manager to grant that (a bare X server)
    // the window keeps its own size, and a picture drawn for the screen
    // would be cut and taps would land beside what they aim at. SDL is then
    // told the size the window really has, as after a resize.
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return;
    int sw = 0, sh = 0;
    SDL_GetWindowSize(window_, &sw, &sh);
    int rw = sw, rh = sh;
    if (!windowSystemSize(window_, rw, rh) || (rw == sw && rh == sh) || rw <= 0 || rh <= 0) return;
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, rw, rh);
    notice_ = "the screen was not given to the window (no window manager?): it is drawn at its own size, " +
              std::to_string(rw) + " x " + std::to_string(rh);
}

bool SdlWindowRunner::handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return false;
        // The mouse events SDL makes up from a touch screen are left out:
        // the finger events below carry the same touch.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                mouse_.buttonDown(float(e.button.x), float(e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) mouse_.motion(float(e.motion.x), float(e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                mouse_.buttonUp(float(e.button.x), float(e.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions come as fractions of the window.
            int ww = config_.width, wh = config_.height;
            SDL_GetWindowSize(window_, &ww, &wh);
            const float px = e.tfinger.x * static_cast<float>(ww), py = e.tfinger.y * static_cast<float>(wh);
            const auto finger = static_cast<int64_t>(e.tfinger.fingerId);
            if (e.type == SDL_FINGERDOWN) mouse_.fingerDown(finger, px, py);
            if (e.type == SDL_FINGERMOTION) mouse_.fingerMotion(finger, px, py);
            if (e.type == SDL_FINGERUP) mouse_.fingerUp(finger, px, py);
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                followWindowSystemSize();
                updateLetterbox();
            }
            if (Application* app = Application::getInstance()) {
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) app->applicationDidEnterBackground();
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) app->applicationWillEnterForeground();
            }
            break;
        default: break;
    }
    return true;
}

uint64_t SdlWindowRunner::run() {
    if (!renderer_ && !softwareOutput_) return 0;
    FrameClock clock(1.0 / 60);
    const double freq = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / freq; };
    uint64_t frames = 0;
    for (;;) {
        if (config_.maxFrames && frames >= *config_.maxFrames) return frames;
        if (config_.stopRequested && config_.stopRequested()) return frames;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (!handleEvent(e)) return frames;
        }
        const double t = now();
        if (!clock.beginFrame(t)) {
            const double wait = clock.secondsUntilDue(t);
            // Sleep most of the wait, then poll the rest away for a steady cadence.
            if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.001) * 1000));
            continue;
        }
        if (config_.beforeStep) config_.beforeStep(Director::shared().getFrameCount() + 1);
        SdlRenderer& out = drawer();
        out.beginFrame();
        Director::shared().stepFrame(&out);
        if (config_.afterStep) config_.afterStep(Director::shared().getFrameCount());
        out.endFrame();
        present();
        ++frames;
        if (Director::shared().isEndRequested()) return frames;
    }
}

void SdlWindowRunner::close() {
    softwareOutput_.reset();
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    sdl_ = nullptr;
    if (window_) {
        SDL_DestroyWindow(window_);
        Label::setRenderScale(labelScaleBefore_);
    }
    window_ = nullptr;
    if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    videoInit_ = false;
}

}  // namespace eng
