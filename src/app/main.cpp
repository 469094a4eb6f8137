// telum: a data-driven boss-battle shooting game.
#include "app/launch.h"

int main(int argc, char** argv) { return TelumMain(argc, argv); }
