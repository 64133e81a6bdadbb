"""What the play scripts of the driver share to pass the popups that open by themselves."""


def popup_move(state):
    """What closes a popup that opened by itself, or a panel that a step left open, by its close button where it has
    one, given the driver's state; None once the camp is clear."""
    pressable = state["pressable"]
    for ending in ("/TipNext", "/Okay"):
        if any(path.endswith(ending) for path in pressable):
            return f"press {ending[1:]}\nwait 1\n"
    for panel in reversed(state["panels"]):
        name = panel.split("/")[-1]
        closes = [path for path in pressable if path.startswith(name + "/") and path.rsplit("/", 1)[-1] == "Close"]
        if closes:
            return f"press {min(closes, key=len)}\nwait 1\n"
    # The follow arrow points the way, and the back key leaves it standing.
    if [panel for panel in state["panels"] if panel != "Kivo/FollowArrow"]:
        return "back\nwait 1\n"
    return None
