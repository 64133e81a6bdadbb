# A camp of 40 or more creature power that comes back 30 or more days after its last visit is welcomed back: the
# welcome popup leads to the daily activity panel's tab of seven daily gifts of the tier its power falls in, and the HUD's pack button sells the
# welcome-back packs through the store up to their limits. The cloud's "returned_event" document keeps the state, so
# the next day brings the second gift and a sold-out pack stays sold out.
. "$(dirname "$0")/returned.bash"

# The last visit, at 79 power.
last_visit "$1"

# 34 days later. The camp's own popups come first: the ship pass's end-of-cycle screen, the crawl tower's entry, the
# pushed packs, the trade ship's lesson and the live event's start promo.
drive "$1" 2027-02-01T10:00:00Z <<END
$first_to_welcome
shot $pictures/returned_welcome.png
press Enter
wait 2
expect /panels ["Kivo/UIPanel_DailyActivity"]
shot $pictures/returned_days.png
press Get
wait 2
expect /panels/1 Kivo/UIPanel_RewardsPanel
touch 640 600
wait 2
expect /balances/emblems 155
press UIPanel_DailyActivity/Container/Sheet/Close
wait 1
press ReturnedPack
wait 2
expect /panels ["Kivo/Returned/UIPanel_ReturnedGifts"]
shot $pictures/returned_packs.png
sdk payment buy
press Pack0/Pack/Action/Buy
wait 3
expect /panels/1 Kivo/UIPanel_RewardsPanel
expect /balances/gems 160
touch 640 600
wait 2
press Pack0/Pack/Action/SoldOut
shot $pictures/returned_sold_out.png
END
check RT_StartTime 20270201
check RT_TumlinPower 79
check RT_LoginRewardsState '[true,false,false,false,false,false,false]'
check RT_GiftPackBuyNum '[1,0,0,0,0]'

# The next day: the welcome comes once more, now with the second day's gift; the first pack is still sold out.
drive "$1" 2027-02-02T09:00:00Z <<END
$to_welcome
press Enter
wait 2
press Get
wait 2
expect /panels/1 Kivo/UIPanel_RewardsPanel
touch 640 600
wait 2
expect /balances/stone 50
shot $pictures/returned_day2.png
press UIPanel_DailyActivity/Container/Sheet/Close
wait 1
press ReturnedPack
wait 2
press Pack0/Pack/Action/SoldOut
expect /balances/gems 160
END
check RT_StartTime 20270201
check RT_LoginRewardsState '[true,true,false,false,false,false,false]'
check RT_GiftPackBuyNum '[1,0,0,0,0]'
