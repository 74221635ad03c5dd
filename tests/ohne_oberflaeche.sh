#!/bin/sh
# Fails when any of the given programs would load Qt GUI or Qt Widgets.
status=0
for programm in "$@"; do
    bibliotheken=$(ldd "$programm") || { echo "ldd failed on $programm"; exit 1; }
    if echo "$bibliotheken" | grep -E 'libQt6(Gui|Widgets)\.so'; then
        echo "$programm loads Qt GUI or Qt Widgets"
        status=1
    fi
done
exit $status
