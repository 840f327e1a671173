; The Windows installer: both programs and the licence in one folder (under Program Files unless
; the user picks another), a Start-menu entry for each program, and an uninstaller registered in
; Add/Remove Programs. Nothing else is written. installer.cmake defines VERSION, PANEL,
; SIM_PANEL, LICENSE and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define NAME "ZAQ-415 / XDP-926 Test Panel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zaq415xdp926"
; The shortcuts' file names cannot hold the name's slash.
!define PANEL_SHORTCUT "$SMPROGRAMS\ZAQ-415 XDP-926 Test Panel.lnk"
!define SIM_PANEL_SHORTCUT "$SMPROGRAMS\ZAQ-415 XDP-926 Test Panel (Simulated Bench).lnk"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\zaq415xdp926"

!include "MUI2.nsh"
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section
    SetOutPath "$INSTDIR"
    File "/oname=zaq415xdp926.exe" "${PANEL}"
    File "/oname=zaq415xdp926-sim.exe" "${SIM_PANEL}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The entries are every user's, as the programs are.
    SetShellVarContext all
    CreateShortcut "${PANEL_SHORTCUT}" "$INSTDIR\zaq415xdp926.exe"
    CreateShortcut "${SIM_PANEL_SHORTCUT}" "$INSTDIR\zaq415xdp926-sim.exe"

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "the zaq415xdp926 authors"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zaq415xdp926.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Removes what the installer wrote, file by file: the folder goes only if nothing else is left in
; it, since the user may have installed into a folder that holds other files.
Section "Uninstall"
    SetShellVarContext all
    Delete "${PANEL_SHORTCUT}"
    Delete "${SIM_PANEL_SHORTCUT}"
    Delete "$INSTDIR\zaq415xdp926.exe"
    Delete "$INSTDIR\zaq415xdp926-sim.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
