#!/bin/sh
# The game's code never calls the C maths library's transcendental functions: their results differ
# between machines (and between glibc's paths for processors with and without FMA), and a replay
# verifies only where every step gives the same bits. The platform layer is a library of its own
# and may use them for drawing.
# Usage: own_maths_check.sh LIBTELUM_GAME.a
set -eu
lib="$1"
forbidden='sin cos tan sincos atan atan2 asin acos sinh cosh tanh asinh acosh atanh pow exp exp2 expm1 log log2 log10 log1p cbrt hypot'
pattern=""
for name in $forbidden; do
  for form in "$name" "${name}f" "${name}l"; do
    pattern="$pattern|$form"
  done
done
pattern="^(${pattern#|})$"
# the undefined symbols of each object, as "object: symbol"
found="$(nm -A -u "$lib" | awk '{ print $1, $NF }' | sed 's/@.*//' |
  awk -v re="$pattern" '$2 ~ re { print $1 " " $2 }')"
if [ -n "$found" ]; then
  echo "these objects call the C maths library (use Sine, Cosine, ArcTangent of core/game_math.h):"
  echo "$found"
  exit 1
fi
echo "own maths OK: no object of $(basename "$lib") calls a transcendental function of the C library"
