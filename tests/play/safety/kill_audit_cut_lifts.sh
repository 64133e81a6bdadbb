#!/usr/bin/env bash
# The kill audit's account of the yields that Tumlins lifted after the last save and carry at the kill
# (tools/soak/kill_audit.sh, docs/kill-checks.md): a start that lacks them whole is taken as the kill's, and the holiday
# party's harvest goal, which counted each lift, as short by as many lifts and by no other amount. Each case is a kill's
# moment and a start, compared as the audit compares them.
set -eu
PYTHONDONTWRITEBYTECODE=1 python3 - "$(dirname "$0")/../../../tools/soak/kill_audit.sh" <<'PYTHON'
import ast, collections, sys

# The audit's comparison is read from its script without running the audit.
script = open(sys.argv[1]).read()
source = script.split("<<'PYTHON'\n", 1)[1].rsplit("\nPYTHON", 1)[0]
wanted = ("lifted_since_saved", "without_carrying")
found = [node for node in ast.parse(source).body if isinstance(node, ast.FunctionDef) and node.name in wanted]
assert sorted(node.name for node in found) == sorted(wanted), "the audit's comparison is not where it was"
audit = {"collections": collections}
exec(compile(ast.Module(body=found, type_ignores=[]), sys.argv[1], "exec"), audit)


def moment(carrying, made, flowers, harvest, merge=4):
    return {"game": {"counts": {"Dreamflower_1": flowers},
                     "creatures": {"names": ["Tumlin"], "carrying": carrying, "made_since_save": made},
                     "holiday_party": {"open": True, "score": 2, "goals": [
                         {"id": "Xmas_Harvest", "progress": harvest, "claimed": False},
                         {"id": "Xmas_Merge", "progress": merge, "claimed": False}]}}}


ONE, TWO = ["Dreamflower_1"], ["Dreamflower_1", "Dreamflower_1"]
# Each case: its name, the kill's moment, the start, whether the start is the kill's.
cases = [
    ("a lift cut off, the goal one short", moment(ONE, ONE, 5, 7), moment([], [], 4, 6), True),
    ("two lifts cut off, the goal two short", moment(TWO, TWO, 5, 7), moment([], [], 3, 5), True),
    ("a lift cut off, the goal as at the kill", moment(ONE, ONE, 5, 7), moment([], [], 4, 7), True),
    ("a lift cut off, the goal two short", moment(ONE, ONE, 5, 7), moment([], [], 4, 5), False),
    ("two lifts cut off, the goal one short", moment(TWO, TWO, 5, 7), moment([], [], 3, 6), False),
    ("a lift cut off, the goal higher than at the kill", moment(ONE, ONE, 5, 7), moment([], [], 4, 8), False),
    ("a lift cut off, another goal one short", moment(ONE, ONE, 5, 7), moment([], [], 4, 6, merge=3), False),
    ("a lift that the save held, the goal one short", moment(ONE, [], 5, 7), moment([], [], 4, 6), False),
    ("no lift cut off, the goal one short", moment([], [], 5, 7), moment([], [], 5, 6), False),
]
failed = 0
for name, at_kill, start, equal in cases:
    cut = audit["without_carrying"](audit["lifted_since_saved"](at_kill, start))
    if (cut == audit["without_carrying"](start)) != equal:
        failed += 1
        print(f"{name}: the start is {'not ' if equal else ''}taken as the kill's: {cut['game']}", file=sys.stderr)
sys.exit(1 if failed else 0)
PYTHON
