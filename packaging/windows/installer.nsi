; The Windows installer: both programs and the licence in one folder (under Program Files unless
; the user picks another), a Start-menu entry for each program, and an uninstaller registered in
; Add/Remove Programs. Nothing else is written. Its pages, the licence they show and the Start
; menu's entries are in Japanese or in English, as Windows' display language is (NSIS picks it,
; English when it is neither). installer.cmake defines VERSION, PANEL, SIM_PANEL, LICENSE,
; LICENSE_JA and OUTFILE.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define NAME "ZAQ-415 / XDP-926 Test Panel"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\zaq415xdp926"
; The Start menu's entries in each language; their file names cannot hold the name's slash.
!define PANEL_SHORTCUT_EN "ZAQ-415 XDP-926 Test Panel"
!define SIM_PANEL_SHORTCUT_EN "ZAQ-415 XDP-926 Test Panel (Simulated Bench)"
!define PANEL_SHORTCUT_JA "ZAQ-415 XDP-926 テストパネル"
!define SIM_PANEL_SHORTCUT_JA "ZAQ-415 XDP-926 テストパネル (模擬ベンチ)"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\zaq415xdp926"

!include "MUI2.nsh"
!insertmacro MUI_PAGE_LICENSE $(LicenseText)
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
; The last page offers to start the simulated panel, which needs no GPIB board.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT $(StartSimPanel)
!define MUI_FINISHPAGE_RUN_FUNCTION StartSimPanel
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first is the one used when Windows' display language is neither.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Japanese"

LicenseLangString LicenseText ${LANG_ENGLISH} "${LICENSE}"
LicenseLangString LicenseText ${LANG_JAPANESE} "${LICENSE_JA}"
LangString PanelShortcut ${LANG_ENGLISH} "${PANEL_SHORTCUT_EN}"
LangString PanelShortcut ${LANG_JAPANESE} "${PANEL_SHORTCUT_JA}"
LangString SimPanelShortcut ${LANG_ENGLISH} "${SIM_PANEL_SHORTCUT_EN}"
LangString SimPanelShortcut ${LANG_JAPANESE} "${SIM_PANEL_SHORTCUT_JA}"
LangString StartSimPanel ${LANG_ENGLISH} "Start the panel on the simulated bench"
LangString StartSimPanel ${LANG_JAPANESE} "模擬ベンチ上のパネルを起動する"

; The installer runs as an administrator; the panel is started through Explorer, as the user who
; is logged in, not with the installer's rights.
Function StartSimPanel
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\zaq415xdp926-sim.exe"'
FunctionEnd

Section
    SetOutPath "$INSTDIR"
    File "/oname=zaq415xdp926.exe" "${PANEL}"
    File "/oname=zaq415xdp926-sim.exe" "${SIM_PANEL}"
    File "/oname=LICENSE.txt" "${LICENSE}"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    ; The entries are every user's, as the programs are.
    SetShellVarContext all
    CreateShortcut "$SMPROGRAMS\$(PanelShortcut).lnk" "$INSTDIR\zaq415xdp926.exe"
    CreateShortcut "$SMPROGRAMS\$(SimPanelShortcut).lnk" "$INSTDIR\zaq415xdp926-sim.exe"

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
; it, since the user may have installed into a folder that holds other files. The entries are
; removed under both languages' names: the installer may have run in the other one.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PANEL_SHORTCUT_EN}.lnk"
    Delete "$SMPROGRAMS\${SIM_PANEL_SHORTCUT_EN}.lnk"
    Delete "$SMPROGRAMS\${PANEL_SHORTCUT_JA}.lnk"
    Delete "$SMPROGRAMS\${SIM_PANEL_SHORTCUT_JA}.lnk"
    Delete "$INSTDIR\zaq415xdp926.exe"
    Delete "$INSTDIR\zaq415xdp926-sim.exe"
    Delete "$INSTDIR\LICENSE.txt"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
