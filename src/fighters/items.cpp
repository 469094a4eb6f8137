// Item drops.
#include "fighters/items.h"

// Items are not built yet: a dropped item simply does not appear.
void DropItem(double /*x*/, double /*y*/) {}
