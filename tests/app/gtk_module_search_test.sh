#!/usr/bin/env bash
# Both programs run as an operator runs them, on a virtual X screen, under a desktop whose
# platform theme for Qt is GTK's (XDG_CURRENT_DESKTOP=GNOME), or with GTK's theme asked for by
# name, and a stand-in library (which writes down the folder it was loaded from) planted where GTK
# and GIO would load modules from the current folder: GTK_PATH with GTK_MODULES or GTK3_MODULES,
# GIO_EXTRA_MODULES, GIO_MODULE_DIR, and a gtk-modules line in the settings of a relative
# XDG_CONFIG_HOME. Once a window shows, Qt has loaded its theme; nothing planted may be loaded.
# Qt's GTK theme (Debian's qt6-gtk-platformtheme) must be installed, or the test shows nothing.
# Usage: gtk_module_search_test.sh PANEL SIM_PANEL PLANTED_LIBRARY QT_PLUGINS
set -uo pipefail
panel=$1 sim=$2 planted=$3 qt_plugins=$4
[ -e "$qt_plugins/platformthemes/libqgtk3.so" ] || {
    echo "Qt's GTK platform theme is not installed (qt6-gtk-platformtheme)" >&2
    exit 1
}
source "$(dirname "$0")/virtual_screen.sh"
start_virtual_screen || exit 1
here="$work/here"
mkdir -p "$here/3.0.0/modules" "$here/gio" "$here/config/gtk-3.0"
cp "$planted" "$here/3.0.0/modules/libplanted.so"
cp "$planted" "$here/gio/libplanted.so"
printf '[Settings]\ngtk-modules=%s\n' "$here/3.0.0/modules/libplanted.so" \
    >"$here/config/gtk-3.0/settings.ini"

failed=0
while read -r name variables; do
    for program in "$panel" "$sim"; do
        case_name="$name-$(basename "$program")" mark="$work/$name-$(basename "$program").mark"
        # shellcheck disable=SC2086 # the variables are words of their own
        (cd "$here" && exec env -u LD_LIBRARY_PATH -u QT_PLUGIN_PATH -u QT_QPA_PLATFORMTHEME \
            QT_QPA_PLATFORM=xcb PLANTED_MARK_FILE="$mark" $variables "$program") \
            2>"$work/$case_name.err" &
        panel_pid=$!
        window=$(panel_window)
        sleep 0.5
        kill "$panel_pid" 2>/dev/null
        wait "$panel_pid"
        panel_pid=
        if [ -z "$window" ]; then
            echo "FAILED: $case_name: no window: $(cat "$work/$case_name.err")" >&2
            failed=1
        elif [ -e "$mark" ]; then
            echo "FAILED: $case_name: the planted library was loaded from $(cat "$mark")" >&2
            failed=1
        else
            echo "ok: $case_name: nothing planted was loaded"
        fi
    done
done <<CASES
gtk-path-modules       XDG_CURRENT_DESKTOP=GNOME GTK_PATH=. GTK_MODULES=planted
gtk-path-gtk3-modules  XDG_CURRENT_DESKTOP=GNOME GTK_PATH=. GTK3_MODULES=planted
gio-extra-modules      XDG_CURRENT_DESKTOP=GNOME GIO_EXTRA_MODULES=./gio
gio-module-dir         XDG_CURRENT_DESKTOP=GNOME GIO_MODULE_DIR=./gio
relative-config-home   XDG_CURRENT_DESKTOP=GNOME XDG_CONFIG_HOME=config
xfce-gtk-path          XDG_CURRENT_DESKTOP=XFCE GTK_PATH=. GTK_MODULES=planted
theme-asked-by-name    QT_QPA_PLATFORMTHEME=gtk3 GTK_PATH=. GTK_MODULES=planted
CASES
exit $failed
