;-------------------------------------------------------------
; This file is created with Wavelace automatically.
; Do not modify me.
;-------------------------------------------------------------

include TDFMacros.inc
include TDFHeaders.inc

BGLHeader 37, 35, 141, 139, LWMHeader, TerrainHeaderStart

LWMHeader label word
	LWMFileHeader 201h, LWMIndexStart, LWMDataStart, LWMEnd

LWMStart  label word
DataStart label word

;--------------------------------------------------------
LWMDataStart label word
LWMDataEnd label word
;--------------------------------------------------------

LWMIndexStart label word
	LWMIndexHeader 0, LWMIndexData

LWMIndexData label word
LWMEnd label word
;EOF
