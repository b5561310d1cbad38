#!/usr/bin/env bash
# The program's command line: tools that succeed say what they did, and every
# refusal is one line on stderr with exit code 1.
# usage: cli_test.sh DELVE_BINARY [window|nowindow]
#   nowindow: the binary was built with DELVE_WINDOW=OFF
set -uo pipefail
delve=$1
window=${2:-window}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect CODE DESCRIPTION -- COMMAND...: the exit code, and one stderr line when it fails.
expect() {
  local want=$1 what=$2
  shift 3
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  local lines
  lines=$(grep -c . "$work/err")
  if [ "$got" != "$want" ]; then
    echo "FAIL $what: exit code $got, wanted $want"; cat "$work/err"; failures=$((failures + 1))
  elif [ "$want" = 1 ] && [ "$lines" != 1 ]; then
    echo "FAIL $what: $lines lines on stderr, wanted one"; cat "$work/err"; failures=$((failures + 1))
  else
    echo "ok   $what"
  fi
}

data="$work/data"
mkdir -p "$data"
export DELVE_DATA_DIR="$data"  # no run here ever touches the player's own saves
echo '{"realtimeSinceStartup": 42.5, "items": [{"Key": "gold", "Value": "120"}, {"Key": "lvlMax", "Value": "7"}]}' >"$work/good.json"
echo 'not json at all' >"$work/garbage.json"
echo '{"realtimeSinceStartup": 1, "items": [{"Key": "gold"}]}' >"$work/foreign.json"

expect 1 "dump of an empty data folder" -- "$delve" save dump --data-dir "$data"
expect 1 "import of a missing file" -- "$delve" save import "$work/missing.json" --data-dir "$data"
expect 1 "import of a file that is not JSON" -- "$delve" save import "$work/garbage.json" --data-dir "$data"
expect 1 "import of JSON that is not a save" -- "$delve" save import "$work/foreign.json" --data-dir "$data"
expect 0 "import of a save export" -- "$delve" save import "$work/good.json" --data-dir "$data"
expect 0 "dump of the imported save" -- "$delve" save dump --data-dir "$data"
grep -q '"gold"' "$work/out" && grep -q '"120"' "$work/out" || { echo "FAIL the dump lacks the imported gold"; failures=$((failures + 1)); }
expect 0 "export of the save" -- "$delve" save export "$work/again.json" --data-dir "$data"
# Into a pipe through a link, as /dev/stdout is one: only the JSON comes out,
# and the link stays. (A link of our own, so that a tool that replaced its
# target could never harm the system's.)
ln -s /proc/self/fd/1 "$work/stdout"
"$delve" save export "$work/stdout" --data-dir "$data" 2>"$work/err" | cat >"$work/piped"
if [ "${PIPESTATUS[0]}" != 0 ] || ! grep -q '"gold"' "$work/piped" || [ "$(tail -n 1 "$work/piped")" != "}" ] || [ ! -L "$work/stdout" ]; then
  echo "FAIL an export into a pipe through a link"; cat "$work/err" "$work/piped"; failures=$((failures + 1))
else
  echo "ok   an export into a pipe through a link"
