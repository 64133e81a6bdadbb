# A long club chat: two days of the members' lines, a gift and three dozen of the player's own texts. The view follows
# each new text, scrolls up to the first message and down again, and the gift is still claimed after the scroll.
. "$(dirname "$0")/clubs.bash"
count() { sqlite3 "$work/backend.db" "SELECT count(*) FROM chat WHERE json_extract(body, '$.type') = '$1'"; }

play <<<$'skip-tutorial\nput Dragon_Rock_4_Root 7 25\nput Dragon_Cosmos_3_Root 8 25\nput Dragon_Grass_1_Root 8 23\nput Dragon_Grass_1_Root 8 22\nwait 2\nsave' >/dev/null

script=$work/chat.play
{
    printf '%s\n%s\n' "$to_clubs" "$join_first_club"
    # The members speak over the next two days.
    printf 'away 180000\nwait 6\n'
    for n in $(seq 1 36); do
        printf 'press ChatText\ntype "Text %d of the camp, on its way to the club"\npress Send\nwait 0.6\n' "$n"
    done
    printf 'sdk club gift\nwait 6\nshot %s/club_chat_bottom.png\n' "$shots"
    printf 'show /balances/emblems\n'
    printf 'wheel 12\nwait 2\nshot %s/club_chat_middle.png\n' "$shots"
    printf 'wheel 400\nwait 3\nshot %s/club_chat_top.png\nshow /pressable\n' "$shots"
    printf 'wheel -400\nwait 3\nshot %s/club_chat_back.png\n' "$shots"
    printf 'press btn_Claim\nwait 2\nsettle\ntouch 640 600\nwait 2\nsettle\nshow /balances/emblems\n'
} >"$script"
out=$(play <"$script")

[[ $(count text) -ge 40 ]]
[[ $(count reward) -ge 1 ]]
before=$(sed -n 1p <<<"$out")
top=$(sed -n 2p <<<"$out")
after=$(sed -n 3p <<<"$out")
# At the top the newest rows, the gift's among them, are handed back: its claim button is nowhere.
[[ $top == *ChatList/Content/UI_LeagueChat_ChatBox* ]]
[[ $top != *btn_Claim* ]]
((after == before + 50))
