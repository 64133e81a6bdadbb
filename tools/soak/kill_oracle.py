# The kill monkey's oracle: the differences between a moment of play and a start that no rule of what a start does
# at once explains (kill_rules_camp.py, kill_rules_service.py), less those of a timed level's clock and of the mails
# deleted within the moments before the kill; and the faults of the game that it knows.

import re
from kill_holdings import FRAME, holdings, more_by, parse_clock, value_at
from kill_parties import ad_shop_drawn, orders_consumed
from kill_rules_day import first_week_logged_in, week_day
from kill_rules_camp import (AT_ONCE, album_closed_below, brought_home, bundle_chests_offered, garden_gifts_dropped,
    goals_recounted,
    kinds_found, land_counted, made_counted, owed_twice, pack_handed_out, relaxers_put_out, rewards_dropped, rewards_owed,
    stars_owed, victories_locked_in)
from kill_rules_service import (box_window_begun, club_claims_settled, energy_regenerated, first_match_heard,
    hunt_run_begun,
    invites_accepted, loyalty_rounds_begun, lucky_draw_granted, mail_claims_settled, mails_deleted, newbie_second_opened,
    pass_levelled,
    shares_settled, surveys_mailed, timed_shop_refreshed, week_begun)


def unexplained(found, held, have, now=None, entered=frozenset(), since=None):
    """The differences that no rule of what a start does at once explains, between the holdings of a moment of play
    (`held`) and of the start (`have`), whose clock is `now`, which started at the clock `since` (the kill's) and
    entered the areas `entered`."""
    # Each star that the tally drops is an object made, which the task pass counts, and a fallen star made, which the
    # battle pass's level counts when its task is to make them (`BattlePassActivity` 6, the count toward the next
    # level); so is the orb of the lucky draw's rewards that a start grants, for the task pass.
    owed = stars_owed(found)
    stars = len(owed)
    won = victories_locked_in(found, held)
    if won is None:
        return found
    dropped, rewarded = rewards_dropped(found, held)
    drawn, orbs = lucky_draw_granted(found, held)
    if orbs:
        rewarded = set(rewarded) | {"Loot_Orb_1_Root"}
    levels_won = {path.split("/")[2] for path, before, after in won if after is None and path.count("/") == 2}
    gifts, given = garden_gifts_dropped(found, entered)
    handed, packed = pack_handed_out(found, entered, held, have)
    offered, chests = bundle_chests_offered(found, held, have)
    won = won + owed + dropped + drawn + gifts + brought_home(found, held) + rewards_owed(found, levels_won) + \
        loyalty_rounds_begun(found, now) + hunt_run_begun(found) + box_window_begun(found, held, have, now) + \
        week_begun(found, held, have, now, since) + mails_deleted(found) + land_counted(found, held, have) + \
        pass_levelled(found, held, have, stars) + invites_accepted(found, held, have) + \
        surveys_mailed(found, held, have) + handed + energy_regenerated(found, held, have, now) + \
        relaxers_put_out(found, held, have) + timed_shop_refreshed(found, held, have, now, entered) + \
        first_match_heard(found, held, have) + mail_claims_settled(found, held, have) + ad_shop_drawn(found, now) + \
        album_closed_below(found, held, have) + shares_settled(found, held, have) + \
        orders_consumed(found, held, have) + goals_recounted(found, held, have) + offered + \
        club_claims_settled(found, held, have) + newbie_second_opened(found, held, have, now, since)
    # Each rule explains the differences that it returns one by one: two objects alike that came are two differences
    # alike, and a rule that explains one of them leaves the other.
    twice = {id(difference) for difference in owed_twice(found, held, have)}
    won = {id(difference) for difference in won}
    return [difference for difference in found if id(difference) in twice or id(difference) not in won
            and not any(test(*difference) for test in AT_ONCE)
            and not made_counted(difference, stars + orbs + given + packed + chests)
            and not (difference[0] == "/files/BattlePassActivity/6" and more_by(stars)(difference[1], difference[2]))
            # The first week's tasks of objects made count them too, where they count on the day.
            and not (difference[0] == "/files/_campKeys/SeventDayTaskSave_Task" and stars + orbs and
                     first_week_logged_in(difference[1], difference[2], stars + orbs, today=week_day(have, now)))
            and not (re.fullmatch(r"/files/_ObjectDefState/1(/.*)?", difference[0]) and
                     kinds_found(found, held, have, rewarded))]


def deleted_in(window):
    """The system mails that a moment of the window holds deleted (its `expired_time` "0"), by their box and id, each
    as that moment held it but for the mark."""
    deleted = {}
    for held in window:
        boxes = holdings(held).get("parties", {}).get("backend.db/documents", {})
        for name, box in boxes.items():
            if not name.startswith("system_mails/") or not isinstance(box, dict):
                continue
            for key, mail in box.items():
                if isinstance(mail, dict) and str(mail.get("expired_time")) == "0":
                    deleted[(name, key)] = {field: value for field, value in mail.items() if field != "expired_time"}
    return deleted


