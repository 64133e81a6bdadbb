# The same seed and script give the same final state, and another seed does not. The player's profile (a new
# install's id and camp number) belongs to the install, not to the seed, and is left out of the comparison.
set -euo pipefail
play() { printf 'skip-tutorial\nunfog\nmonkey 120\nstate\n' | "$drive" --seed "$1" | sed -E 's/"profile":\{[^}]*\},?//'; }
drive=$1
first=$(play 7)
[[ $first == "$(play 7)" ]]
[[ $first != "$(play 8)" ]]
