#!/bin/sh
# Builds the Debian package once, unpacks it into a scratch folder (nothing is
# installed on the machine) and checks the unpacked copy: the wizard starts
# from it and reaches its loaded state, the operator commands run, and the
# desktop entry, AppStream listing and MIME type pass their validators, and
# lintian finds nothing above its informational tags.
#
# usage: package-test.sh BUILD-DIR APP-ID
set -eu

build=$1
app_id=$2
work=$build/tests/packaging/work
rm -rf "$work"
mkdir -p "$work/home" "$work/tmp"
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}
check() {
    description=$1
    shift
    if "$@" >"$work/last.log" 2>&1; then
        echo "ok: $description"
    else
        fail "$description"
        sed 's/^/    /' "$work/last.log" >&2
    fi
}

# The package.
started=$(date +%s)
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb=$(ls "$work"/out/vellamor-stoupe_*.deb)
echo "built $(basename "$deb") in $(($(date +%s) - started)) s"
dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for dep in libqt6widgets6 libqt6svg6 libturbojpeg0 libc6 qt6-qpa-plugins; do
    case "$depends" in *"$dep"*) ;; *) fail "Depends lacks $dep" ;; esac
done

# Everything the desktop needs, where it looks for it.
for file in bin/vellamor-stoupe bin/stoupe-res bin/stoupe-request bin/vellamor-service bin/zavtool \
    lib/vellamor-stoupe/vellamor-stoupe lib/vellamor-stoupe/Lang/EN/TextCore.dll \
    "lib/vellamor-stoupe/Lang/EN/Online Help.pdf" lib/vellamor-stoupe/Neutral/GraphicalChoices.dll \
    share/applications/vellamor-stoupe.desktop share/metainfo/"$app_id".metainfo.xml \
    share/mime/packages/vellamor-stoupe.xml share/icons/hicolor/scalable/apps/vellamor-stoupe.svg \
    share/man/man1/vellamor-stoupe.1.gz share/man/man1/zavtool.1.gz share/doc/vellamor-stoupe/copyright \
    share/doc/vellamor-stoupe/changelog.gz; do
    [ -e "$usr/$file" ] || fail "package lacks /usr/$file"
done
for size in 16 24 32 48 64 128 256; do
    png=$usr/share/icons/hicolor/${size}x${size}/apps/vellamor-stoupe.png
    # PNG signature, then the IHDR chunk's width and height (big-endian).
    header=$(od -An -tx1 -N24 "$png" 2>/dev/null | tr -d ' \n')
    expected=$(printf '89504e470d0a1a0a0000000d49484452%08x%08x' "$size" "$size")
    [ "$header" = "$expected" ] || fail "icon ${size}x${size} is not a ${size} x ${size} PNG"
done

# The unpacked programs. Settings and temporary files stay in the scratch folder.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" TMPDIR="$work/tmp"
export QT_QPA_PLATFORM=offscreen
check "wizard reaches its loaded state from the package" \
    sh -c 'STOUPE_BENCH_LOADED=1 timeout 60 "$1" | grep -q "^loaded_ns [0-9]"' sh "$usr/bin/vellamor-stoupe"
check "stoupe-res reads the packaged TextCore.dll" \
    "$usr/bin/stoupe-res" version "$usr/lib/vellamor-stoupe/Lang/EN/TextCore.dll"
check "stoupe-request --help" sh -c '"$1" --help | grep -q upload' sh "$usr/bin/stoupe-request"
check "zavtool checks a file it cannot find" \
    sh -c '"$1" check "$2/none.zav"; [ $? -eq 1 ]' sh "$usr/bin/zavtool" "$work"
check "vellamor-service --help" sh -c '"$1" --help | grep -q -- --port' sh "$usr/bin/vellamor-service"

# The desktop files, each with its own validator.
check "desktop-file-validate" desktop-file-validate "$usr/share/applications/vellamor-stoupe.desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml"
check "MIME XML is well-formed" xmllint --noout "$usr/share/mime/packages/vellamor-stoupe.xml"
mkdir -p "$work/mime/packages"
cp "$usr/share/mime/packages/vellamor-stoupe.xml" "$work/mime/packages/"
check "update-mime-database takes the MIME XML" update-mime-database "$work/mime"
check "the MIME database globs *.zav" \
    grep -qx '50:application/x-vellamor-acquisition:\*\.zav' "$work/mime/globs2"
check "the MIME database knows the ZAV signature" grep -q 'application/x-vellamor-acquisition' "$work/mime/magic"

# Debian's own checks of the package: no error and no warning may remain.
check "lintian" lintian --fail-on error,warning "$deb"

# The names the desktop entry gives resolve inside the package.
entry=$usr/share/applications/vellamor-stoupe.desktop
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -x "$usr/bin/$exec_name" ] || fail "Exec=$exec_name is not in /usr/bin"
[ -e "$usr/share/icons/hicolor/scalable/apps/$icon_name.svg" ] || fail "Icon=$icon_name is not installed"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
