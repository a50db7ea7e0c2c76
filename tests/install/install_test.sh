#!/usr/bin/env bash
# Installs the built game into a scratch prefix and plays it as players would: started
# by name from the PATH, from a folder that is not the game's, with the prefix read-only.
#   install_test.sh BUILD_DIR SCRATCH_DIR
# Checks: the files land where the install list says (and nothing else does); a start
# makes the player's folder ($XDG_DATA_HOME/tresmont, else ~/.local/share/tresmont)
# with the game definition and links to the music and voice, writes the profile there and
# in the player's settings store, writes nothing under the prefix or where it was started;
# a damaged player's folder is repaired without losing the profile; a second player gets
# a folder and a profile of their own.
set -euo pipefail
build=$(cd "$1" && pwd)
scratch=$2
definition=58CE280F-AA03-1126-9D4D-1092BC9C921B-gres.txt
profile=58CE280F-AA03-1126-9D4D-1092BC9C921B-g.txt
store_profile='SOFTWARE/MICROSOFT/DIRECTX/{078BCD1E-2DEB-56F2-921C-213F0FB6EFB6}'
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then echo "ok: $what"; else fail "$what"; fi; }

chmod -R u+w "$scratch" 2>/dev/null || true
rm -rf "$scratch"
mkdir -p "$scratch"
prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"

# --- the install list ------------------------------------------------------------------
{
  echo bin/tresmont
  echo share/applications/tresmont.desktop
  echo share/metainfo/org.velmora.Tresmont.metainfo.xml
  for size in 16 24 32 48 64 128 256 512; do echo "share/icons/hicolor/${size}x${size}/apps/tresmont.png"; done
  # The game folder's data files, as a build makes them (records a player wrote there stay out).
  (cd "$build/game" && find . -path ./voice -prune -o -type f \( -name '*.ogg' -o -name "$definition" \) -print &&
   find ./voice -type f -name '*.ogg') | sed 's|^\./|share/tresmont/|'
} | sort >"$scratch/expected"
(cd "$prefix" && find . -type f -o -type l) | sed 's|^\./||' | sort >"$scratch/installed"
check "the install list holds exactly the program, its data, desktop entry, AppStream data and icons" \
  diff -u "$scratch/expected" "$scratch/installed"
check "the program is executable" test -x "$prefix/bin/tresmont"
check "the voice folder is installed ($(ls "$prefix/share/tresmont/voice" | wc -l) lines)" \
  test "$(ls "$prefix/share/tresmont/voice" | wc -l)" -gt 20
check "the desktop entry starts the program by name with its icon" \
  grep -qx 'Exec=tresmont' "$prefix/share/applications/tresmont.desktop"
check "the desktop entry names the installed icon" grep -qx 'Icon=tresmont' "$prefix/share/applications/tresmont.desktop"

# --- playing from the read-only prefix --------------------------------------------------
# Read-only for a player; root (CI containers) writes through any mode, so the prefix is
# also compared before and after, byte for byte and time for time.
chmod -R a-w "$prefix"
snapshot() { (cd "$prefix" && find . -printf '%p %s %m %T@ %l\n' | sort); }
snapshot >"$scratch/prefix-before"

