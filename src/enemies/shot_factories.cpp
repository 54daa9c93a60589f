#include "enemies/shot_factories.h"

#include "shots/enemy_beam.h"
#include "shots/enemy_bullet.h"
#include "shots/enemy_delay.h"
#include "shots/enemy_laser.h"
#include "shots/game_item.h"

namespace {

// The volleys carry kinds as plain ints; each factory takes its own kind
// enumeration first and everything else as it stands. The table's entry type
// fixes the remaining parameters.
template <class Kind, auto Factory, class... Rest>
EnemyShotFactories::Made build(int kind, Rest... rest) {
    return Factory(static_cast<Kind>(kind), rest...);
}

}  // namespace

EnemyShotFactories EnemyShotFactories::real() {
    // A warning marker's kind is one of the nine marker colours (0..8).
    return {build<kEnemyBullet, EnemyBullet::spriteWithFile>, build<kEnemyLaser, EnemyLaser::spriteWithFile>,
            build<kEnemyBeam, EnemyBeam::spriteWithFile>, build<kEnemyDelay, EnemyDelay::spriteWithFile>,
            build<kGameItem, GameItem::spriteWithFile>};
}

EnemyShotFactories& EnemyShotFactories::current() {
    static EnemyShotFactories table = real();
    return table;
}
