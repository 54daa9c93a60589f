#pragma once
// The totals of the game in progress or just ended, handed from the play
// scene to the pause, continue, game-over and ending screens. One instance
// for the whole process, never freed.

class GameData {
public:
    static GameData* getInstance();

    int getScore() const { return score; }
    int getGrazeCount() const { return grazeCount; }
    int getHitCount() const { return hitCount; }
    int getBombCount() const { return bombCount; }
    int getSpellTotalCount() const { return spellTotalCount; }
    int getSpellGetCount() const { return spellGetCount; }
    int getExtraTime() const { return extraTime; }
    int getRetryCount() const { return retryCount; }
    int getGameTimeCount() const { return gameTimeCount; }
    int getBossRushInfScoreCount() const { return bossRushInfScoreCount; }
    int getBossRushTableNum() const { return bossRushTableNum; }
    int getRemainLifeCount() const { return remainLifeCount; }
    int getRemainBombCount() const { return remainBombCount; }

    void setScore(int v) { score = v; }
    void setGrazeCount(int v) { grazeCount = v; }
    void setHitCount(int v) { hitCount = v; }
    void setBombCount(int v) { bombCount = v; }
    void setExtraTime(int v) { extraTime = v; }
    void setGameTimeCount(int v) { gameTimeCount = v; }
    void setBossRushInfScoreCount(int v) { bossRushInfScoreCount = v; }
    void setBossRushTableNum(int v) { bossRushTableNum = v; }
    void setRemainLifeCount(int v) { remainLifeCount = v; }
    void setRemainBombCount(int v) { remainBombCount = v; }

    // One more spell card met / captured.
    void setSpellTotalCount() { spellTotalCount += 1; }
    void setSpellGetCount() { spellGetCount += 1; }
    void initSpellTotalCount(int n) { spellTotalCount = n; }
    void initSpellGetCount(int n) { spellGetCount = n; }
    // Given the continues left; keeps the continues used.
    void setRetryCount(int continuesLeft) { retryCount = 3 - continuesLeft; }

private:
    GameData() = default;

    int score = 0;
    int grazeCount = 0;
    int hitCount = 0;
    int bombCount = 0;
    int spellTotalCount = 0;
    int spellGetCount = 0;
    int extraTime = 0;
    int retryCount = 0;
    int gameTimeCount = 0;
    int bossRushInfScoreCount = 0;
    int bossRushTableNum = 0;
    int remainLifeCount = 0;
    int remainBombCount = 0;
};
