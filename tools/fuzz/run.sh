#!/usr/bin/env bash
# Fuzzes each reader for some seconds: [FUZZ_JOBS=N] tools/fuzz/run.sh [SECONDS [TARGET...]]. Findings land in
# build/fuzz/corpus.
# A few seconds each (tools/fuzz/run.sh 10) is a cheap check for CI; minutes each find more.
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/build.sh fuzz tumlins-fuzz
seconds=${1:-180}
targets=("${@:2}")
# The families of cloud functions, each fuzzed alone as well: their answers to the game, their requests to the server.
families=(admin club crazymerge friends invite leaderboard level pk point rank social)
all=(json bytes sync map rewards callbacks replies remote messages documents configs server requests sdk schema
    "${families[@]/#/replies-}" "${families[@]/#/server-}")
((${#targets[@]})) || targets=("${all[@]}")

corpus=build/fuzz/corpus
for target in "${all[@]}"; do mkdir -p "$corpus/$target"; done
echo '{"a": [1, -2.5e3, true, null], "b": {"c": "\u00e9\n"}}' >$corpus/json/seed
echo '{"0": 1, "1": {"0": {"2": "x", "3": 1.5}}, "2": {"0": {"0": {"0": 7}}}, "5": true}' >$corpus/sync/seed
cp content/maps/Level_1_1*.tmx $corpus/map
printf 'Premium_1_Root,5;PlainGrass,2,Level_Home' >$corpus/rewards/seed
for name in $(grep -ohP 'LISTENER_CALLBACK\(\K[oO]n\w+' -r src/game/sdk); do
    printf '%s\n1|{"result":"ok","data":{}}|token|{"id":1}' "$name" >"$corpus/callbacks/$name"
done
# Each cloud function that the game calls or the server answers: its answer, and a request of it to the stand-in
# server; in the targets of its family without the family's prefix.
for name in $(grep -ohE '"(social|rank|club|pk|level|point|leaderboard|friends|invite|crazymerge|league|admin)-[a-z_]+"' \
    -r src/game src/platform | tr -d '"' | sort -u); do
    reply='{"result":"ok","data":{"uid":"npc_1","users":"{}"},"message":""}'
    request='{"func_unique_id":"f-1","uid":"npc_1","score":12,"friend_uid":"npc_2","league_id":"1"}'
    printf '%s\n%s' "$name" "$reply" >"$corpus/replies/$name"
    printf '%s\n%s' "$name" "$request" >"$corpus/server/$name"
    family=${name%%-*}
    if [[ -d $corpus/replies-$family ]]; then
        printf '%s\n%s' "${name#*-}" "$reply" >"$corpus/replies-$family/${name#*-}"
        printf '%s\n%s' "${name#*-}" "$request" >"$corpus/server-$family/${name#*-}"
    fi
done
# The server's rules: a request of each function that the game calls, and the documents of a few collections.
for name in $(ls "$corpus/server"); do cp "$corpus/server/$name" "$corpus/schema/$name"; done
printf '@play_baseinfo\n{"uid":"a","camp_name":"My Camp","camp_power":157,"total_stars":3}' >$corpus/schema/camp
printf '@user_mails\n%s' '{"users":[{"id":7,"gift":[{"name":"gems","num":5}]}]}' >$corpus/schema/mails
printf 'friends-cancel_request\n{"order_id_list":["1","2"],"func_unique_id":"f#1"}' >$corpus/schema/list
# The server's other requests: documents, chat, saved games, the store.
mail='{"users":[{"id":7,"uid":"npc_2","gift":[{"name":"gems","num":5}]}]}'
chat='{"timestamp":"1800000000000","uid":"npc_1","type":"text","content":"hi"}'
printf 'readFirestore\nmessages' >$corpus/requests/read
printf 'readFirestore\nuser_mails\nnpc_2' >$corpus/requests/read_other
printf 'setFirestore\nuser_mails\n%s' "$mail" >$corpus/requests/set
printf 'vorivFirestore\nplayer_event\n%s' "$mail" >$corpus/requests/voriv
printf 'updateFirestore\nuser_mails\nreceive_7\n%s' "$mail" >$corpus/requests/update
printf 'deleteFirestore\nblack_board' >$corpus/requests/delete
printf 'snapshotFirestore\nmessages' >$corpus/requests/snapshot
printf 'listen\n\nchats/1' >$corpus/requests/listen
printf 'sendChat\n\nchats/1\n%s' "$chat" >$corpus/requests/chat
printf 'deleteFirebaseDatabasePath\n\nchats/1/%s' 1800000000000 >$corpus/requests/chat_delete
# The club that the player of this target has joined: a text and the battle pass's gift in its chat, as the player
# ("{me}"), and the whole channel cleared.
club_text='{"timestamp":"1800000000000","uid":"{me}","name":"A","profile":"p","type":"text","content":"hi"}'
club_gift='{"timestamp":"1800000000000","uid":"{me}","type":"reward","claim_max_count":10,"reward":"gold,50","monthly":12}'
printf 'sendChat\n\nchats/club_1\n%s' "$club_text" >$corpus/requests/club_chat
printf 'sendChat\n\nchats/club_1\n%s' "$club_gift" >$corpus/requests/club_gift
printf 'deleteFirebaseDatabasePath\n\nchats/club_1' >$corpus/requests/club_chat_delete
# The player's own mail boxes, as the server checks them against what it sent. The system box: the welcome broadcast
# taken in, with its gifts nested and as a text of a text, by id beside "systems" as the game's merge writes it, then
# claimed by its update, claimed again and unclaimed; a broadcast with other gifts and a forged one; a broadcast list
# served anew.
welcome='"id":1735689600000,"type":"system","title":"Mail/Welcome_Title","para1":""'
gems='[{"name":"gems","num":20,"target":""}]'
gems_text='"[{\"name\":\"gems\",\"num\":\"20\"}]"'
printf 'setFirestore\nsystem_mails\n{"systems":[{%s,"gift":%s,"received":false}]}' "$welcome" "$gems" \
    >$corpus/requests/mail_broadcast
printf 'setFirestore\nsystem_mails\n{"systems":"%s"}' \
    '[{\"id\":1735689600000,\"para1\":\"\",\"gift\":\"[{\\\"name\\\":\\\"gems\\\",\\\"num\\\":\\\"20\\\"}]\"}]' \
    >$corpus/requests/mail_broadcast_text
printf 'vorivFirestore\nsystem_mails\n{"1735689600000":{%s,"gift":%s}}' "$welcome" "$gems_text" \
    >$corpus/requests/mail_broadcast_by_id
printf 'updateFirestore\nsystem_mails\nreceive_1735689600000\n{"systems":[{%s,"gift":%s,"received":true}]}\n--\n' \
    "$welcome" "$gems" >$corpus/requests/mail_claim
printf 'updateFirestore\nsystem_mails\nreceive_1735689600000\n{"systems":[{%s,"gift":%s,"received":true}]}\n--\n' \
    "$welcome" "$gems" >>$corpus/requests/mail_claim
printf 'setFirestore\nsystem_mails\n{"systems":[{%s,"gift":%s,"received":false}]}' "$welcome" "$gems" \
    >>$corpus/requests/mail_claim
printf 'setFirestore\nsystem_mails\n{"systems":[{%s,"gift":[{"name":"gems","num":2000}]}]}' "$welcome" \
    >$corpus/requests/mail_broadcast_changed
printf 'setFirestore\nsystem_mails\n{"systems":[{"id":42,"gift":[{"name":"gold","num":9999}]}]}' \
    >$corpus/requests/mail_forged
printf 'broadcasts\n{"welcome":{%s,"gift":%s},"gold":{"id":43,"gift":[{"name":"gold","num":50}],"para1":"x"}}\n--\n' \
    "$welcome" "$gems" >$corpus/requests/mail_broadcast_served
printf 'setFirestore\nsystem_mails\n{"systems":[{"id":43,"gift":[{"name":"gold","num":50}],"para1":"x"}]}' \
    >>$corpus/requests/mail_broadcast_served
# The user box: a mail that the server put there, taken with its gifts as text and claimed; the survey mail of the
# served list, the shipped one and one served anew; the battle pass's card mail of a claimed gift of its month; the
# developers' test mail.
printf 'mail\n{"id":77,"gift":[{"name":"gems","num":5}]}\n--\n' >$corpus/requests/mail_user
printf 'setFirestore\nuser_mails\n{"users":"%s"}\n--\n' \
    '[{\"id\":77,\"gift\":\"[{\\\"name\\\":\\\"gems\\\",\\\"num\\\":5}]\"}]' >>$corpus/requests/mail_user
printf 'updateFirestore\nuser_mails\nreceive_77\n{"users":[{"id":77,"gift":[{"name":"gems","num":5}],"received":true}]}' \
    >>$corpus/requests/mail_user
survey='"type":"questionnaire","link":"https://voriv-tumlins.example/survey","gift":[{"name":"gems","num":10}]'
printf 'setFirestore\nuser_mails\n{"users":[{"id":1767225600000,"para1":"1767225600000",%s}]}' "$survey" \
    >$corpus/requests/mail_survey
printf 'surveys\n[{"startTimeStr":"2025-01-01T00:00:00Z","endTimeStr":"2099-12-31T23:59:59Z","type":"questionnaire",' \
    >$corpus/requests/mail_survey_served
printf '"gift":"gold,5;gems,2","url":"https://voriv-tumlins.example/s2"}]\n--\nsetFirestore\nuser_mails\n' \
    >>$corpus/requests/mail_survey_served
printf '{"users":[{"id":5,"para1":"5","type":"questionnaire","link":"https://voriv-tumlins.example/s2",' \
    >>$corpus/requests/mail_survey_served
printf '"gift":[{"name":"gold","num":5},{"name":"gems","num":2}]}]}' >>$corpus/requests/mail_survey_served
card='{"id":88,"gift":[{"name":"battlepass","num":12}]'
printf 'mail\n%s}\n--\nupdateFirestore\nuser_mails\nreceive_88\n{"users":[%s,"received":true}]}\n--\n' "$card" "$card" \
    >$corpus/requests/mail_card
printf 'setFirestore\nuser_mails\n{"users":[%s,"received":true},{"id":89,"type":"battlepassgive","gift":[{"name":"battlepass","num":12}]}]}' \
    "$card" >>$corpus/requests/mail_card
printf 'setFirestore\nuser_mails\n{"users":[{"id":1640827123293,"link":"weqgwqgqggwag","gift":[{"name":"gems","num":20}]}]}' \
    >$corpus/requests/mail_developers
# A member's texts, the second too soon after the first.
printf 'sendChat\n\nchats/club_1\n%s\n--\nsendChat\n\nchats/club_1\n%s' "$club_text" "$club_text" \
    >$corpus/requests/club_chat_twice
printf 'writeSavedGame\ncamp\n{}' >$corpus/requests/saved_game
printf 'query\n1' >$corpus/requests/query
printf 'consumePurchase\n1' >$corpus/requests/consume
# The accounts, remote values, saved games and store.
printf 'signInWithEmailAndPassword\nnpc@example.com\nsecret' >$corpus/requests/sign_in
printf 'setSignInProvider\ngoogle.com' >$corpus/requests/provider
printf 'unlinkProvider\nfacebook.com' >$corpus/requests/unlink
printf 'getProviderLinkedDisplayName\ngoogle.com' >$corpus/requests/linked_name
printf 'getRemoteConfigString\nbroadcast_mail' >$corpus/requests/remote
printf 'showSavedGamesUI' >$corpus/requests/saved_games_ui
printf 'pay\ngems_1\n1' >$corpus/requests/pay
printf 'changeSku\nmonthly_1\nmonthly_2\n%%7B%%7D' >$corpus/requests/change_sku
printf 'getPaymentDatasAsyn\ngems_1,gems_2' >$corpus/requests/prices
# The SDK's own social modules, by the console command that calls them.
for command in $(grep -oP 'Make\("\K(SdkFriends|SdkInvite|SdkLeague)\w+' src/game/devtools/SdkSocialCommands.cpp); do
    printf '%s\n{"result":"ok","data":{"player":{"uid":"npc_1","league_id":"1"},"leagues":[]}}' "$command" \
        >"$corpus/sdk/$command"
done
# The tests' own replies, documents and messages: each JSON text of their sources, to the readers of the functions
# and commands that the same source names, and to the documents and messages as they are.
python3 - "$corpus" tests <<'PY'
import json, os, re, sys
corpus, root = sys.argv[1:3]
functions = re.compile(r'"((?:social|rank|club|pk|level|point|leaderboard|friends|invite|crazymerge)-[a-z_]+)"')
commands = sorted(os.listdir(f"{corpus}/sdk"))
for folder, _, files in os.walk(root):
    for file in files:
        if not file.endswith(".cpp"):
            continue
        source = open(os.path.join(folder, file)).read()
        texts = []
        for text in re.findall(r'R"\((\{.*?)\)"', source, re.S):
            try:
                json.loads(text)
                texts.append(text)
            except ValueError:
                pass
        named = sorted(set(functions.findall(source)))
        social = "sdk/social" in folder
        for number, text in enumerate(texts):
            seed = f"{file[:-4]}_{number}"
            for target in ("documents", "messages"):
                open(f"{corpus}/{target}/{seed}", "w").write(text)
            for function in named:
                family, name = function.split("-", 1)
                for target, first in (("replies", function), (f"replies-{family}", name),
                                      ("server", function), (f"server-{family}", name)):
                    open(f"{corpus}/{target}/{seed}_{function}", "w").write(f"{first}\n{text}")
            for command in commands if social else ():
                open(f"{corpus}/sdk/{seed}_{command}", "w").write(f"{command}\n{text}")
            if social:
                open(f"{corpus}/sdk/{seed}_readers", "w").write(f"readers\n{text}")
PY
# Each shipped remote value, under its key.
python3 - "$corpus/remote" content/remote/values/*.json <<'PY'
import json, sys
for path in sys.argv[2:]:
    for key, value in json.load(open(path)).items():
        text = value if isinstance(value, str) else json.dumps(value)
        open(f"{sys.argv[1]}/{key}", "w").write(f"{key}\n{text}")
PY
echo '{"friends_message":"1767225600000","mail_message":"1767225600000","rank":"3","league_change":"{}"}' \
    >$corpus/messages/seed
# A configuration document reaches its reader after its id and a bar, as "event_score|{...}".
for document in content/remote/documents/*/*.json; do
    cp "$document" "$corpus/documents/$(basename "$(dirname "$document")")_$(basename "$document")"
    { printf '%s|' "$(basename "$document" .json)"; cat "$document"; } \
        >"$corpus/documents/$(basename "$(dirname "$document")")_id_$(basename "$document")"
done
# The configuration documents and the cloud copies of progress that a system reads by itself, after their id.
for document in content/remote/documents/*/*.json; do
    { basename "$document" .json; cat "$document"; } >"$corpus/configs/$(basename "$(dirname "$document")")_$(basename "$document")"
done
printf 'newbie\n{"notice":"2026-12-28T00:00:00Z","start":"2026-12-28T12:00:00Z","end":"2027-01-04T12:00:00Z"}' \
    >$corpus/configs/newbie_window

fuzz() {
    local status=0
    TUMLINS_FUZZ_TARGET=$1 build/fuzz/bin/tumlins-fuzz "$corpus/$1" -max_total_time="$seconds" -timeout=20 \
        -malloc_limit_mb=256 -artifact_prefix="$corpus/$1-" 2>"$corpus/$1.log" || status=$?
    echo "$1: $(grep -E '^(Done|SUMMARY)' "$corpus/$1.log")"
    return $status
}

# FUZZ_JOBS targets run at once (one by default).
status=0
for target in "${targets[@]}"; do
    while (($(jobs -rp | wc -l) >= ${FUZZ_JOBS:-1})); do wait -n || status=1; done
    fuzz "$target" &
done
while (($(jobs -rp | wc -l))); do wait -n || status=1; done
exit $status
