#include "app/launcher.h"

int main(int argc, char** argv) { return velmora::runLauncher(argc, argv); }
