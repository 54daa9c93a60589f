#include "screens/music_room.h"

#include "screens/screen_common.h"

eng::RefPtr<eng::Scene> MusicRoom::scene() { return makeScreenScene<MusicRoom>(); }

bool MusicRoom::init() { return initStandIn("bar_music_room.png", "bar_music_room_rs.png", true); }