fi
expect 1 "an export into a folder" -- "$delve" save export "$work" --data-dir "$data"
expect 1 "an export into a folder that does not exist" -- "$delve" save export "$work/no-such-folder/x.json" --data-dir "$data"
grep -q "No such file or directory" "$work/err" || { echo "FAIL the refusal does not give the reason"; failures=$((failures + 1)); }
expect 0 "import of the export (keeps a backup)" -- "$delve" save import "$work/again.json" --data-dir "$data"
backup=$(ls "$data" | grep backup | head -n 1)
[ -n "$backup" ] || { echo "FAIL no backup of the replaced record"; failures=$((failures + 1)); }
expect 0 "import of the backup puts the replaced record back" -- "$delve" save import "$data/$backup" --data-dir "$data"
# The cipher settings from the environment serve the tools and the game alike:
# a record imported under them is one the game reads, and only under them.
cipher="$work/cipher"
mkdir -p "$cipher"
export_cipher() { DELVE_SAVE_PASSWORD='Other#Password12' DELVE_SAVE_SALT='Other$Salt345678' DELVE_SAVE_IV='Other%IV90123456' "$@"; }
echo '{"realtimeSinceStartup": 5, "items": [{"Key": "isOverTut", "Value": "1"}, {"Key": "gold", "Value": "77"}]}' >"$work/tour-over.json"
expect 0 "import under other cipher settings" -- export_cipher "$delve" save import "$work/tour-over.json" --data-dir "$cipher"
expect 1 "dump under the shipped settings of a record written under others" -- "$delve" save dump --data-dir "$cipher"
expect 0 "a headless run under the same settings" -- export_cipher "$delve" --headless --frames 60 --seed 1 --data-dir "$cipher"
ls "$cipher" | grep -q unreadable && { echo "FAIL the game could not read the record the tool wrote"; failures=$((failures + 1)); }
expect 0 "dump under the same settings after the run" -- export_cipher "$delve" save dump --data-dir "$cipher"
grep -q '"77"' "$work/out" || { echo "FAIL the run lost the imported gold"; failures=$((failures + 1)); }
expect 1 "an unusable IV from the environment" -- env DELVE_SAVE_IV=short "$delve" save dump --data-dir "$cipher"
grep -q short "$work/err" && { echo "FAIL the refusal shows the setting's value"; failures=$((failures + 1)); }
grep -q DELVE_SAVE_IV "$work/err" || { echo "FAIL the refusal does not name the variable"; failures=$((failures + 1)); }

expect 1 "a list with no kept saves" -- "$delve" save list --data-dir "$work/no-saves"
grep -q "no earlier saves" "$work/err" || { echo "FAIL the empty list does not say so"; failures=$((failures + 1)); }
expect 1 "a restore of a save that is not kept" -- "$delve" save restore 3 --data-dir "$work/no-saves"
grep -q "there is no kept save 3" "$work/err" || { echo "FAIL the restore does not say the save is not kept"; failures=$((failures + 1)); }
expect 0 "a battle level built from a given seed" -- "$delve" --headless --frames 1 --seed-level 3:77 --data-dir "$data"

expect 1 "an unknown scene" -- "$delve" --headless --frames 1 --scene Nowhere --data-dir "$data"

# Refusals of the command line itself: exit code 1 and one line that begins
# "delve: " and holds the words given. Each row: the words | the arguments.
while IFS='|' read -r words arguments; do
  read -ra args <<<"$arguments"
  expect 1 "refused:$arguments" -- "$delve" "${args[@]}"
  if ! grep -q "^delve: " "$work/err" || ! grep -qF -- "$words" "$work/err"; then
    echo "FAIL refused:$arguments: the line does not begin 'delve: ' and say '$words'"; cat "$work/err"
    failures=$((failures + 1))
  fi
