#!/usr/bin/env bash
# Installs the built program into a temporary prefix (DESTDIR) and starts it as the desktop
# entry does, offscreen, for a user with an empty home. The user's data folder must be
# filled from the shipped folder, the program's save on closing must land there, and the
# shipped folder (made read-only) must stay as installed.
# Usage: InstalledProgramTest.sh BUILD_DIR CMAKE_COMMAND
set -euo pipefail
build=$1
cmake=$2

work=$(mktemp -d)
cleanup() {
    [ -n "${pid:-}" ] && kill -KILL "$pid" 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

root=$work/root
home=$work/home
mkdir -p "$home"
DESTDIR=$root "$cmake" --install "$build" --prefix /usr >/dev/null

shipped=$root/usr/share/vellorin
entry=$root/usr/share/applications/vellorin.desktop
for installed in "$entry" "$root/usr/share/icons/hicolor/scalable/apps/vellorin.svg" \
    "$root/usr/share/metainfo/org.vellorin.vellorin.metainfo.xml" \
    "$shipped/DATA/Rune.DAT" "$shipped/RUNE/RUNE1.DAT" "$shipped/HELP/index.html"; do
    [ -f "$installed" ] || fail "not installed: ${installed#"$root"}"
done
[ ! -e "$shipped/vellorin.desktop" ] || fail "the desktop entry lies in the shipped folder too"

fingerprint() { (cd "$shipped" && find . -type f -exec sha256sum {} + | sort); }
shipped_before=$(fingerprint)
chmod -R a-w "$shipped"

# Started by the desktop entry's command, found on the path as the desktop finds it.
command=$(sed -n 's/^Exec=//p' "$entry")
data=$home/.local/share/vellorin
env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_DATA_DIRS HOME="$home" \
    PATH="$root/usr/bin:$PATH" QT_QPA_PLATFORM=offscreen $command >"$work/output" 2>&1 &
pid=$!

# Generous limits: a machine busy with other tests may start the program slowly. The
# first data file is watched closely, so that the request to end comes while the program
# still starts.
for _ in $(seq 3000); do
    [ -f "$data/DATA/Rune.DAT" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended at start: $(cat "$work/output")"
    sleep 0.02
done
[ -f "$data/DATA/Rune.DAT" ] || fail "the data folder was not filled"
settings_file=$(stat -c %i "$data/DATA/Rune.DAT")

# Asked to end as a desktop session asks, the program closes its table window once it is
# open and the event loop runs, which writes the settings and the history.
kill -TERM "$pid"
for _ in $(seq 1800); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end when asked: $(cat "$work/output")"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/output")"

for copied in DATA/SP1.DAT DATA/SP9.DAT RUNE/RUNE4.DAT; do
    cmp -s "$shipped/$copied" "$data/$copied" || fail "$copied was not copied from the shipped folder"
done
[ -w "$data/DATA/SP1.DAT" ] || fail "a copied data file is not the user's to change"
[ -d "$data/RUNE/RUNE_P" ] || fail "the folder of the card editor's pictures is missing"
[ -z "$(find "$data/PICT" "$data/WAV" "$data/HELP" -type f)" ] ||
    fail "pictures, sounds or help were copied instead of read from the shipped folder"
[ "$(stat -c %i "$data/DATA/Rune.DAT")" != "$settings_file" ] ||
    fail "the settings were not saved into the data folder"
[ -f "$data/DATA/LOG0.DAT" ] || fail "the history was not saved into the data folder"
[ "$(fingerprint)" = "$shipped_before" ] || fail "the shipped folder changed"
echo "installed program: data folder filled and saved in, shipped folder unchanged"
