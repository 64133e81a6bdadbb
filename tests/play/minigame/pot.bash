# Sourced by the garden's play scripts: pot_outputs N prints the lines that select the pot in the board's corner and
# tap it N times, each output given the time to land.
pot_outputs() {
    echo "mg-tap 4 5"
    for ((output = 0; output < $1; ++output)); do
        printf 'mg-tap 4 5\nwait 0.7\n'
    done
}