# Starts the installed game by name in an empty folder with the given environment, waits
# until the profile file appears in the player's folder, then closes it as a logout
# does (SIGTERM: the pending win credited, everything saved). The status is kept.
play() {
  local name=$1 folder=$2; shift 2
  local started=$scratch/started-$name
  mkdir -p "$started"
  (cd "$started" && exec env -u TRESMONT_STORE_ROOT -u XDG_DATA_HOME -u XDG_CONFIG_HOME \
     PATH="$prefix/bin:$PATH" "$@" tresmont >"$scratch/$name.out" 2>"$scratch/$name.err") &
  local pid=$!
  # Up once the profile is written and the game catches SIGTERM (its close handler is
  # installed once the window shows). The bound only stops a hung test.
  catches_term() { local mask; mask=$(awk '/^SigCgt:/{print $2}' "/proc/$pid/status" 2>/dev/null) &&
                   (( (16#${mask:-0} >> 14) & 1 )); }
  for _ in $(seq 1 600); do
    [ -s "$folder/$profile" ] && catches_term && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -TERM "$pid" 2>/dev/null || true
  local status=0
  wait "$pid" || status=$?
  echo "$status" >"$scratch/$name.status"
  check "$name: the game closed normally" test "$status" -eq 0
  [ "$status" -eq 0 ] || cat "$scratch/$name.err" >&2
  check "$name: nothing was written where the game was started" test -z "$(ls -A "$started")"
}

links_are_right() {
  local folder=$1 f
  for f in "$prefix"/share/tresmont/*.ogg "$prefix/share/tresmont/voice"; do
    [ "$(readlink "$folder/$(basename "$f")")" = "$f" ] || { echo "not linked: $folder/$(basename "$f")" >&2; return 1; }
  done
}
player_folder_is_whole() {
  local who=$1 folder=$2
  check "$who: the game definition is a copy of the installed one" cmp -s "$folder/$definition" "$prefix/share/tresmont/$definition"
  check "$who: the copy is the player's own file, not a link" test ! -L "$folder/$definition"
  check "$who: every music file and the voice folder are links to the installed ones" links_are_right "$folder"
  check "$who: the voice lines are reached through the link" test -f "$folder/voice/newhighscore.ogg"
  check "$who: the profile is in the player's folder" test "$(stat -c %s "$folder/$profile" 2>/dev/null)" = 8076
}

p1=$scratch/one
play first "$p1/data/tresmont" HOME="$p1" XDG_DATA_HOME="$p1/data" XDG_CONFIG_HOME="$p1/config"
player_folder_is_whole first "$p1/data/tresmont"
check "first: the settings store holds the profile under XDG_CONFIG_HOME" \
  test "$(stat -c %s "$p1/config/tresmont/store/$store_profile" 2>/dev/null)" = 8076
check "first: nothing went to the default folders when XDG said otherwise" test ! -e "$p1/.local/share/tresmont"

# Damage: a truncated game definition, a missing link, a link that leads elsewhere, a
# file in place of a link, and a dangling link left by an older install.
f1=$p1/data/tresmont
cp "$f1/$profile" "$scratch/profile-before-repair"
head -c 100 "$prefix/share/tresmont/$definition" >"$f1/$definition.part" && mv "$f1/$definition.part" "$f1/$definition"
rm "$f1/song1.ogg"
rm "$f1/voice" && ln -s "$scratch/nowhere" "$f1/voice"
rm "$f1/s1.ogg" && echo "not music" >"$f1/s1.ogg"
ln -s "$scratch/old-prefix/share/tresmont/oldtune.ogg" "$f1/oldtune.ogg"
play repaired "$f1" HOME="$p1" XDG_DATA_HOME="$p1/data" XDG_CONFIG_HOME="$p1/config"
player_folder_is_whole repaired "$f1"
check "repaired: the old install's dangling link is gone" test ! -L "$f1/oldtune.ogg"
check "repaired: standard error names what was put right" \
  grep -q "tresmont: repaired in $f1: .*$definition.*" "$scratch/repaired.err"
check "repaired: the player's profile came through" test -s "$f1/$profile"

# A second player of the machine, with no XDG variables: the default folders of their home.
p2=$scratch/two
play second "$p2/.local/share/tresmont" HOME="$p2"
player_folder_is_whole second "$p2/.local/share/tresmont"
check "second: a settings store of their own" test -s "$p2/.config/tresmont/store/$store_profile"
check "second: the first player's profile was not touched" \
  test "$(stat -c %s "$f1/$profile")" = 8076

snapshot >"$scratch/prefix-after"
check "nothing under the prefix was written, added or removed" diff -u "$scratch/prefix-before" "$scratch/prefix-after"

chmod -R u+w "$scratch"
if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed; the scratch folder $scratch is kept" >&2
  exit 1
fi
rm -rf "$scratch"
echo "all install checks passed"
