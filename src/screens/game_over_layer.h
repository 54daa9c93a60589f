#pragma once
// The game-over screen that ends a lost game: it switches the hidden special
// mode off, adds the run's totals to the records, shows the score, the best
// score kept for what was played, the difficulty and the character, and
// offers a restart, the screen the game was chosen on, or the title.
#include "engine/scene/scene.h"
#include "engine/ui/menu.h"

class GameOverLayer : public eng::Layer {
public:
    static eng::RefPtr<eng::Scene> scene();
    virtual bool init();

    void saveGameData();
    void gameStartCallback(eng::MenuItem* sender);
    void backToMenu(eng::MenuItem* sender);
    void backToTitle(eng::MenuItem* sender);

    // The key of the high-score row for the stored mode; in a boss rush the
    // best score of the mode for the difficulty and character.
    static std::string highScoreKey();

    int sceneChangeFlg = 0;
    float seVolume = 0;
    float rowPosY[7] = {0.77f, 0.69f, 0.61f, 0.53f, 0.37f, 0.27f, 0.17f};
};
