;-------------------------------------------------------------
; This file is created with Wavelace automatically.
; Do not modify me.
;-------------------------------------------------------------

include TDFMacros.inc
include TDFHeaders.inc

BGLHeader 37, 35, 141, 139, TerrainHeaderStart, VTPHeader

VTPHeader label word
	VTPFileHeader 256, VTPIndexStart, TextureStart, VTPEnd

;--------------------------------------------------------
VTPDataStart label word
VTPDataEnd label word
;--------------------------------------------------------

VTPIndexStart label word
	VTPIndexHeader 0, VTPIndexData, VTPDataStart

VTPIndexData label word
;--------------------------------------------------------

TextureStart label word
	VTPTextureListHeader 1, TextureIndexStart, TextureDataStart, TextureDataEnd
TextureIndexStart label word
	VTPTextureListEntry TextureDataStart, TextureDataStart_0, TextureDataEnd_0
TextureDataStart label word
TextureDataStart_0 label word
	VTPTextureName "1029"
	VTPTextureType 2, 0, 0, 4
TextureDataEnd_0 label word
TextureDataEnd label word
VTPEnd label word
;EOF
