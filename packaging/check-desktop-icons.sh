#!/bin/sh
# Usage: check-desktop-icons.sh TREE DESKTOP_ENTRY...
# Fails when a desktop entry's icon is not installed in TREE's hicolor theme, both as an SVG and a
# 48 x 48 PNG, or when two entries share an icon: each program is told apart in the menu.
set -eu
tree=$1
shift
status=0
icons=
for entry in "$@"; do
    icon=$(sed -n 's/^Icon=//p' "$entry")
    for file in "scalable/apps/$icon.svg" "48x48/apps/$icon.png"; do
        if [ ! -f "$tree/usr/share/icons/hicolor/$file" ]; then
            echo "$(basename "$entry"): icon $file is not installed"
            status=1
        fi
    done
    case " $icons " in *" $icon "*)
        echo "$(basename "$entry"): icon $icon is another entry's too"
        status=1
        ;;
    esac
    icons="$icons $icon"
done
exit $status
