#pragma once
// The application object the platform shell drives: launch, going to the
// background and coming back. The game derives its application class from it.
#include <string>

#include "engine/base/ref.h"
#include "engine/base/types.h"

namespace eng {

struct GLContextAttrs {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, multisampling = 0;
};

enum class ResolutionPolicy { ShowAll };

// The view the game is shown in: a window, or nothing in headless runs.
class GLView : public Ref {
public:
    static RefPtr<GLView> create(const std::string& name) {
        RefPtr<GLView> v = makeRef<GLView>();
        v->name_ = name;
        return v;
    }
    const std::string& getName() const { return name_; }
    void setDesignResolutionSize(float w, float h, ResolutionPolicy policy) {
        design_ = Size(w, h);
        policy_ = policy;
    }
    Size getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

private:
    std::string name_;
    Size design_{320, 480};
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
};

class Application {
public:
    Application();
    virtual ~Application();
    static Application* getInstance();

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    const GLContextAttrs& getGLContextAttrs() const { return attrs_; }
    void setGLContextAttrs(const GLContextAttrs& a) { attrs_ = a; }

private:
    GLContextAttrs attrs_;
};

}  // namespace eng
