// The sound clips the data names, each synthesised from its recipe, and the music.
#pragma once

namespace gh {
struct GameData;
class Assets;
}  // namespace gh

namespace gh::content {

// A clip for every clip id of the sound record (strike containers by their attack kind, impact
// containers by their impact kind, the event clips by their field) and the looping music under
// the scene's music id. Rendered on several threads; an id named twice is made once.
void BuildClips(const GameData& data, Assets& assets);

}  // namespace gh::content
