# Sourced by play scripts in developer mode: console LINE gives the lines that open the developer console, run LINE
# there and close it again.
console() {
    printf 'key backquote\nwait 1.2\ntype "%s"\nkey return\nkey backquote\nwait 1.2\n' "$1"
}
