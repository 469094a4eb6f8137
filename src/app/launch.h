// The program entry behind main(): command line, game folder, seed and the headless runner.
#pragma once

int TelumMain(int argc, char** argv);
