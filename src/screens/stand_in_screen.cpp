#include "screens/stand_in_screen.h"

#include "screens/screen_common.h"
#include "screens/title_layer.h"

bool StandInScreen::initStandIn(const std::string& header, const std::string& russianHeader, bool startsMenuBgm)
{
    sceneChangeFlg = 0;
    const int textLang = screenTextLang();
    bgmVolume = readVolume("BGMVolume");
    seVolume = readVolume("SEVolume");
    menuBgmId = readStoreInt("BGMMenuId", 0);
    if (startsMenuBgm) startMenuBgm(menuBgmId, bgmVolume, MenuBgmStop::All);

    addSprite(this, "bg_menu.png", screenPoint(0.5f, 0.5f), -20);
    addControlArea(this, 99);
    addHeaderBar(this, header, russianHeader, textLang);
    auto back = makeArrowItem("img_menu_arrow_01.png", screenPoint(0.9f, 0.93f) + eng::Vec2(0, 4), 0,
                              [this](eng::MenuItem* sender) { backToTitle(sender); });
    addChild(makeMenuAtOrigin({back.get()}), 2);
    return true;
}

void StandInScreen::backToTitle(eng::MenuItem*)
{
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeCancel, seVolume);
        changeScene(TitleLayer::scene());
    }
}
