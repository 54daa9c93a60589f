#include "engine/backend/offscreen.h"

#include <png.h>
#include <zlib.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/director/director.h"
#include "engine/resources/file_writer.h"
#include "engine/resources/texture_cache.h"
#include "engine/ui/label.h"

namespace eng {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::create(int width, int height, bool integerScale) {
    if (width <= 0 || height <= 0) return nullptr;
    std::unique_ptr<OffscreenRenderer> o(new OffscreenRenderer);
    o->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!o->surface_) return nullptr;
    o->sdl_ = SDL_CreateSoftwareRenderer(o->surface_);
    if (!o->sdl_) return nullptr;
    o->renderer_ = std::make_unique<SdlRenderer>(o->sdl_, o->surface_);
    o->renderer_->setLetterbox(Letterbox::fit(width, height, kDesignSize, integerScale));
    return o;
}

OffscreenRenderer::~OffscreenRenderer() {
    renderer_.reset();  // its textures belong to sdl_
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenRenderer::render(Node* root) {
    renderer_->beginFrame();
    renderer_->renderNode(root);
    renderer_->endFrame();
}

void OffscreenRenderer::renderRunningScene() { render(Director::shared().getRunningScene()); }

Color4B OffscreenRenderer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {0, 0, 0, 0};
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + size_t(y) * size_t(surface_->pitch);
    uint32_t v = reinterpret_cast<const uint32_t*>(row)[x];
    Color4B c;
    SDL_GetRGBA(v, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

Color4B OffscreenRenderer::designPixel(Vec2 p) const {
    Vec2 px = letterbox().toPixels(p);
    return pixel(static_cast<int>(std::floor(px.x)), static_cast<int>(std::floor(px.y)));
}

namespace {

// A w x h picture in an SDL pixel format, its rows pitch bytes apart.
struct Picture {
    Uint32 format;
    const void* pixels;
    int pitch, w, h;
};

// The renderer draws into ARGB8888, which a little-endian machine holds as
// B, G, R, A: RGBA is one swap of the outer bytes of each pixel, done four
// pixels at a time.
void argbToRgba(const uint8_t* src, uint8_t* dst, int count) {
    using Four = uint32_t __attribute__((vector_size(16)));
    auto swap = [](auto v) { return (v & 0xFF00FF00u) | ((v >> 16) & 0xFFu) | ((v & 0xFFu) << 16); };
    int x = 0;
    for (; x + 4 <= count; x += 4) {
        Four v;
        std::memcpy(&v, src + size_t(x) * 4, sizeof v);
        v = swap(v);
        std::memcpy(dst + size_t(x) * 4, &v, sizeof v);
    }
    for (; x < count; ++x) {
        uint32_t v;
        std::memcpy(&v, src + size_t(x) * 4, 4);
        v = swap(v);
        std::memcpy(dst + size_t(x) * 4, &v, 4);
    }
}

// The picture as 8-bit RGBA rows, w * 4 bytes each, into out; any layout but
// the renderer's own goes through SDL.
bool toRgba(const Picture& p, uint8_t* out, std::string* error) {
    if (p.format == SDL_PIXELFORMAT_ARGB8888 && SDL_BYTEORDER == SDL_LIL_ENDIAN) {
        for (int y = 0; y < p.h; ++y) {
            argbToRgba(static_cast<const uint8_t*>(p.pixels) + size_t(y) * size_t(p.pitch),
                       out + size_t(y) * size_t(p.w) * 4, p.w);
        }
        return true;
    }
    if (SDL_ConvertPixels(p.w, p.h, p.format, p.pixels, p.pitch, SDL_PIXELFORMAT_RGBA32, out, p.w * 4) != 0) {
        if (error) *error = std::string("cannot read the picture back: ") + SDL_GetError();
        return false;
    }
    return true;
}

// libpng reports a failure by a long jump back here. The PNG is made in
// memory first, so that writing the file can check every step.
void appendToString(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void flushNothing(png_structp) {}
bool writePngRows(png_structp png, png_infop info, std::string& out, int w, int h, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, appendToString, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, Z_NO_COMPRESSION);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Screenshots are taken many times a run, every frame if asked, so the file
// is stored rather than packed (no deflate and no row filters): packing took
// longer than drawing the frame. Any PNG reader sees the same pixels. `png`
// is replaced by the file's bytes (its room is kept from one shot to the
// next); false when libpng fails.
bool encodeStoredPng(const uint8_t* rgba, int w, int h, std::string& png) {
    std::vector<png_bytep> rows(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y) rows[static_cast<size_t>(y)] = const_cast<png_bytep>(rgba) + size_t(y) * size_t(w) * 4;
    png.clear();
    const size_t pixelBytes = size_t(w) * size_t(h) * 4;
    png.reserve(pixelBytes + rows.size() + (pixelBytes >> 10) + 1024);  // the pixels and a little framing
    png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    const bool encoded = info && writePngRows(writer, info, png, w, h, rows.data());
    png_destroy_write_struct(&writer, &info);
    return encoded;
}

constexpr const char* kCannotEncode = "cannot encode the picture";

// An output of the design size times scale; null, with the reason in error,
// if SDL cannot make one.
std::unique_ptr<OffscreenRenderer> designSizeRenderer(int scale, std::string* error) {
    auto out = OffscreenRenderer::create(static_cast<int>(kDesignSize.width) * scale,
                                         static_cast<int>(kDesignSize.height) * scale);
    if (!out && error) *error = std::string("no offscreen renderer: ") + SDL_GetError();
    return out;
}

}  // namespace

// The output as an 8-bit RGBA PNG, made and written before it returns.
bool OffscreenRenderer::savePng(const std::string& path, std::string* error) const {
    const int w = surface_->w, h = surface_->h;
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    if (!toRgba({surface_->format->format, surface_->pixels, surface_->pitch, w, h}, rgba.data(), error)) return false;
    std::string png, why = kCannotEncode;
    const bool written = encodeStoredPng(rgba.data(), w, h, png) && writeWholeFile(path, png, why);
    if (!written && error) *error = why;
    return written;
}

// The series' writer: a few buffers that go round from the frame (it copies
// the drawn pixels into one as they are) to the queue to the writer thread
// (it turns them into a PNG and writes the file) and back. Between files the
// thread decodes the pictures loaded while the series runs, for the next
// shot to take rather than decode itself.
struct ScreenshotSeries::Writer {
    struct Shot {
        std::vector<uint8_t> pixels;  // in the renderer's format, rows packed
        std::string path;
    };
    struct Decode {
        const Texture2D* texture;
        std::weak_ptr<const void> alive;  // the texture's, looked at on the frame's thread only
        std::vector<uint8_t> bytes;       // a copy of its file bytes
        std::optional<DecodedImage> image;
    };

    Writer(const SDL_Surface* s, int buffers)
        : format(s->format->format), w(s->w), h(s->h), rowBytes(size_t(s->w) * s->format->BytesPerPixel) {
        // Each buffer takes its room now, so that no shot pays for it.
        for (int i = 0; i < buffers; ++i) {
            idle.push_back(std::make_unique<Shot>());
            idle.back()->pixels.resize(rowBytes * size_t(h));
        }
        // SDL keeps an error text per thread (a picture that fails to decode
        // sets one); a thread SDL did not start must let it go itself.
        thread = std::thread([this] {
            run();
            SDL_TLSCleanup();
        });
    }
    ~Writer() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    // Copies the surface's pixels into a free buffer, once the writer has one
    // to spare, and queues them to be written at path.
    void queue(const SDL_Surface* s, const std::string& path) {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return !idle.empty(); });
        std::unique_ptr<Shot> shot = std::move(idle.back());
        idle.pop_back();
        lock.unlock();
        shot->pixels.resize(rowBytes * size_t(h));
        const auto* src = static_cast<const uint8_t*>(s->pixels);
        if (size_t(s->pitch) == rowBytes) {
            std::memcpy(shot->pixels.data(), src, rowBytes * size_t(h));
        } else {
            for (int y = 0; y < h; ++y)
                std::memcpy(shot->pixels.data() + rowBytes * size_t(y), src + size_t(s->pitch) * size_t(y), rowBytes);
        }
        shot->path = path;
        lock.lock();
        waiting.push_back(std::move(shot));
        lock.unlock();
        changed.notify_all();
    }
    std::string failure() {
        std::lock_guard<std::mutex> lock(mutex);
        return firstError;
    }
    void queueDecode(const Texture2D* t) {
        auto job = std::make_unique<Decode>(Decode{t, t->lifetime(), t->encodedBytes(), std::nullopt});
        {
            std::lock_guard<std::mutex> lock(mutex);
            toDecode.push_back(std::move(job));
        }
        changed.notify_all();
    }
    // The pictures decoded so far go to their textures, those still alive
    // and not decoded since.
    void handOverDecoded() {
        std::vector<std::unique_ptr<Decode>> done;
        {
            std::lock_guard<std::mutex> lock(mutex);
            done.swap(decoded);
        }
        for (auto& job : done) {
            if (job->image && !job->alive.expired()) job->texture->adoptImage(std::move(*job->image));
        }
    }
    // Waits until the queue is written out and the pictures queued decoded.
    std::string drain() {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [this] { return waiting.empty() && !writing && toDecode.empty() && !decoding; });
        return firstError;
    }

    void run() {
        using Clock = std::chrono::steady_clock;
        std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
        std::string png, why;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return stopping || !waiting.empty() || !toDecode.empty(); });
            if (waiting.empty() && !stopping) {
                // No file to write: a picture to decode.
                std::unique_ptr<Decode> job = std::move(toDecode.front());
                toDecode.pop_front();
                decoding = true;
                lock.unlock();
                job->image = decodeImage(job->bytes);
                job->bytes = {};
                lock.lock();
                decoded.push_back(std::move(job));
                decoding = false;
                changed.notify_all();
                continue;
            }
            if (waiting.empty()) return;  // stopping, with nothing left to write
            std::unique_ptr<Shot> shot = std::move(waiting.front());
            waiting.pop_front();
            writing = true;
            lock.unlock();
            const auto t0 = Clock::now();
            why = kCannotEncode;
            bool written = toRgba({format, shot->pixels.data(), static_cast<int>(rowBytes), w, h}, rgba.data(), &why) &&
                           encodeStoredPng(rgba.data(), w, h, png);
            const auto t1 = Clock::now();
            written = written && writeWholeFile(shot->path, png, why);
            const auto t2 = Clock::now();
            lock.lock();
            ++times.files;
            times.encodeMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
            times.writeMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
            if (!written && firstError.empty()) firstError = why;
            idle.push_back(std::move(shot));
            writing = false;
            changed.notify_all();
        }
    }

    const Uint32 format;
    const int w, h;
    const size_t rowBytes;
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::unique_ptr<Shot>> idle;
    std::deque<std::unique_ptr<Shot>> waiting;  // in the order taken
    std::deque<std::unique_ptr<Decode>> toDecode;
    std::vector<std::unique_ptr<Decode>> decoded;
    bool writing = false, decoding = false;
    bool stopping = false;
    std::string firstError;
    WriterTimes times;
    std::thread thread;
};

