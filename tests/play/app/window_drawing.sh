# What is drawn in a real window, whose framebuffer is not the one without a display that the other tests draw into.
set -euo pipefail
tests=$(dirname "$1")/tumlins-tests
said=$(SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 1280x800x24' "$tests" --gtest_filter='RealWindow.*' 2>&1) || {
    echo "$said"
    exit 1
}
# A test that found no display skips, and would pass.
if grep -q 'SKIPPED' <<<"$said"; then
    echo "$said"
    exit 1
fi
