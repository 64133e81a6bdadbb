# A returned player who takes nothing in the run that welcomes them keeps the welcome-back days that began that day:
# the cloud's "returned_event" document has them from the camp's first load, so the next start, two days later, goes
# on with them and offers the gifts of three days, instead of beginning the days again.
. "$(dirname "$0")/returned.bash"

# The last visit, at 79 power.
last_visit "$1"

# 34 days later the welcome opens, and the player closes it.
drive "$1" 2027-02-01T10:00:00Z <<END
$first_to_welcome
press UIPanel_ReturnedEntry/Container/Sheet/Close
wait 1
expect /panels []
END
check RT_StartTime 20270201
check RT_LastLoginTime 20270201
check RT_TumlinPower 79
check RT_LoginRewardsState '[false,false,false,false,false,false,false]'

# Two days later the same days go on: the first three gifts wait, and the first is taken.
drive "$1" 2027-02-03T09:00:00Z <<END
$to_welcome
press Enter
wait 2
expect /panels ["Kivo/UIPanel_DailyActivity"]
shot $pictures/returned_quiet_days.png
press Day1/Day/Action/Get
wait 2
expect /panels/1 Kivo/UIPanel_RewardsPanel
touch 640 600
wait 2
END
check RT_StartTime 20270201
check RT_LastLoginTime 20270203
check RT_LoginRewardsState '[true,false,false,false,false,false,false]'
