# A store's order is consumed only once the save that holds its goods is on disk. Gems bought in the shop, with the
# save store locked by another hand so that the save cannot be written, then the game killed: the order is still open
# at the store and its token not in the ledger, and the next start delivers it once by its order's id and consumes it.
# With every write of the save store refused, as on a full disk, the order stays open too, and the start after the
# disk is back delivers it once. The same order reported again by the store, before and after its consumption, is
# delivered no more.
set -euo pipefail
. "$(dirname "$0")/../first_level.bash"
# The save set's watch looks as in the tests (docs/saving.md).
export TUMLINS_CHECK_SAVES=${TUMLINS_CHECK_SAVES:-log}
PYTHONPATH="$(cd "$(dirname "$0")/../../../tools/soak" && pwd)" PYTHONDONTWRITEBYTECODE=1 exec python3 - "$1" "$work" <<'PYTHON'
import json, queue, shutil, sqlite3, subprocess, sys, threading
from popups import popup_move

drive, work = sys.argv[1:]
camp, game_folder = f"{work}/camp", f"{work}/game"
subprocess.run([drive, "--data-dir", camp, "--now", "2026-12-22T10:00:00Z"], input="skip-tutorial\nunfog\nwait 3\nsave\n",
               text=True, check=True, stdout=subprocess.DEVNULL)
SHOP = "sdk payment buy\npress UberShopButton\nwait 1\npress Container/Corner/Gems\nwait 1"
PACK = 40


def expect(held, told):
    if not held:
        sys.exit(told)


def sql(file, query, *arguments):
    with sqlite3.connect(f"{game_folder}/{file}", timeout=30) as database:
        return database.execute(query, arguments).fetchall()


def orders():
    return sql("device.db", "SELECT pay_id, order_id, token, payload FROM orders")


def ledger():
    rows = sql("device.db", "SELECT value FROM entries WHERE key = 'billings_purchase_token'")
    return json.loads(rows[0][0]) if rows and rows[0][0].startswith("{") else {}


class Game:
    def __init__(self, minute):
        self.process = subprocess.Popen([drive, "--data-dir", game_folder, "--now", f"2026-12-22T10:{minute:02}:00Z"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        text=True)
        self.answers = queue.Queue()
        threading.Thread(target=lambda: [self.answers.put(line) for line in self.process.stdout], daemon=True).start()
        state = self.state("wait 2")
        for _ in range(30):
            move = popup_move(state)
            if move is None:
                break
            state = self.state(move)

    def state(self, lines):
        self.process.stdin.write(lines + "\nstate\n")
        self.process.stdin.flush()
        return json.loads(self.answers.get(timeout=120))

    def gems(self, lines="wait 1"):
        return self.state(lines)["balances"]["gems"]

    def kill(self):
        self.process.kill()
        self.process.wait()

    def end(self):
        self.process.stdin.close()
        errors = self.process.stderr.read()
        expect(self.process.wait() == 0, f"the game ended with errors:\n{errors[-1500:]}")


def bought_unsaved(hold):
    """Gems bought while `hold` keeps the save from the disk, then the game killed: the gems before, the order."""
    shutil.rmtree(game_folder, ignore_errors=True)
    shutil.copytree(camp, game_folder)
    game = Game(5)
    before = game.gems(SHOP)
    with hold():
        expect(game.gems("press gems_1/Foot/Buy\nwait 3") == before + PACK, "the shop's gems were not delivered")
        game.kill()
        held = orders()
        expect(len(held) == 1, f"the store's order was consumed before the save that holds its gems: {held}")
        expect(held[0][2] not in ledger(), "the order is in the ledger before the save that holds its gems")
    return before, held[0]


def delivered_once(before, order):
    """The next starts: the open order delivered once by its id and consumed, and the same order reported again by the
    store, while it is open and once consumed, delivered no more."""
    game = Game(7)
    gems = game.gems("wait 3")
    expect(gems == before + PACK, f"the start after the kill has {gems} gems, not {before} + {PACK}")
    expect(orders() == [], f"the start delivered the order and left it open: {orders()}")
    expect(order[2] in ledger(), "the order delivered at the start is not in the ledger")
    again = game.gems("sdk callback onPaymentSuccessWithPurchase " + "|".join(order) + "\nwait 3")
    expect(again == gems, f"the order reported again gave {again - gems} more gems")
    game.end()
    sql("device.db", "INSERT INTO orders VALUES (?, ?, ?, ?)", *order)
    game = Game(9)
    gems = game.gems("wait 3")
    expect(gems == before + PACK, f"an order reported again at a start gave {gems - before - PACK} more gems")
    game.end()


class Locked:
    """The save store locked by another connection, which the game's writer waits for."""

    def __enter__(self):
        self.database = sqlite3.connect(f"{game_folder}/md_db.db", isolation_level=None, timeout=30)
        self.database.execute("BEGIN EXCLUSIVE")

    def __exit__(self, *_):
        self.database.execute("ROLLBACK")
        self.database.close()


class Refused:
    """Every write of the save store refused, as on a full disk."""

    def __enter__(self):
        sql("md_db.db", "CREATE TRIGGER refuse BEFORE INSERT ON storage BEGIN SELECT RAISE(ABORT, 'disk full'); END")

    def __exit__(self, *_):
        sql("md_db.db", "DROP TRIGGER refuse")


for hold in (Locked, Refused):
    delivered_once(*bought_unsaved(hold))
PYTHON