done <<'TABLE'
--level wants a whole number from 1 to 100000, got '0'| dungeon --level 0
--level wants a whole number from 1 to 100000, got 'abc'| dungeon --level abc
got '1.5'| dungeon --level 1.5
got '100001'| dungeon --level 100001
got '-1'| dungeon --level 5 --seed -1
--level wants a value| dungeon --level
not expected: --bogus| dungeon --bogus
not expected: bogus| bogus
`delve save` wants one of: dump export import| save
FILE is required| save export
got 'frobnicate'| save frobnicate
NUMBER is required| save restore
NUMBER wants a whole number from 1 to 100, got '0'| save restore 0
got 'two'| save restore two
--seed-level wants LEVEL:SEED| --headless --frames 1 --seed-level 5
got '0:3'| --headless --frames 1 --seed-level 0:3
got '2:4294967296'| --headless --frames 1 --seed-level 2:4294967296
--frames wants a whole number from 0 up, got '-1'| --headless --frames -1
--frames wants a whole number from 0 up to 2147483647, got '99999999999'| --headless --frames 99999999999
got '1e3'| --headless --frames 1e3
got '+5'| --headless --frames +5
--seed wants a whole number from 0 to 4294967295, got 'abc'| --headless --frames 1 --seed abc
got '4294967296'| --headless --frames 1 --seed 4294967296
--window wants WIDTHxHEIGHT between 320x200 and 7680x4320, got '12by7'| --headless --frames 1 --window 12by7
got '1280x720junk'| --headless --frames 1 --window 1280x720junk
got '100x100'| --headless --frames 1 --window 100x100
got 'x720'| --headless --frames 1 --window x720
--screenshot| --headless --frames 1 --screenshot-without-text only-this.png
--levels wants a whole number from 1 to 100000, got '0'| --headless --autoplay --levels 0
got 'two'| --headless --autoplay --levels two
add --autoplay| --headless --frames 1 --levels 2
--arena is the bot's arena run; add --autoplay| --headless --frames 1 --arena
--purchases wants one of succeed, fail, pending, got 'maybe'| --headless --frames 1 --purchases maybe
--ads wants one of video, instant, fail, got 'sometimes'| --headless --frames 1 --ads sometimes
--ads video needs the window| --headless --frames 1 --ads video
TABLE
"$delve" --help | grep -q "Exit codes: 0 done; 1 refused" || { echo "FAIL --help does not give the exit codes"; failures=$((failures + 1)); }
"$delve" --help | grep -q -- "--arena .*arena run.*level 6 is refused" || { echo "FAIL --help does not tell the bot's arena run"; failures=$((failures + 1)); }
"$delve" --help | grep -q -- "--purchases .*succeed, fail.*pending" || { echo "FAIL --help does not tell the purchase settings"; failures=$((failures + 1)); }
"$delve" --help | grep -q -- "--ads .*video.*instant.*fail" || { echo "FAIL --help does not tell the video settings"; failures=$((failures + 1)); }
expect 0 "a headless run whose purchases stay pending and whose videos fail" -- "$delve" --headless --frames 30 --seed 1 --purchases pending --ads fail --data-dir "$data"
expect 0 "the largest seed and a window size with a capital X" -- "$delve" --headless --frames 1 --seed 4294967295 --window 640X480 --data-dir "$data"
expect 0 "a dungeon printout" -- "$delve" dungeon --level 25 --seed 7
grep -q "^rooms 11" "$work/out" || { echo "FAIL the printout lacks its counts"; failures=$((failures + 1)); }
expect 0 "a start timed to the hub's first frame" -- "$delve" --headless --startup-time --seed 1 --data-dir "$data"
grep -q "^delve: start-up, .*Init [0-9.]* s, Loading [0-9.]* s, Hub [0-9.]* s$" "$work/out" && grep -q 'ended in the scene "Hub"' "$work/out" ||
  { echo "FAIL the timed start does not say when each scene showed or does not end in the hub"; cat "$work/out"; failures=$((failures + 1)); }
expect 0 "a headless run" -- "$delve" --headless --frames 60 --seed 1 --data-dir "$data"
grep -q "^delve: 60 frames headless" "$work/out" || { echo "FAIL the headless run does not say how far it got"; failures=$((failures + 1)); }

if [ "$window" = window ]; then
  # A run's own log shares stderr, so a failure that comes after the run is the one line of the program's own.
  "$delve" --headless --frames 5 --seed 1 --screenshot "$work/no-such-folder/shot.png" --data-dir "$data" >"$work/out" 2>"$work/err"
  got=$?
  if [ "$got" != 1 ] || [ "$(grep -c '^delve: ' "$work/err")" != 1 ] || ! tail -n 1 "$work/err" | grep -q '^delve: could not write the screenshot'; then
    echo "FAIL a screenshot that cannot be written: exit code $got, wanted 1 and one line of the program's"; cat "$work/err"
    failures=$((failures + 1))
  else
    echo "ok   a screenshot that cannot be written"
  fi
fi

if [ "$window" = nowindow ]; then
  # Asked for the window, a build without one says so and plays headless.
  expect 0 "a run without --headless in a build without a window" -- "$delve" --frames 10 --seed 1 --data-dir "$data"
  grep -q "no window" "$work/err" && grep -q "^delve: 10 frames headless" "$work/out" ||
    { echo "FAIL the run does not say it has no window and plays headless"; cat "$work/err"; failures=$((failures + 1)); }
  expect 1 "a screenshot in a build without a window" -- "$delve" --headless --frames 1 --screenshot "$work/shot.png" --data-dir "$data"
  "$delve" --help | grep -q "no window" || { echo "FAIL --help does not say the build has no window"; failures=$((failures + 1)); }
fi

[ "$failures" = 0 ]
