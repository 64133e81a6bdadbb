# Two games on one backend file reach the SDK's social modules from the developer console: B asks A to be friends by
# tag and binds A as its inviter, A accepts and sends a gift that B claims once, and B's mail merges the broadcasts.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
play() { "$drive" --developer --data-dir "$work/$1" --backend "$work/backend.db"; }
db() { sqlite3 "$work/backend.db" "$1"; }
console() {
    printf 'wait 3\nkey backquote\n'
    for line in "$@"; do printf 'type "%s"\nkey return\nwait 2\n' "$line"; done
}

console "SdkFriendsInit Ann" "SdkInviteInit Ann" | play a >/dev/null
id_a=$(db "SELECT player FROM friends_profiles WHERE name = 'Ann'")
tag_a=$(db "SELECT tag FROM player_tags WHERE player = '$id_a'")
[[ $tag_a =~ ^[A-Z0-9]{8}$ ]]

console "SdkFriendsInit Bo" "SdkFriendsAdd $tag_a" "SdkInviteInit Bo" "SdkInviteBind $tag_a" | play b >/dev/null
id_b=$(db "SELECT player FROM friends_profiles WHERE name = 'Bo'")
[[ $(db "SELECT state FROM friends_links WHERE player = '$id_a' AND other = '$id_b'") == wait ]]
[[ $(db "SELECT inviter FROM invite_bindings WHERE invitee = '$id_b'") == "$id_a" ]]

{ console "SdkFriendsInit Ann" "SdkFriendsAccept $id_b" "SdkFriendsGift $id_b"; echo "shot ${SHOTS:-$work}/sdk_friends_console.png"; } |
    play a >/dev/null
[[ $(db "SELECT COUNT(*) FROM friends_links WHERE state = 'friend'") == 2 ]]
[[ $(db "SELECT COUNT(*) FROM friends_gifts WHERE receiver = '$id_b'") == 1 ]]

{ console "SdkFriendsInit Bo" "SdkFriendsClaim $id_a" "SdkFriendsClaim $id_a" "SdkMailRequest"; echo "shot ${SHOTS:-$work}/sdk_claim_console.png"; } |
    play b >/dev/null
[[ $(db "SELECT COUNT(*) FROM friends_gifts") == 0 ]]
# The welcome mail, not the expired one nor the note on this version's update, which went out before Bo came.
[[ $(db "SELECT json_array_length(json_extract(body, '$.systems')) FROM documents WHERE collection = 'system_mails'
    AND id = '$id_b'") == 1 ]]
