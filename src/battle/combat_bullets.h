// The enemy's bullets in the combat step: the burst's attacks on them (shots, beam and laser
// root) and their contact with the fighter.
#pragma once

// How the burst shots find the bullets they touch: every shot against every bullet, searching
// the spark and item pools from slot 0 for each spawn, or through a grid of the shots rebuilt
// each frame, with the pools remembering where their free slots start. Both leave exactly the same
// state; the literal search is kept to check the fast one against it and to measure it.
enum class ShotSearch { kLiteral, kGrid };

// Every bullet of the 15 pools, in pool and slot order: the burst attacks while a burst runs,
// then the contact with the fighter. Nothing happens while the fighter is destroyed.
void ResolveBulletContacts(ShotSearch search);
