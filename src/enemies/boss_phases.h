#pragma once
// Which phases of a boss fight are spell cards, and where each fight ends.

// True when the phase id is a spell card of the boss kind.
bool isBossSpellPhase(int kind, int phase);
// True when the phase is a survival card: the ship cannot shoot and the card
// is won by lasting out its time.
bool isBossSurvivalPhase(int kind, int phase);
// The phase id after the fight's last phase (entering it ends the fight); 0
// for kinds that are not bosses with phases.
int bossEndPhase(int kind);
// The life of a boss phase from 12 on (40000 unless the fight says otherwise).
int bossPhaseVitality(int kind, int phase);
