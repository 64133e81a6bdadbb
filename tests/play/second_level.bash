# Sourced by play scripts: the lines that win the second level by its card, played from a new camp or after the
# first level, and the camp strong enough for the events and the clubs that comes of it.
win_level_1_2='enter Level_1_2
press ToWinPanel/Card
merge-all Dreamflower_1 3
merge-all PlainGrass 3
merge-all ElderStatue_Broken_Root 3
wait 30'
# A new camp whose first level played is the second, back in the camp with the win's panels left open.
second_level_first="skip-tutorial
$win_level_1_2
settle
enter Level_Home"
# That camp without fog and with twelve grass creatures of tier 3.
strong_camp_lines="$second_level_first
unfog
fill Dragon_Grass_3_Root 12
wait 10"
# After the first level, the second, and back in the camp by the win's panels.
then_level_1_2="$win_level_1_2
touch 640 600
wait 3
settle
back
settle"
