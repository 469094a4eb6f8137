// Shot and bullet motion.
#include "fighters/shot_motion.h"

void MoveShotsAndBullets() {}
