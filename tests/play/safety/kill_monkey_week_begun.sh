#!/usr/bin/env bash
# The kill monkey's oracle on a start that begins the first week's tasks. Their window begins at the first look that
# finds the camp at the week's power (or its gate level won), which the HUD makes each second and a start at once; a
# kill in the second after play reached the power leaves the window to the start. So where the moment holds none of
# the week's keys and its camp meets the power, the start's window begun at its own clock (the look may come in the
# second before the clock that the start is checked at) with the records of nothing done is equal, as is a start that
# sets up the records of a window that the moment held begun. A window begun a minute off, before the kill or after
# the start's clock, a task already counted, a camp short of the power (the gate level lost does not open it), or a
# window begun anew over one that the moment held, is refused. Each case is a moment of play and a start, checked
# with `--check`.
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
oracle="$(dirname "$0")/../../../tools/soak/kill_monkey.sh"

content="$(dirname "$0")/../../../content"
PYTHONPATH="$(dirname "$0")/.." PYTHONDONTWRITEBYTECODE=1 python3 - "$work" "$content" <<'PYTHON'
import json, os, sys
from kept_folders import write_kept_folder

work, content = sys.argv[1:3]
with open(os.path.join(content, "remote", "values", "seven_day.json")) as remote:
    week = json.load(remote)["seven_day_task_config_v2"]
    week = json.loads(week) if isinstance(week, str) else week
POWER = week["limitPower"]
# Every task at nothing and unclaimed, but the login tasks, which the first login day counts.
NOTHING = "".join(f"{task['taskId']};{1 if task['taskType'] == 'Login' else 0},n;" for task in week["taskList"])
COUNTED = NOTHING.replace(f"{week['taskList'][0]['taskId']};0,n;", f"{week['taskList'][0]['taskId']};1,n;", 1)
MOMENT, KILL, START = "2027-01-11T00:13:11.8131244Z", "2027-01-11T00:13:11.796457Z", "2027-01-11T00:13:13.3964602Z"


def holdings(clock, power=POWER, gate_won=False, gate_lost=False, begun=None, tasks=None, other=None):
    week_keys = {"StartTime": begun, "Task": tasks, "Other": other}
    keys = {f"SeventDayTaskSave_{key}": value for key, value in week_keys.items() if value}
    files = {"_campKeys": {"gift_vorivCount": "56", **keys},
             "_homeStats": {"0": power, "4": 19119}, "_playerData": {"10": 4442}, "Level_Home": {"0": 19119}}
    if gate_won:
        files["Level_2_4_Challenge_stats"] = {"0": 1, "1": 0, "2": 3}
    # The gate level played and lost: won no time, lost once.
    if gate_lost:
        files["Level_2_4_Challenge_stats"] = {"0": 0, "1": 1, "2": 0}
    return {"pressed": [], "clock": clock, "stamp": 307, "stamp_stored": {"saveSetStamp": "307"}, "mirror": {},
            "parties": {}, "stored": {}, "files": files}


def started(begun, tasks=NOTHING, clock=START, **moment):
    return holdings(clock, begun=begun, tasks=tasks, other="0;-1;1;20270111", **moment)


AT_START = "1/11/2027 12:13:13 AM +00:00"
# Each case: its name, the moment of play, the start, the kill, whether the start is equal.
cases = [
    ("the window begun by the start at its clock", holdings(MOMENT), started(AT_START), KILL, True),
    ("the start's look in the second before its clock", holdings("2027-01-11T00:13:11.4131244Z"),
     started("1/11/2027 12:13:12 AM +00:00", clock="2027-01-11T00:13:13.0464602Z"), "2027-01-11T00:13:11.446457Z",
     True),
    ("a camp short of the power with the gate level won", holdings(MOMENT, POWER - 1, gate_won=True),
     started(AT_START, power=POWER - 1, gate_won=True), KILL, True),
    ("the records set up for a window that the moment held begun",
     holdings(MOMENT, begun="1/11/2027 12:13:10 AM +00:00"), started("1/11/2027 12:13:10 AM +00:00"), KILL, True),
    ("a camp short of the power", holdings(MOMENT, POWER - 1), started(AT_START, power=POWER - 1), KILL, False),
    ("a camp short of the power with the gate level lost", holdings(MOMENT, POWER - 1, gate_lost=True),
     started(AT_START, power=POWER - 1, gate_lost=True), KILL, False),
    ("the window begun a minute before the start's clock", holdings(MOMENT),
     started("1/11/2027 12:12:13 AM +00:00"), KILL, False),
    ("the window begun before the kill", holdings(MOMENT), started("1/11/2027 12:13:10 AM +00:00"), KILL, False),
    ("the window begun after the start's clock", holdings(MOMENT), started("1/11/2027 12:13:14 AM +00:00"), KILL,
     False),
    ("a task already counted", holdings(MOMENT), started(AT_START, COUNTED), KILL, False),
    ("the window begun anew over one that the moment held", holdings(MOMENT, begun="1/9/2027 3:34:52 AM +00:00"),
     started(AT_START), KILL, False),
]
for index, (name, moment, start, killed, equal) in enumerate(cases):
    begun = {key: value for key, value in start.items() if key != "pressed"}
    write_kept_folder(work, index, name, [moment], begun, equal, killed)
PYTHON

. "$(dirname "$0")/../kept_folders.bash"
check_kept_folders "$oracle" "$work"
