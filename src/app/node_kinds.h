#pragma once
// The sorts of node the collision pass tells apart among the play layer's
// children: each class sets its own on the nodes it makes (eng::nodeCast).
enum class NodeKind : int {
    None = 0,
    EnemyBullet,
    GameItem,
    EnemyLaser,
    EnemyBeam,
    Enemy,
    MyBullet,
};