ScreenshotSeries::ScreenshotSeries(int scale, int buffers)
    : scale_(scale < 1 ? 1 : scale), buffers_(buffers < 1 ? 1 : buffers) {}

ScreenshotSeries::~ScreenshotSeries() {
    if (writer_) {
        TextureCache::shared().setAddedListener(nullptr);
        Label::dropPreparedPictures();
    }
    writer_.reset();  // writes out what is queued, then ends the thread
}

bool ScreenshotSeries::prepare(std::string* error) {
    if (out_) return true;
    out_ = designSizeRenderer(scale_, error);
    if (!out_) return false;
    writer_ = std::make_unique<Writer>(out_->surface(), buffers_);
    TextureCache::shared().forEachTexture([this](Texture2D* t) { out_->renderer().prepareTexture(t); });
    // Pictures loaded from now on are decoded on the writer's thread.
    TextureCache::shared().setAddedListener([this](Texture2D* t) {
        if (!t->hasDecodedImage() && !t->encodedBytes().empty()) writer_->queueDecode(t);
    });
    // The texts the scene expects to show later (its spell cards' names).
    Label::preparePreloadedPictures();
    out_->renderRunningScene();
    return true;
}

bool ScreenshotSeries::save(const std::string& path, std::string* error) {
    if (!out_ && !prepare(error)) return false;
    writer_->handOverDecoded();
    out_->renderRunningScene();
    writer_->queue(out_->surface(), path);
    const std::string why = writer_->failure();
    if (!why.empty() && error) *error = why;
    return why.empty();
}

bool ScreenshotSeries::finish(std::string* error) {
    if (!writer_) return true;
    const std::string why = writer_->drain();
    if (!why.empty() && error) *error = why;
    return why.empty();
}

ScreenshotSeries::WriterTimes ScreenshotSeries::writerTimes() const {
    if (!writer_) return {};
    std::lock_guard<std::mutex> lock(writer_->mutex);
    return writer_->times;
}

// A single shot is made and written before it returns.
bool saveScreenshot(const std::string& path, int scale, std::string* error) {
    auto out = designSizeRenderer(scale < 1 ? 1 : scale, error);
    if (!out) return false;
    out->renderRunningScene();
    return out->savePng(path, error);
}

}  // namespace eng
