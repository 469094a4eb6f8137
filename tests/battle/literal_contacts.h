// The bullets' contacts the plain way, to hold the game's fast search against: every live shot
// against every bullet, every bullet of every pool in slot order, each spark and item spawn
// searching its pool from slot 0.
#pragma once

// Leaves exactly the state ResolveBulletContacts() leaves, slowly.
void ResolveBulletContactsLiterally();
