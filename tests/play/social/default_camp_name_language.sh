# A new player's camp is named in the language of the device, as the camp's banner, the friends' lists and the clubs
# show it: its default name is made while the game boots, before the start-up language is chosen, and was English on a
# phone set to German. A device language that the game lacks names it in English.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
name_on() {
    "$drive" --data-dir "$work/$1" --backend "$work/$1.db" --locale "$2" <<<'show /profile/camp_name' | tr -d '"'
}
for case in 'de_DE Mein Lager' 'ru_RU Мой лагерь' 'ja_JP マイキャンプ' 'en_US My Camp' 'ar_SA My Camp'; do
    read -r locale garden <<<"$case"
    name=$(name_on "$locale" "$locale")
    if [[ ! $name =~ ^"$garden"#[0-9]{5}$ ]]; then
        echo "on a device set to $locale the new camp is named \"$name\", not \"$garden#\" and five digits"
        failed=1
    fi
done
exit $failed