def mails_deleted_after(found, deleted):
    """A delete writes the mail box's document on the server at once (`MailSystem::SetMailDelete`), not with the save
    of the set, and only a mail without gifts waiting can be deleted: a kill after the delete and before the save that
    an earlier step of play asked for (an option of the settings, saved within 2 s) leaves that step unsaved and the
    mail deleted. A mail that the start lacks, from both the box's members and its list, where a moment of the window
    (`deleted`, from `deleted_in`) held it deleted and otherwise exactly as the moment compared holds it, went with
    the delete; a mail that differs in anything else (a gift claimed in between) is the kill's. The differences not so
    explained."""
    def went(name, key, mail):
        return isinstance(mail, dict) and deleted.get((name, key)) == {
            field: value for field, value in mail.items() if field != "expired_time"}

    def explained(path, before, after):
        member = re.fullmatch(r"/parties/backend\.db/documents/(system_mails/[^/]+)/(?:systems/)?([0-9]+)", path)
        if member:
            return after is None and went(member.group(1), member.group(2), before)
        listed = re.fullmatch(r"/parties/backend\.db/documents/(system_mails/[^/]+)/systems", path)
        return bool(listed) and isinstance(before, dict) and after in ([], {}, None) and bool(before) and \
            all(went(listed.group(1), key, mail) for key, mail in before.items())

    return [difference for difference in found if not explained(*difference)]


# The device's own options that the settings panel writes to the preferences as the player changes them.
PANEL_OPTIONS = r"/parties/preferences\.db/preferences/(local_notif_toggle|isSettingShakeOn|Setting_Hide[A-Za-z]*|language)"


def options_written_after(found, held, window):
    """The settings panel writes the device's own options (`PANEL_OPTIONS`) at once, and the player's with the set's
    save, within 2 s: a kill after a device's option was changed may leave a step of play before it unsaved (another
    option of the panel). A device's option that the start holds at the value that a moment of the window after the
    one compared (`held`) held is that write; at any other value it is compared. The differences not so explained."""
    later = [holdings(moment) for moment in window if parse_clock(moment["clock"]) > parse_clock(held["clock"])]

    def written(path, before, after):
        option = re.fullmatch(PANEL_OPTIONS, path)
        return bool(option) and after is not None and any(
            (moment["parties"].get("preferences.db/preferences") or {}).get(path.rsplit("/", 1)[-1]) == after
            for moment in later)

    return [difference for difference in found if not written(*difference)]


# The marks of the key/value store that tell what this device has shown, each stored at once by the view that shows
# it and granting nothing: the arrow to the daily chest's plinth (`ZoDailyChestView`), shown as the chest first comes
# due, which a step of play (a merge that raises the camp's power) may bring in the frame of that step.
SHOWN_MARKS = r"/parties/device\.db/entries/(SHOW_TUTOR_DAILY_CHEST)"


def marks_shown_after(found, held, window):
    """A mark of what the device has shown (`SHOWN_MARKS`) is stored at once, and the step of play that brought it
    with the set's save, within 2 s: a kill after the mark's write may leave that step unsaved. A mark that the start
    holds at the value that a moment of the window after the one compared (`held`) held is that write; at any other
    value, and any other key of the store, it is compared. The differences not so explained."""
    later = [holdings(moment) for moment in window if parse_clock(moment["clock"]) > parse_clock(held["clock"])]

    def written(path, before, after):
        mark = re.fullmatch(SHOWN_MARKS, path)
        return bool(mark) and after is not None and any(
            (moment["parties"].get("device.db/entries") or {}).get(mark.group(1)) == after for moment in later)

    return [difference for difference in found if not written(*difference)]


def clock_run_on(found, held, started):
    """A timed level's clock (an area's 10, the time left) runs down with the clock of play, and its time in play (5/0,
    left out) counts up with it from the frame after the clock's first (`ChallengeLevelController::RunClock`,
    `Level::Update_Playing`), at every load of the level: a start that loads the level runs its clock on by the frames
    that it plays before it is checked, one more than its time in play. A time left lower than the moment's (`held`, as
    recorded) by no more than the start's (`started`) time in play added since the moment and that frame is what
    play's next frames would hold; a time left higher, or lower by more, is the kill's. The differences not so
    explained."""
    def number(value):
        return isinstance(value, (int, float)) and not isinstance(value, bool)

    def played(record, area):
        return value_at({**record["stored"], **record["files"]}, f"/{area}/5/0")

    def ran(path, before, after):
        area = re.fullmatch(r"/files/(Level_[^/]+)/10", path)
        if not area or not all(number(value) for value in (before, after)):
            return False
        then, now = played(held, area.group(1)), played(started, area.group(1))
        if not all(number(value) for value in (then, now)) or now < then:
            return False
        return 0 <= before - after <= now - then + FRAME + 1e-4

    return [difference for difference in found if not ran(*difference)]


# Faults of the game that the oracle knows and names, each a test of one difference (its path, the value in play, the
# value at the start): a refusal whose differences all pass the tests of known faults is counted as refused and named
# by them, not listed difference by difference. None is known now.
KNOWN = {}


def known_fault(found):
    names = set()
    for difference in found:
        name = next((name for name, test in KNOWN.items() if test(*difference)), None)
        if name is None:
            return None
        names.add(name)
    return "; ".join(sorted(names))
