// The game's name and version, shown by the launcher's --help.
namespace velmora {
const char* const kGameName = "Velmora";
const char* const kGameVersion = "0.1";
}  // namespace velmora
