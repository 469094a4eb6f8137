// The game's own sine, cosine and arctangent. The C maths libraries answer differently by machine
// (glibc even by processor: its FMA and plain paths differ in the last bit), and a replay only
// verifies where every step of the motion gives the same bits. These use nothing but IEEE
// additions, subtractions, multiplications and divisions in a fixed order, so they give the same
// bits on any IEEE-754 machine, within one unit in the last place of the true value.
#pragma once

// Radians; within one ulp for |x| up to 1.6e6, and still the same on every machine beyond.
double Sine(double x);
double Cosine(double x);
// The angle in radians, -pi/2 .. pi/2, whose tangent is x.
double ArcTangent(double x);
