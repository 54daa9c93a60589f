/*
 * Builds a plain screen with a header and one arrow, whose tap must pass takeLeave before the
 * cancel sound and the change to the title.
 */
#include "screens/stand_in_screen.h"

#include "screens/screen_common.h"
#include "screens/title_layer.h"

bool StandInScreen::initStandIn(const std::string& header, const std::string& russianHeader, bool startsMenuBgm)
{
    sceneChangeFlg = 0;
    const int textLang = screenTextLang();
    readScreenAudio(bgmVolume, seVolume, menuBgmId);
    if (startsMenuBgm) startMenuBgm(menuBgmId, bgmVolume, MenuBgmStop::All);

    addSprite(this, "bg_menu.png", screenPoint(0.5f, 0.5f), -20);
    addControlArea(this, 99);
    addHeaderBar(this, header, russianHeader, textLang);
    // No callback is given for the second arrow, and only toTitle is put into the menu.
    const BackArrows back = makeBackArrows([this](eng::MenuItem* s) { backToTitle(s); }, nullptr);
    addChild(makeMenuAtOrigin({back.toTitle.get()}), 2);
    return true;
}

void StandInScreen::backToTitle(eng::MenuItem*)
{
    if (takeLeave(sceneChangeFlg)) {
        playSe(kSeCancel, seVolume);
        changeScene(TitleLayer::scene());
    }
}
