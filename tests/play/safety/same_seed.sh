# The same seed and script give the same final state, and another seed does not.
set -euo pipefail
play() { printf 'skip-tutorial\nunfog\nmonkey 120\nstate\n' | "$drive" --seed "$1"; }
drive=$1
first=$(play 7)
[[ $first == "$(play 7)" ]]
[[ $first != "$(play 8)" ]]
