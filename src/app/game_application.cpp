#include "app/game_application.h"

#include "engine/director/director.h"
#include "engine/platform/ad_plugin.h"
#include "engine/platform/key_value_store.h"
#include "screens/title_layer.h"

void GameApplication::initGLContextAttrs() {
    eng::GLContextAttrs attrs;  // 8 bits a channel and alpha, 24-bit depth, 8-bit stencil
    attrs.red = attrs.green = attrs.blue = attrs.alpha = 8;
    attrs.depth = 24;
    attrs.stencil = 8;
    attrs.multisampling = 0;
    setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    eng::AdPlugin& ads = eng::AdPlugin::current();
    ads.initInterstitialService();
    ads.initAdsService();

    eng::Director& director = eng::Director::shared();
    if (!director.getOpenGLView()) director.setOpenGLView(eng::GLView::create(kViewName));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0f / 60);
    director.getOpenGLView()->setDesignResolutionSize(320, 480, eng::ResolutionPolicy::ShowAll);

    // Per-launch state: the next menu starts its music, the title preloads the
    // sound effects once, and the interstitial may be shown again.
    eng::KeyValueStore& store = eng::KeyValueStore::shared();
    for (const char* key : {"BGMTitle", "PreLoadSeAll", "AdMobHomeFlg"}) {
        store.setIntegerForKey(key, 0);
        store.flush();
    }

    director.runWithScene(TitleLayer::scene());
    return true;
}

void GameApplication::applicationDidEnterBackground() { eng::Director::shared().stopAnimation(); }

void GameApplication::applicationWillEnterForeground() { eng::Director::shared().startAnimation(); }
