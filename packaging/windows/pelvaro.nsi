; The Windows installer of Pelvaro, made by makensis from the folder that
; `scripts/windows/package` fills (the same files as the zip):
;   makensis -DVERSION=1.0.1 -DSTAGE=<folder> -DOUTFILE=<setup.exe> pelvaro.nsi
; It installs for the current user without administrator rights, and for all
; users when it runs elevated. /S installs silently. The uninstaller removes
; every file and registry key the installer added, and nothing else.
Unicode true
ManifestDPIAware true
SetCompressor /SOLID lzma

!define APPNAME "Pelvaro"
!define PROGID_PREFIX "Pelvaro"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pelvaro"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Pelvaro"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "${APPNAME} ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user

!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Japanese"

; One data file kind: its extension, its description and its icon.
!macro RegisterKind EXT DESCRIPTION ICON
  WriteRegStr SHCTX "Software\Classes\.${EXT}" "" "${PROGID_PREFIX}.${EXT}"
  WriteRegStr SHCTX "Software\Classes\${PROGID_PREFIX}.${EXT}" "" "${DESCRIPTION}"
  WriteRegStr SHCTX "Software\Classes\${PROGID_PREFIX}.${EXT}\DefaultIcon" "" "$INSTDIR\icons\${ICON}.ico"
  WriteRegStr SHCTX "Software\Classes\${PROGID_PREFIX}.${EXT}\shell\open\command" "" '"$INSTDIR\pelvaro.exe" "%1"'
!macroend
; Removes what RegisterKind wrote; the extension's key only while it still
; points at this program (another program may have taken it since).
!macro UnregisterKind EXT
  DeleteRegKey SHCTX "Software\Classes\${PROGID_PREFIX}.${EXT}"
  ReadRegStr $0 SHCTX "Software\Classes\.${EXT}" ""
  ${If} $0 == "${PROGID_PREFIX}.${EXT}"
    DeleteRegKey SHCTX "Software\Classes\.${EXT}"
  ${EndIf}
!macroend

Function .onInit
  !insertmacro MULTIUSER_INIT
FunctionEnd
Function un.onInit
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Pelvaro"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}\*.*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Pelvaro.lnk" "$INSTDIR\pelvaro.exe"

  !insertmacro RegisterKind STE "ひずみ計データ" data
  !insertmacro RegisterKind TLE "傾斜計データ" data
  !insertmacro RegisterKind WLE "水位データ" data
  !insertmacro RegisterKind RDF "雨量データ" data
  !insertmacro RegisterKind TDE "時系列データ" data
  !insertmacro RegisterKind OGF "時系列図の設定" figure
  !insertmacro RegisterKind ITG "図面の配置" figure
  !insertmacro RegisterKind CLM "地層データ" figure
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${APPNAME}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "Pelvaro"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pelvaro.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  !insertmacro UnregisterKind STE
  !insertmacro UnregisterKind TLE
  !insertmacro UnregisterKind WLE
  !insertmacro UnregisterKind RDF
  !insertmacro UnregisterKind TDE
  !insertmacro UnregisterKind OGF
  !insertmacro UnregisterKind ITG
  !insertmacro UnregisterKind CLM
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  Delete "$SMPROGRAMS\Pelvaro.lnk"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  ; The files it installed, from the list the package script wrote; the
  ; user's own files beside them (settings, lists) stay.
  !include "${STAGE}\uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
