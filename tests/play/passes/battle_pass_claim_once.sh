# The battle pass's first free row gives its two coins once, whatever comes after the claim. The row's objects wait for
# the camp while the pass stays open (shown under /home_rewards, on no cell) and come down as it closes or as the camp
# loads: the player who plays on finds them on the board once the pass is closed, and so does the next start after a
# quit with the pass open, after the game killed ten seconds after the claim, and after a quit once they came down.
. "$(dirname "$0")/battle_pass.bash"
PYTHONPATH="$(cd "$(dirname "$0")/../../../tools/soak" && pwd)" PYTHONDONTWRITEBYTECODE=1 CAMP="$win_first_level" \
    exec python3 - "$drive" "$work" <<'PYTHON'
import json, os, shutil, subprocess, sys
from popups import popup_move

drive, work = sys.argv[1:]
camp, game_folder = f"{work}/camp", f"{work}/game"
COIN = "Magic_Coin_3_Root"
subprocess.run([drive, "--data-dir", camp],
               input=os.environ["CAMP"] + "\nfill PlainGrass 9\nmerge-all PlainGrass 3\nwait 3\nfill PlainGrass 9\nmerge-all PlainGrass 3\nwait 3\nsave\n", text=True,
               check=True, stdout=subprocess.DEVNULL)


def expect(held, told):
    if not held:
        sys.exit(told)


class Game:
    def __init__(self):
        self.process = subprocess.Popen([drive, "--data-dir", game_folder], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.seen = self.state("wait 2")
        for _ in range(30):
            move = popup_move(self.seen)
            if move is None:
                break
            self.state(move)

    def state(self, lines):
        self.process.stdin.write(lines + "\nstate\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            self.process.wait()
            sys.exit(f"the game stopped at {lines!r}: {self.process.stderr.read()[-1500:]}")
        self.seen = json.loads(line)
        return self.seen

    def coins(self):
        """The row's coins on the board and waiting to come down onto it."""
        return self.seen["counts"].get(COIN, 0), self.seen["home_rewards"].get(COIN, 0)

    def kill(self):
        self.process.kill()
        self.process.wait()

    def end(self):
        self.process.stdin.close()
        errors = self.process.stderr.read()
        expect(self.process.wait() == 0, f"the game ended with errors:\n{errors[-1500:]}")


def claimed(then):
    """The row claimed in a copy of the camp, with the pass left open; then `then` with the game."""
    shutil.rmtree(game_folder, ignore_errors=True)
    shutil.copytree(camp, game_folder)
    game = Game()
    game.state("press BattlePass\nwait 2")
    before = game.coins()[0]
    game.state("press Level1/Card/Free/Claim\nwait 1")
    expect(game.coins() == (before, 2), f"the claim left {game.coins()} coins on the board and waiting, not 0 and 2")
    then(game)
    return before


def quit_open(game):
    game.end()


def killed(game):
    game.state("wait 10")
    expect(game.coins()[1] == 2, f"ten seconds on, {game.coins()[1]} coins wait for the camp")
    game.kill()


def played_on(game):
    game.state("back\nwait 2")
    expect(game.coins()[1] == 0, "the coins still wait once the pass is closed")
    game.end()


for name, then in (("a quit with the pass open", quit_open), ("a kill", killed), ("a quit after play", played_on)):
    before = claimed(then)
    for _ in range(2):
        game = Game()
        game.state("wait 2")
        expect(game.coins() == (before + 2, 0),
               f"after {name}, a start finds {game.coins()} coins on the board and waiting, not {before} + 2 and 0")
        game.end()
PYTHON
