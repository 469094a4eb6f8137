// Items dropped on the field; for now only the hook the bomb calls, filled in with the items.
#pragma once

// Drops an item at (x, y): every live bullet on the first frame of a Bomber-press bomb.
void DropItem(double x, double y);
