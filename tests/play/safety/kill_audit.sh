# Every action of the kill audit, each killed 1 s and 10 s after it: whatever the action changed is kept at 10 s, and at
# 1 s kept or rolled back whole (see tools/soak/kill_audit.sh).
exec "$(dirname "$0")/../../../tools/soak/kill_audit.sh" "$1"
