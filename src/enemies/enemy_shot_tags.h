#pragma once
// Under which z-order and tag each enemy shot, warning marker and item joins
// the play scene. The collision pass and the clear-all helpers find them by
// these tags.

struct ShotPlacement {
    int z;
    int tag;
};

// A laser or beam and the warning marker that may announce it.
struct BeamPlacement {
    ShotPlacement shot;
    ShotPlacement marker;
};

ShotPlacement bulletPlacement(int bulletKind);
BeamPlacement laserPlacement(int laserKind);
BeamPlacement beamPlacement(int beamKind);
// Items 0..3 go under tag 24 + kind; any other kind is not added (tag -1).
ShotPlacement itemPlacement(int itemKind);
// The warning colour 0..8 of a marker: each family of nine colours maps onto
// the nine marker colours; kinds outside the families get colour 0.
int laserWarningColour(int laserKind);
int beamWarningColour(int beamKind);
