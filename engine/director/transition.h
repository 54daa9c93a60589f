#pragma once
// Scene transitions. While one runs, both the outgoing and the incoming scene
// keep running (their actions and updates step) and no touch reaches either.
#include "engine/scene/scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    int durationFrames() const { return frames_; }
    int elapsedFrames() const { return elapsed_; }
    // 0 at the start, 1 at the end.
    float progress() const { return frames_ > 0 ? static_cast<float>(elapsed_) / static_cast<float>(frames_) : 1.0f; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               Color3B parentColor) override;

protected:
    TransitionScene(float seconds, Scene* in);
    RefPtr<Scene> in_, out_;
    int frames_;
    int elapsed_ = 0;
    bool finished_ = false;
};

// The corner a tiled fade's front starts from.
enum class FadeCorner { TopRight, BottomLeft };

// The screens' tiled fade: the old scene disappears tile by tile (8 x 12 tiles
// of 40 x 40) in a front that sweeps from one corner to the opposite one
// (from the top-right corner unless told), showing the new scene behind it.
class TransitionTiledFade : public TransitionScene {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 12;
    static RefPtr<TransitionTiledFade> create(float seconds, Scene* in, FadeCorner from = FadeCorner::TopRight);
    // How far tile (column, row) has faded, 0..1, at progress p (column 0 is
    // the left edge, row 0 the bottom).
    static float tileFade(int column, int row, float p, FadeCorner from = FadeCorner::TopRight);
    FadeCorner getCorner() const { return from_; }

    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               Color3B parentColor) override;

    // Drawing backends that can mask by tiles implement this.
    class TileRenderer {
    public:
        virtual ~TileRenderer() = default;
        virtual void drawTiledFade(Scene* out, Scene* in, float progress, FadeCorner from) = 0;
    };

private:
    TransitionTiledFade(float seconds, Scene* in, FadeCorner from) : TransitionScene(seconds, in), from_(from) {}
    FadeCorner from_;
};

// A plain fade through black: the old scene darkens to black over the first
// half, and the new one comes up out of black over the second.
class TransitionFade : public TransitionScene {
public:
    static RefPtr<TransitionFade> create(float seconds, Scene* in);
    // How dark the screen is at progress p: 0 clear, 1 black (at half way).
    static float darkness(float p);

    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity,
               Color3B parentColor) override;

private:
    TransitionFade(float seconds, Scene* in) : TransitionScene(seconds, in) {}
};

}  // namespace eng
