# A gold pass given for the coming month: claimed from a mail, it is kept as a card and told by a mail of its own in
# the mail box, which reads and claims without giving a second card; once the month comes the gold pass is held.
. "$(dirname "$0")/battle_pass.bash"
play() { "$drive" --data-dir "$work/game" --backend "$work/backend.db" "$@"; }

# The gift names July and carries a day of it; the game's day is in June.
gift='{"id":5000,"title":"A gift","content":"For July","para1":"2026-07-05 08:00:00Z","gift":[{"name":"battlepass","num":7,"target":""}]}'

out=$(play <<END
$win_first_level
press Settings
settle
press Mail
settle
wait 2
sdk mail $gift
wait 8
press Mail_5000
wait 1
press Claim
wait 3
settle
shot $shots/battle_pass_gift_mail_box.png
state
END
)
# The card's own mail is the newest in the box, sent as the gift was claimed: its name is its id, the time it was sent.
card_mail=$(grep -o 'Mail_[0-9]*' <<<"$out" | sed 's/Mail_//' | sort -n | tail -1)
[[ $card_mail -gt 1781000000000 ]] || { echo "The box holds no mail of the gift card."; exit 1; }
card_mail=Mail_$card_mail

out=$(play <<END
wait 5
$close_seven_day
press Settings
settle
press Mail
settle
wait 2
press $card_mail
wait 1
shot $shots/battle_pass_gift_mail_read.png
press Claim
wait 3
settle
press $card_mail
wait 1
shot $shots/battle_pass_gift_mail_claimed.png
show /pressable
END
)
# Claimed, its button takes no more presses.
[[ $(tail -1 <<<"$out") != *Buttons/Claim* ]] || { echo "The card's mail can be claimed again."; exit 1; }

# In July the card becomes the gold pass, whose track opens by itself.
out=$(play --now 2026-07-06T09:00:00Z <<END
wait 8
$close_double_tip
shot $shots/battle_pass_gift_mail_july.png
show /panels
END
)
[[ $(tail -1 <<<"$out") == *Kivo/UIPanel_BattlePass\"* ]] || { echo "July's card gave no gold pass: $out"; exit 1; }
