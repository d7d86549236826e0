;-------------------------------------------------------------
; This file is created with Wavelace automatically.
; Do not modify me.
;-------------------------------------------------------------

include TDFMacros.inc
include TDFHeaders.inc

BGLHeader 36, 35, 141, 139, TerrainHeaderStart, VTPHeader

VTPHeader label word
	VTPFileHeader 256, VTPIndexStart, TextureStart, VTPEnd

;--------------------------------------------------------
VTPDataStart label word
VTPDataStart_0 label word
	VTPDataArea 1, 0, 0, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 0, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 1, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 2, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 3, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 4, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 5, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 6, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 7, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 8, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 9, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 10, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 11, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 12, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 13, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 14, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 15, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 16, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 17, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 18, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 19, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 20, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 21, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 22, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 23, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 24, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 25, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 26, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 27, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 28, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 29, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 30, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 0
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 1
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 2
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 3
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 4
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 5
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 6
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 7
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 8
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 9
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 10
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 11
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 12
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 13
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 14
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 15
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 16
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 17
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 18
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 19
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 20
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 21
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 22
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 23
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 24
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 25
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 27
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 28
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 29
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 30
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 0, 31, 31
		VTPLayer 8, 1
		VTPNumTexturesInLayer 0, 0
	VTPDataArea 1, 1, 10, 26
		VTPLayer 8, 1
		VTPNumTexturesInLayer 1, 0
		VTPTextureId 0, 0
		VTPPolyCount 93, 0
		VTPPolyMethod2 3, 1, 0
			VTPWidePoint 10244, 1, 12240, 0
			VTPWidePointWidth 80
			VTPWidePoint 10093, 0, 12104, 0
			VTPWidePoint 10028, 0, 12240, 0
		VTPPolyMethod2 3, 1, 0
			VTPWidePoint 4335, 1, 12240, 0
			VTPWidePointWidth 80
			VTPWidePoint 4335, 0, 12155, 0
			VTPWidePoint 4439, 0, 12240, 0
		VTPPolyMethod2 6, 1, 0
			VTPWidePoint 5099, 1, 12240, 0
			VTPWidePointWidth 80
			VTPWidePoint 5099, 0, 11932, 0
			VTPWidePoint 5099, 0, 11624, 0
			VTPWidePoint 5201, 0, 11673, 0
			VTPWidePoint 5236, 0, 11956, 0
			VTPWidePoint 5271, 0, 12240, 0
		VTPPolyMethod2 6, 1, 0
			VTPWidePoint 5446, 1, 12240, 0
			VTPWidePointWidth 80
			VTPWidePoint 5428, 0, 12151, 0
			VTPWidePoint 5577, 0, 12058, 0
			VTPWidePoint 5624, 0, 12199, 0
			VTPWidePoint 5693, 0, 12113, 0
			VTPWidePoint 5872, 0, 12240, 0
		VTPPolyMethod2 31, 1, 0
		VTPPolyMethod2Ex 240
			VTPWidePoint 5878, 1, 12240, 0
			VTPWidePointWidth 80
			VTPWidePoint 5970, 0, 12173, 0
			VTPWidePoint 5891, 0, 12110, 0
			VTPWidePoint 5910, 0, 12088, 0
			VTPWidePoint 5865, 0, 12088, 0
			VTPWidePoint 5865, 0, 11927, 0
			VTPWidePoint 5748, 0, 11800, 0
			VTPWidePoint 5631, 0, 11673, 0
			VTPWidePoint 5482, 0, 11673, 0
			VTPWidePoint 5482, 0, 11499, 0
			VTPWidePoint 5673, 0, 11561, 0
			VTPWidePoint 5865, 0, 11622, 0
			VTPWidePoint 5913, 0, 11673, 0
			VTPWidePoint 5954, 0, 11746, 0
			VTPWidePoint 5949, 0, 11675, 0
			VTPWidePoint 6051, 0, 11611, 0
			VTPWidePoint 6113, 0, 11724, 0
			VTPWidePoint 6034, 0, 11889, 0
			VTPWidePoint 6080, 0, 11935, 0
			VTPWidePoint 6183, 0, 11815, 0
			VTPWidePoint 6286, 0, 11695, 0
			VTPWidePoint 6390, 0, 11575, 0
			VTPWidePoint 6493, 0, 11456, 0
			VTPWidePoint 6382, 0, 11436, 0
			VTPWidePoint 6354, 0, 11469, 0
			VTPWidePoint 6161, 0, 11706, 0
			VTPWidePoint 6093, 0, 11584, 0
			VTPWidePoint 6197, 0, 11513, 0
			VTPWidePoint 6148, 0, 11423, 0
			VTPWidePoint 6098, 0, 11334, 0
			VTPWidePoint 5999, 0, 11155, 0
			VTPWidePoint 5875, 0, 10931, 0
			VTPWidePoint 5801, 0, 10797, 0
			VTPWidePoint 5533, 0, 10820, 0
			VTPWidePoint 5407, 0, 11017, 0
			VTPWidePoint 5354, 0, 10965, 0
			VTPWidePoint 5317, 0, 10927, 0
			VTPWidePoint 5240, 0, 10989, 0
			VTPWidePoint 5143, 0, 10898, 0
			VTPWidePoint 5099, 0, 10946, 0
			VTPWidePoint 5099, 0, 10856, 0
			VTPWidePoint 5029, 0, 10790, 0
			VTPWidePoint 5044, 0, 10663, 0
			VTPWidePoint 5214, 0, 10647, 0
			VTPWidePoint 5385, 0, 10630, 0
			VTPWidePoint 5472, 0, 10530, 0
			VTPWidePoint 5458, 0, 10630, 0
			VTPWidePoint 5819, 0, 10577, 0
			VTPWidePoint 5815, 0, 10556, 0
			VTPWidePoint 5722, 0, 10461, 0
			VTPWidePoint 5760, 0, 10424, 0
			VTPWidePoint 5652, 0, 10398, 0
			VTPWidePoint 5593, 0, 10441, 0
			VTPWidePoint 5495, 0, 10512, 0
			VTPWidePoint 5565, 0, 10419, 0
			VTPWidePoint 5634, 0, 10325, 0
			VTPWidePoint 5601, 0, 10261, 0
			VTPWidePoint 5503, 0, 10068, 0
			VTPWidePoint 5372, 0, 9810, 0
			VTPWidePoint 5236, 0, 9771, 0
			VTPWidePoint 5099, 0, 9732, 0
			VTPWidePoint 5037, 0, 9599, 0
			VTPWidePoint 5099, 0, 9448, 0
			VTPWidePoint 5109, 0, 9439, 0
			VTPWidePoint 5252, 0, 9307, 0
			VTPWidePoint 5213, 0, 9301, 0
			VTPWidePoint 5251, 0, 9197, 0
			VTPWidePoint 5329, 0, 9236, 0
			VTPWidePoint 5346, 0, 9221, 0
			VTPWidePoint 5344, 0, 9244, 0
			VTPWidePoint 5349, 0, 9246, 0
			VTPWidePoint 5354, 0, 9071, 0
			VTPWidePoint 5357, 0, 8983, 0
			VTPWidePoint 5359, 0, 8896, 0
			VTPWidePoint 5423, 0, 8906, 0
			VTPWidePoint 5354, 0, 8770, 0
			VTPWidePoint 5482, 0, 8702, 0
			VTPWidePoint 5482, 0, 8926, 0
			VTPWidePoint 5629, 0, 9163, 0
			VTPWidePoint 5649, 0, 9197, 0
			VTPWidePoint 5817, 0, 9468, 0
			VTPWidePoint 5863, 0, 9433, 0
			VTPWidePoint 5899, 0, 9406, 0
			VTPWidePoint 6013, 0, 9594, 0
			VTPWidePoint 6076, 0, 9492, 0
			VTPWidePoint 6062, 0, 9256, 0
			VTPWidePoint 6160, 0, 9244, 0
			VTPWidePoint 6152, 0, 9163, 0
			VTPWidePoint 6395, 0, 9120, 0
			VTPWidePoint 6638, 0, 9077, 0
			VTPWidePoint 6631, 0, 9186, 0
			VTPWidePoint 6624, 0, 9296, 0
			VTPWidePoint 6413, 0, 9368, 0
			VTPWidePoint 6738, 0, 9320, 0
			VTPWidePoint 6756, 0, 9014, 0
			VTPWidePoint 6902, 0, 9026, 0
			VTPWidePoint 6903, 0, 9114, 0
			VTPWidePoint 7050, 0, 9192, 0
			VTPWidePoint 7254, 0, 9197, 0
			VTPWidePoint 7241, 0, 9184, 0
			VTPWidePoint 7318, 0, 9101, 0
			VTPWidePoint 7395, 0, 9019, 0
			VTPWidePoint 7544, 0, 9184, 0
			VTPWidePoint 7395, 0, 9346, 0
			VTPWidePoint 7327, 0, 9274, 0
			VTPWidePoint 7302, 0, 9509, 0
			VTPWidePoint 7576, 0, 9593, 0
			VTPWidePoint 7655, 0, 9510, 0
			VTPWidePoint 7737, 0, 9713, 0
			VTPWidePoint 7887, 0, 9599, 0
			VTPWidePoint 7777, 0, 9599, 0
			VTPWidePoint 7777, 0, 9383, 0
			VTPWidePoint 7858, 0, 9471, 0
			VTPWidePoint 7940, 0, 9559, 0
			VTPWidePoint 8137, 0, 9409, 0
			VTPWidePoint 8203, 0, 9359, 0
			VTPWidePoint 8433, 0, 9185, 0
			VTPWidePoint 8466, 0, 9160, 0
			VTPWidePoint 8280, 0, 8987, 0
			VTPWidePoint 8187, 0, 8900, 0
			VTPWidePoint 8094, 0, 8814, 0
			VTPWidePoint 8131, 0, 8770, 0
			VTPWidePoint 8112, 0, 8770, 0
			VTPWidePoint 8160, 0, 8719, 0
			VTPWidePoint 8160, 0, 8735, 0
			VTPWidePoint 8307, 0, 8557, 0
			VTPWidePoint 8608, 0, 8485, 0
			VTPWidePoint 8564, 0, 8406, 0
			VTPWidePoint 8431, 0, 8447, 0
			VTPWidePoint 8298, 0, 8488, 0
			VTPWidePoint 8357, 0, 8403, 0
			VTPWidePoint 8286, 0, 8320, 0
			VTPWidePoint 8227, 0, 8355, 0
			VTPWidePoint 8292, 0, 8355, 0
			VTPWidePoint 8160, 0, 8505, 0
			VTPWidePoint 8077, 0, 8430, 0
			VTPWidePoint 7995, 0, 8355, 0
			VTPWidePoint 8202, 0, 8355, 0
			VTPWidePoint 8287, 0, 8270, 0
			VTPWidePoint 8417, 0, 8398, 0
			VTPWidePoint 8593, 0, 8220, 0
			VTPWidePoint 8676, 0, 8381, 0
			VTPWidePoint 8704, 0, 8435, 0
			VTPWidePoint 8765, 0, 8355, 0
			VTPWidePoint 8716, 0, 8355, 0
			VTPWidePoint 8924, 0, 8130, 0
			VTPWidePoint 8924, 0, 8193, 0
			VTPWidePoint 9066, 0, 8166, 0
			VTPWidePoint 9132, 0, 8054, 0
			VTPWidePoint 9198, 0, 7941, 0
			VTPWidePoint 9307, 0, 7897, 0
			VTPWidePoint 9355, 0, 7941, 0
			VTPWidePoint 9307, 0, 8066, 0
			VTPWidePoint 9169, 0, 8146, 0
			VTPWidePoint 9123, 0, 8173, 0
			VTPWidePoint 9269, 0, 8219, 0
			VTPWidePoint 9237, 0, 8309, 0
			VTPWidePoint 9372, 0, 8361, 0
			VTPWidePoint 9380, 0, 8422, 0
			VTPWidePoint 9251, 0, 8441, 0
			VTPWidePoint 9273, 0, 8618, 0
			VTPWidePoint 9562, 0, 8582, 0
			VTPWidePoint 9571, 0, 8712, 0
			VTPWidePoint 9284, 0, 8704, 0
			VTPWidePoint 9301, 0, 8838, 0
			VTPWidePoint 9521, 0, 8804, 0
			VTPWidePoint 9740, 0, 8770, 0
			VTPWidePoint 9690, 0, 8770, 0
			VTPWidePoint 9690, 0, 8706, 0
			VTPWidePoint 9747, 0, 8769, 0
			VTPWidePoint 9757, 0, 8767, 0
			VTPWidePoint 9929, 0, 8960, 0
			VTPWidePoint 10032, 0, 9076, 0
			VTPWidePoint 10169, 0, 9230, 0
			VTPWidePoint 10306, 0, 9385, 0
			VTPWidePoint 10277, 0, 9420, 0
			VTPWidePoint 10268, 0, 9441, 0
			VTPWidePoint 10281, 0, 9489, 0
			VTPWidePoint 10294, 0, 9401, 0
			VTPWidePoint 10345, 0, 9431, 0
			VTPWidePoint 10404, 0, 9515, 0
			VTPWidePoint 10464, 0, 9600, 0
			VTPWidePoint 10389, 0, 9607, 0
			VTPWidePoint 10408, 0, 9620, 0
			VTPWidePoint 10433, 0, 9622, 0
			VTPWidePoint 10452, 0, 9614, 0
			VTPWidePoint 10487, 0, 9581, 0
			VTPWidePoint 10648, 0, 9776, 0
			VTPWidePoint 10729, 0, 9873, 0
			VTPWidePoint 10810, 0, 9970, 0
			VTPWidePoint 10837, 0, 9940, 0
			VTPWidePoint 10837, 0, 10002, 0
			VTPWidePoint 10981, 0, 10176, 0
			VTPWidePoint 11028, 0, 10057, 0
			VTPWidePoint 10952, 0, 9957, 0
			VTPWidePoint 10877, 0, 9858, 0
			VTPWidePoint 10965, 0, 9778, 0
			VTPWidePoint 11144, 0, 10013, 0
			VTPWidePoint 11232, 0, 9947, 0
			VTPWidePoint 11268, 0, 9994, 0
			VTPWidePoint 11168, 0, 10110, 0
			VTPWidePoint 11068, 0, 10226, 0
			VTPWidePoint 11290, 0, 10240, 0
			VTPWidePoint 11364, 0, 10038, 0
			VTPWidePoint 11393, 0, 10285, 0
			VTPWidePoint 11481, 0, 10233, 0
			VTPWidePoint 11568, 0, 10180, 0
			VTPWidePoint 11575, 0, 10291, 0
			VTPWidePoint 11445, 0, 10342, 0
			VTPWidePoint 11458, 0, 10564, 0
			VTPWidePoint 11472, 0, 10785, 0
			VTPWidePoint 11602, 0, 10799, 0
			VTPWidePoint 11602, 0, 10794, 0
			VTPWidePoint 11607, 0, 10799, 0
			VTPWidePoint 11731, 0, 10811, 0
			VTPWidePoint 11638, 0, 10828, 0
			VTPWidePoint 11654, 0, 10843, 0
			VTPWidePoint 11602, 0, 10906, 0
			VTPWidePoint 11434, 0, 10865, 0
			VTPWidePoint 11105, 0, 10923, 0
			VTPWidePoint 11108, 0, 11001, 0
			VTPWidePoint 11320, 0, 11127, 0
			VTPWidePoint 11476, 0, 11219, 0
			VTPWidePoint 11532, 0, 11252, 0
			VTPWidePoint 11445, 0, 11386, 0
			VTPWidePoint 11520, 0, 11472, 0
			VTPWidePoint 11418, 0, 11391, 0
			VTPWidePoint 11475, 0, 11263, 0
			VTPWidePoint 11413, 0, 11234, 0
			VTPWidePoint 11225, 0, 11145, 0
			VTPWidePoint 11055, 0, 11214, 0
			VTPWidePoint 11104, 0, 11206, 0
			VTPWidePoint 11035, 0, 11328, 0
			VTPWidePoint 11117, 0, 11270, 0
			VTPWidePoint 11050, 0, 11351, 0
			VTPWidePoint 11086, 0, 11329, 0
			VTPWidePoint 11116, 0, 11296, 0
			VTPWidePoint 11162, 0, 11365, 0
			VTPWidePoint 11087, 0, 11427, 0
			VTPWidePoint 11175, 0, 11474, 0
			VTPWidePoint 11220, 0, 11422, 0
			VTPWidePoint 11225, 0, 11501, 0
			VTPWidePoint 11278, 0, 11529, 0
			VTPWidePoint 11230, 0, 11569, 0
			VTPWidePoint 11237, 0, 11673, 0
			VTPWidePoint 11220, 0, 11673, 0
			VTPWidePoint 11220, 0, 11865, 0
			VTPWidePoint 11111, 0, 11769, 0
			VTPWidePoint 11002, 0, 11673, 0
			VTPWidePoint 11118, 0, 11539, 0
			VTPWidePoint 11007, 0, 11450, 0
			VTPWidePoint 10896, 0, 11360, 0
			VTPWidePoint 10716, 0, 11215, 0
			VTPWidePoint 10675, 0, 11181, 0
			VTPWidePoint 10706, 0, 11313, 0
			VTPWidePoint 10738, 0, 11444, 0
			VTPWidePoint 10703, 0, 11473, 0
			VTPWidePoint 10691, 0, 11482, 0
			VTPWidePoint 10593, 0, 11395, 0
			VTPWidePoint 10518, 0, 11499, 0
			VTPWidePoint 10443, 0, 11604, 0
			VTPWidePoint 10577, 0, 11724, 0
			VTPWidePoint 10525, 0, 11803, 0
			VTPWidePoint 10449, 0, 11734, 0
			VTPWidePoint 10373, 0, 11665, 0
			VTPWidePoint 10268, 0, 11853, 0
			VTPWidePoint 10195, 0, 11981, 0
			VTPWidePoint 10162, 0, 12040, 0
			VTPWidePoint 10321, 0, 12152, 0
			VTPWidePoint 10293, 0, 12200, 0
			VTPWidePoint 10266, 0, 12240, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 12240, 1, 4290, 0
			VTPWidePointWidth 80
			VTPWidePoint 11984, 0, 4281, 0
			VTPWidePoint 11865, 0, 4217, 0
			VTPWidePoint 11945, 0, 4080, 0
		VTPPolyMethod2 6, 1, 0
			VTPWidePoint 10561, 1, 4080, 0
			VTPWidePointWidth 80
			VTPWidePoint 10673, 0, 4217, 0
			VTPWidePoint 10509, 0, 4377, 0
			VTPWidePoint 10454, 0, 4430, 0
			VTPWidePoint 10234, 0, 4217, 0
			VTPWidePoint 10166, 0, 4080, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 9690, 1, 4080, 0
			VTPWidePointWidth 80
			VTPWidePoint 9690, 0, 4217, 0
			VTPWidePoint 9455, 0, 4217, 0
			VTPWidePoint 9583, 0, 4080, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11220, 1, 4217, 0
			VTPWidePointWidth 80
			VTPWidePoint 11454, 0, 4217, 0
			VTPWidePoint 11220, 0, 4470, 0
			VTPWidePoint 11220, 0, 4217, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 5482, 1, 4128, 0
			VTPWidePointWidth 80
			VTPWidePoint 5565, 0, 4217, 0
			VTPWidePoint 5482, 0, 4217, 0
			VTPWidePoint 5482, 0, 4128, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 6188, 1, 4631, 0
			VTPWidePointWidth 80
			VTPWidePoint 6247, 0, 4568, 0
			VTPWidePoint 6247, 0, 4631, 0
			VTPWidePoint 6188, 0, 4631, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 6868, 1, 4631, 0
			VTPWidePointWidth 80
			VTPWidePoint 6904, 0, 4592, 0
			VTPWidePoint 7012, 0, 4477, 0
			VTPWidePoint 7012, 0, 4631, 0
			VTPWidePoint 6868, 0, 4631, 0
		VTPPolyMethod2 6, 1, 0
			VTPWidePoint 7324, 1, 4217, 0
			VTPWidePointWidth 80
			VTPWidePoint 7395, 0, 4146, 0
			VTPWidePoint 7395, 0, 4217, 0
			VTPWidePoint 7490, 0, 4217, 0
			VTPWidePoint 7395, 0, 4318, 0
			VTPWidePoint 7324, 0, 4217, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 5865, 1, 4167, 0
			VTPWidePointWidth 80
			VTPWidePoint 5911, 0, 4217, 0
			VTPWidePoint 5865, 0, 4217, 0
			VTPWidePoint 5865, 0, 4167, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11918, 1, 5871, 0
			VTPWidePointWidth 80
			VTPWidePoint 11984, 0, 5800, 0
			VTPWidePoint 11984, 0, 5871, 0
			VTPWidePoint 11918, 0, 5871, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 6926, 1, 6285, 0
			VTPWidePointWidth 80
			VTPWidePoint 7012, 0, 6170, 0
			VTPWidePoint 7126, 0, 6285, 0
			VTPWidePoint 7012, 0, 6387, 0
			VTPWidePoint 6926, 0, 6285, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11984, 1, 6285, 0
			VTPWidePointWidth 80
			VTPWidePoint 12031, 0, 6285, 0
			VTPWidePoint 11984, 0, 6335, 0
			VTPWidePoint 11984, 0, 6285, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11984, 1, 6285, 0
			VTPWidePointWidth 80
			VTPWidePoint 11872, 0, 6285, 0
			VTPWidePoint 11984, 0, 6165, 0
			VTPWidePoint 11984, 0, 6285, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 7565, 1, 5871, 0
			VTPWidePointWidth 80
			VTPWidePoint 7618, 0, 5845, 0
			VTPWidePoint 7777, 0, 5766, 0
			VTPWidePoint 7811, 0, 5871, 0
			VTPWidePoint 7565, 0, 5871, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 7395, 1, 6110, 0
			VTPWidePointWidth 80
			VTPWidePoint 7557, 0, 6285, 0
			VTPWidePoint 7395, 0, 6285, 0
			VTPWidePoint 7395, 0, 6110, 0
		VTPPolyMethod2 6, 1, 0
			VTPWidePoint 6906, 1, 5458, 0
			VTPWidePointWidth 80
			VTPWidePoint 7012, 0, 5385, 0
			VTPWidePoint 7249, 0, 5458, 0
			VTPWidePoint 7012, 0, 5458, 0
			VTPWidePoint 7012, 0, 5620, 0
			VTPWidePoint 6906, 0, 5458, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 7541, 1, 5458, 0
			VTPWidePointWidth 80
			VTPWidePoint 7777, 0, 5369, 0
			VTPWidePoint 7791, 0, 5458, 0
			VTPWidePoint 7541, 0, 5458, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 7395, 1, 4490, 0
			VTPWidePointWidth 80
			VTPWidePoint 7525, 0, 4631, 0
			VTPWidePoint 7395, 0, 4772, 0
			VTPWidePoint 7395, 0, 4490, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 7259, 1, 5044, 0
			VTPWidePointWidth 80
			VTPWidePoint 7485, 0, 5044, 0
			VTPWidePoint 7395, 0, 5155, 0
			VTPWidePoint 7361, 0, 5127, 0
			VTPWidePoint 7259, 0, 5044, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 7642, 1, 7527, 0
			VTPWidePointWidth 80
			VTPWidePoint 7710, 0, 7445, 0
			VTPWidePoint 7777, 0, 7363, 0
			VTPWidePoint 7868, 0, 7445, 0
			VTPWidePoint 7959, 0, 7527, 0
			VTPWidePoint 7800, 0, 7527, 0
			VTPWidePoint 7642, 0, 7527, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 7348, 1, 7113, 0
			VTPWidePointWidth 80
			VTPWidePoint 7395, 0, 7113, 0
			VTPWidePoint 7395, 0, 7163, 0
			VTPWidePoint 7383, 0, 7151, 0
			VTPWidePoint 7348, 0, 7113, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 7012, 1, 6699, 0
			VTPWidePointWidth 80
			VTPWidePoint 7185, 0, 6699, 0
			VTPWidePoint 7098, 0, 6792, 0
			VTPWidePoint 7012, 0, 6886, 0
			VTPWidePoint 7012, 0, 6699, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11512, 1, 7113, 0
			VTPWidePointWidth 80
			VTPWidePoint 11602, 0, 7113, 0
			VTPWidePoint 11602, 0, 7209, 0
			VTPWidePoint 11512, 0, 7113, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 7630, 1, 6699, 0
			VTPWidePointWidth 80
			VTPWidePoint 7667, 0, 6655, 0
			VTPWidePoint 7777, 0, 6524, 0
			VTPWidePoint 7777, 0, 6699, 0
			VTPWidePoint 7861, 0, 6699, 0
			VTPWidePoint 7777, 0, 6833, 0
			VTPWidePoint 7630, 0, 6699, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11500, 1, 6699, 0
			VTPWidePointWidth 80
			VTPWidePoint 11602, 0, 6699, 0
			VTPWidePoint 11602, 0, 6808, 0
			VTPWidePoint 11500, 0, 6699, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 7326, 1, 6699, 0
			VTPWidePointWidth 80
			VTPWidePoint 7393, 0, 6629, 0
			VTPWidePoint 7395, 0, 6628, 0
			VTPWidePoint 7395, 0, 6699, 0
			VTPWidePoint 7326, 0, 6699, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11220, 1, 6232, 0
			VTPWidePointWidth 80
			VTPWidePoint 11311, 0, 6285, 0
			VTPWidePoint 11220, 0, 6461, 0
			VTPWidePoint 11220, 0, 6232, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 8857, 1, 7941, 0
			VTPWidePointWidth 80
			VTPWidePoint 8924, 0, 7868, 0
			VTPWidePoint 8924, 0, 7941, 0
			VTPWidePoint 8857, 0, 7941, 0
		VTPPolyMethod2 6, 1, 0
			VTPWidePoint 8010, 1, 7941, 0
			VTPWidePointWidth 80
			VTPWidePoint 8085, 0, 7842, 0
			VTPWidePoint 8160, 0, 7743, 0
			VTPWidePoint 8356, 0, 7941, 0
			VTPWidePoint 8160, 0, 8120, 0
			VTPWidePoint 8010, 0, 7941, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 10762, 1, 8355, 0
			VTPWidePointWidth 80
			VTPWidePoint 10837, 0, 8355, 0
			VTPWidePoint 10837, 0, 8437, 0
			VTPWidePoint 10762, 0, 8355, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11172, 1, 8355, 0
			VTPWidePointWidth 80
			VTPWidePoint 11220, 0, 8355, 0
			VTPWidePoint 11220, 0, 8406, 0
			VTPWidePoint 11172, 0, 8355, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11174, 1, 7941, 0
			VTPWidePointWidth 80
			VTPWidePoint 11287, 0, 7941, 0
			VTPWidePoint 11220, 0, 7996, 0
			VTPWidePoint 11174, 0, 7941, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 7395, 1, 8204, 0
			VTPWidePointWidth 80
			VTPWidePoint 7542, 0, 8355, 0
			VTPWidePoint 7395, 0, 8505, 0
			VTPWidePoint 7382, 0, 8430, 0
			VTPWidePoint 7369, 0, 8355, 0
			VTPWidePoint 7395, 0, 8355, 0
			VTPWidePoint 7395, 0, 8204, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 7395, 1, 7839, 0
			VTPWidePointWidth 80
			VTPWidePoint 7489, 0, 7941, 0
			VTPWidePoint 7395, 0, 7941, 0
			VTPWidePoint 7395, 0, 7839, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11534, 1, 7527, 0
			VTPWidePointWidth 80
			VTPWidePoint 11602, 0, 7527, 0
			VTPWidePoint 11602, 0, 7600, 0
			VTPWidePoint 11534, 0, 7527, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 4896, 1, 5871, 0
			VTPWidePointWidth 80
			VTPWidePoint 5099, 0, 5652, 0
			VTPWidePoint 5099, 0, 5871, 0
			VTPWidePoint 4896, 0, 5871, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 6247, 1, 5407, 0
			VTPWidePointWidth 80
			VTPWidePoint 6293, 0, 5458, 0
			VTPWidePoint 6247, 0, 5458, 0
			VTPWidePoint 6247, 0, 5407, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 6872, 1, 5044, 0
			VTPWidePointWidth 80
			VTPWidePoint 7012, 0, 4911, 0
			VTPWidePoint 7132, 0, 5044, 0
			VTPWidePoint 6872, 0, 5044, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 6217, 1, 5044, 0
			VTPWidePointWidth 80
			VTPWidePoint 6247, 0, 5004, 0
			VTPWidePoint 6307, 0, 5044, 0
			VTPWidePoint 6217, 0, 5044, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 6117, 1, 7113, 0
			VTPWidePointWidth 80
			VTPWidePoint 6247, 0, 6972, 0
			VTPWidePoint 6247, 0, 7113, 0
			VTPWidePoint 6117, 0, 7113, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 5651, 1, 6285, 0
			VTPWidePointWidth 80
			VTPWidePoint 5865, 0, 6285, 0
			VTPWidePoint 5865, 0, 6516, 0
			VTPWidePoint 5758, 0, 6401, 0
			VTPWidePoint 5651, 0, 6285, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 5818, 1, 6699, 0
			VTPWidePointWidth 80
			VTPWidePoint 5865, 0, 6699, 0
			VTPWidePoint 5865, 0, 6750, 0
			VTPWidePoint 5818, 0, 6699, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 5300, 1, 6285, 0
			VTPWidePointWidth 80
			VTPWidePoint 5391, 0, 6186, 0
			VTPWidePoint 5482, 0, 6086, 0
			VTPWidePoint 5482, 0, 6285, 0
			VTPWidePoint 5482, 0, 6483, 0
			VTPWidePoint 5369, 0, 6360, 0
			VTPWidePoint 5300, 0, 6285, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 6247, 1, 6245, 0
			VTPWidePointWidth 80
			VTPWidePoint 6371, 0, 6285, 0
			VTPWidePoint 6247, 0, 6436, 0
			VTPWidePoint 6122, 0, 6370, 0
			VTPWidePoint 5960, 0, 6285, 0
			VTPWidePoint 6247, 0, 6285, 0
			VTPWidePoint 6247, 0, 6245, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 4950, 1, 6285, 0
			VTPWidePointWidth 80
			VTPWidePoint 5099, 0, 6123, 0
			VTPWidePoint 5099, 0, 6285, 0
			VTPWidePoint 4950, 0, 6285, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 6547, 1, 5871, 0
			VTPWidePointWidth 80
			VTPWidePoint 6629, 0, 5782, 0
			VTPWidePoint 6629, 0, 5871, 0
			VTPWidePoint 6547, 0, 5871, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 4524, 1, 5871, 0
			VTPWidePointWidth 80
			VTPWidePoint 4572, 0, 5819, 0
			VTPWidePoint 4717, 0, 5662, 0
			VTPWidePoint 4717, 0, 5871, 0
			VTPWidePoint 4524, 0, 5871, 0
		VTPPolyMethod2 8, 1, 0
			VTPWidePoint 5865, 1, 7456, 0
			VTPWidePointWidth 80
			VTPWidePoint 5865, 0, 7326, 0
			VTPWidePoint 5999, 0, 7527, 0
			VTPWidePoint 5865, 0, 7663, 0
			VTPWidePoint 5858, 0, 7654, 0
			VTPWidePoint 5755, 0, 7527, 0
			VTPWidePoint 5796, 0, 7527, 0
			VTPWidePoint 5865, 0, 7456, 0
		VTPPolyMethod2 9, 1, 0
			VTPWidePoint 6795, 1, 7941, 0
			VTPWidePointWidth 80
			VTPWidePoint 6850, 0, 7889, 0
			VTPWidePoint 7012, 0, 7731, 0
			VTPWidePoint 7144, 0, 7902, 0
			VTPWidePoint 7175, 0, 7941, 0
			VTPWidePoint 7012, 0, 8140, 0
			VTPWidePoint 6938, 0, 8181, 0
			VTPWidePoint 6718, 0, 8304, 0
			VTPWidePoint 6795, 0, 7941, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 6247, 1, 7870, 0
			VTPWidePointWidth 80
			VTPWidePoint 6316, 0, 7941, 0
			VTPWidePoint 6247, 0, 8031, 0
			VTPWidePoint 6247, 0, 7870, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 5403, 1, 7941, 0
			VTPWidePointWidth 80
			VTPWidePoint 5482, 0, 7833, 0
			VTPWidePoint 5482, 0, 8019, 0
			VTPWidePoint 5403, 0, 7941, 0
		VTPPolyMethod2 6, 1, 0
			VTPWidePoint 5037, 1, 8355, 0
			VTPWidePointWidth 80
			VTPWidePoint 5099, 0, 8203, 0
			VTPWidePoint 5245, 0, 8279, 0
			VTPWidePoint 5390, 0, 8355, 0
			VTPWidePoint 5214, 0, 8355, 0
			VTPWidePoint 5037, 0, 8355, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 5005, 1, 7527, 0
			VTPWidePointWidth 80
			VTPWidePoint 5099, 0, 7527, 0
			VTPWidePoint 5099, 0, 7629, 0
			VTPWidePoint 5005, 0, 7527, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 4658, 1, 7527, 0
			VTPWidePointWidth 80
			VTPWidePoint 4717, 0, 7464, 0
			VTPWidePoint 4717, 0, 7527, 0
			VTPWidePoint 4658, 0, 7527, 0
		VTPPolyMethod2 15, 1, 0
			VTPWidePoint 6339, 1, 6751, 0
			VTPWidePointWidth 80
			VTPWidePoint 6484, 0, 6836, 0
			VTPWidePoint 6629, 0, 6921, 0
			VTPWidePoint 6723, 0, 7000, 0
			VTPWidePoint 6830, 0, 7113, 0
			VTPWidePoint 6876, 0, 7205, 0
			VTPWidePoint 6921, 0, 7298, 0
			VTPWidePoint 7012, 0, 7482, 0
			VTPWidePoint 6868, 0, 7416, 0
			VTPWidePoint 6821, 0, 7393, 0
			VTPWidePoint 6629, 0, 7305, 0
			VTPWidePoint 6582, 0, 7157, 0
			VTPWidePoint 6478, 0, 7113, 0
			VTPWidePoint 6383, 0, 6864, 0
			VTPWidePoint 6339, 0, 6751, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 8160, 1, 9184, 0
			VTPWidePointWidth 80
			VTPWidePoint 8321, 0, 9184, 0
			VTPWidePoint 8160, 0, 9360, 0
			VTPWidePoint 8160, 0, 9184, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 8160, 1, 9184, 0
			VTPWidePointWidth 80
			VTPWidePoint 8038, 0, 9184, 0
			VTPWidePoint 8099, 0, 9119, 0
			VTPWidePoint 8160, 0, 9053, 0
			VTPWidePoint 8160, 0, 9184, 0
		VTPPolyMethod2 6, 1, 0
			VTPWidePoint 10352, 1, 9184, 0
			VTPWidePointWidth 80
			VTPWidePoint 10454, 0, 9095, 0
			VTPWidePoint 10488, 0, 9140, 0
			VTPWidePoint 10522, 0, 9184, 0
			VTPWidePoint 10454, 0, 9276, 0
			VTPWidePoint 10352, 0, 9184, 0
		VTPPolyMethod2 11, 1, 0
			VTPWidePoint 6247, 1, 8654, 0
			VTPWidePointWidth 80
			VTPWidePoint 6354, 0, 8770, 0
			VTPWidePoint 6518, 0, 8770, 0
			VTPWidePoint 6683, 0, 8770, 0
			VTPWidePoint 7012, 0, 8770, 0
			VTPWidePoint 7012, 0, 8945, 0
			VTPWidePoint 6869, 0, 8925, 0
			VTPWidePoint 6821, 0, 8918, 0
			VTPWidePoint 6629, 0, 8890, 0
			VTPWidePoint 6247, 0, 8845, 0
			VTPWidePoint 6247, 0, 8654, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 5099, 1, 9084, 0
			VTPWidePointWidth 80
			VTPWidePoint 5146, 0, 9134, 0
			VTPWidePoint 5193, 0, 9184, 0
			VTPWidePoint 5099, 0, 9184, 0
			VTPWidePoint 5099, 0, 9084, 0
		VTPPolyMethod2 15, 1, 0
			VTPWidePoint 5760, 1, 8355, 0
			VTPWidePointWidth 80
			VTPWidePoint 5865, 0, 8214, 0
			VTPWidePoint 6049, 0, 8355, 0
			VTPWidePoint 5865, 0, 8355, 0
			VTPWidePoint 5865, 0, 8520, 0
			VTPWidePoint 5979, 0, 8770, 0
			VTPWidePoint 5940, 0, 8977, 0
			VTPWidePoint 5901, 0, 9184, 0
			VTPWidePoint 5865, 0, 9184, 0
			VTPWidePoint 5865, 0, 9274, 0
			VTPWidePoint 5759, 0, 9184, 0
			VTPWidePoint 5694, 0, 8977, 0
			VTPWidePoint 5759, 0, 8770, 0
			VTPWidePoint 5759, 0, 8563, 0
			VTPWidePoint 5760, 0, 8355, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 10396, 1, 8770, 0
			VTPWidePointWidth 80
			VTPWidePoint 10454, 0, 8706, 0
			VTPWidePoint 10454, 0, 8770, 0
			VTPWidePoint 10396, 0, 8770, 0
		VTPPolyMethod2 6, 1, 0
			VTPWidePoint 6563, 1, 8355, 0
			VTPWidePointWidth 80
			VTPWidePoint 6629, 0, 8284, 0
			VTPWidePoint 6629, 0, 8507, 0
			VTPWidePoint 6629, 0, 8729, 0
			VTPWidePoint 6596, 0, 8542, 0
			VTPWidePoint 6563, 0, 8355, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 6718, 1, 8355, 0
			VTPWidePointWidth 80
			VTPWidePoint 7012, 0, 8355, 0
			VTPWidePoint 7012, 0, 8515, 0
			VTPWidePoint 7012, 0, 8674, 0
			VTPWidePoint 6939, 0, 8594, 0
			VTPWidePoint 6865, 0, 8515, 0
			VTPWidePoint 6718, 0, 8355, 0
		VTPPolyMethod2 6, 1, 0
			VTPWidePoint 5026, 1, 10428, 0
			VTPWidePointWidth 80
			VTPWidePoint 5099, 0, 10288, 0
			VTPWidePoint 5237, 0, 10428, 0
			VTPWidePoint 5168, 0, 10475, 0
			VTPWidePoint 5099, 0, 10521, 0
			VTPWidePoint 5026, 0, 10428, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11520, 1, 10013, 0
			VTPWidePointWidth 80
			VTPWidePoint 11602, 0, 10013, 0
			VTPWidePoint 11602, 0, 10103, 0
			VTPWidePoint 11520, 0, 10013, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11936, 1, 10013, 0
			VTPWidePointWidth 80
			VTPWidePoint 11984, 0, 9963, 0
			VTPWidePoint 11984, 0, 10013, 0
			VTPWidePoint 11936, 0, 10013, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 10837, 1, 9563, 0
			VTPWidePointWidth 80
			VTPWidePoint 10870, 0, 9599, 0
			VTPWidePoint 10837, 0, 9599, 0
			VTPWidePoint 10837, 0, 9563, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 4896, 1, 11258, 0
			VTPWidePointWidth 80
			VTPWidePoint 5155, 0, 11258, 0
			VTPWidePoint 5415, 0, 11258, 0
			VTPWidePoint 5257, 0, 11392, 0
			VTPWidePoint 5139, 0, 11493, 0
			VTPWidePoint 5099, 0, 11526, 0
			VTPWidePoint 4896, 0, 11258, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 4199, 1, 11258, 0
			VTPWidePointWidth 80
			VTPWidePoint 4267, 0, 11191, 0
			VTPWidePoint 4335, 0, 11124, 0
			VTPWidePoint 4381, 0, 11258, 0
			VTPWidePoint 4335, 0, 11258, 0
			VTPWidePoint 4335, 0, 11404, 0
			VTPWidePoint 4199, 0, 11258, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 4300, 1, 10428, 0
			VTPWidePointWidth 80
			VTPWidePoint 4335, 0, 10428, 0
			VTPWidePoint 4335, 0, 10464, 0
			VTPWidePoint 4326, 0, 10455, 0
			VTPWidePoint 4300, 0, 10428, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 4717, 1, 10843, 0
			VTPWidePointWidth 80
			VTPWidePoint 4785, 0, 10843, 0
			VTPWidePoint 4717, 0, 10916, 0
			VTPWidePoint 4717, 0, 10843, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 4539, 1, 11673, 0
			VTPWidePointWidth 80
			VTPWidePoint 4717, 0, 11479, 0
			VTPWidePoint 4717, 0, 11673, 0
			VTPWidePoint 4539, 0, 11673, 0
		VTPPolyMethod2 3, 1, 0
			VTPWidePoint 5978, 1, 12240, 0
			VTPWidePointWidth 80
			VTPWidePoint 5981, 0, 12181, 0
			VTPWidePoint 5977, 0, 12240, 0
		VTPPolyMethod2 3, 1, 0
			VTPWidePoint 11984, 1, 4080, 0
			VTPWidePointWidth 80
			VTPWidePoint 11984, 0, 4217, 0
			VTPWidePoint 12240, 0, 4217, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 11555, 1, 10843, 0
			VTPWidePointWidth 80
			VTPWidePoint 11602, 0, 10843, 0
			VTPWidePoint 11602, 0, 10835, 0
			VTPWidePoint 11555, 0, 10843, 0
		VTPPolyMethod2 10, 1, 0
			VTPWidePoint 11442, 1, 10734, 0
			VTPWidePointWidth 80
			VTPWidePoint 11377, 0, 10563, 0
			VTPWidePoint 11312, 0, 10392, 0
			VTPWidePoint 11126, 0, 10382, 0
			VTPWidePoint 10940, 0, 10371, 0
			VTPWidePoint 10960, 0, 10481, 0
			VTPWidePoint 10979, 0, 10590, 0
			VTPWidePoint 11019, 0, 10809, 0
			VTPWidePoint 11465, 0, 10786, 0
			VTPWidePoint 11442, 0, 10734, 0
		VTPPolyMethod2 16, 1, 0
			VTPWidePoint 8886, 1, 8440, 0
			VTPWidePointWidth 80
			VTPWidePoint 9019, 0, 8466, 0
			VTPWidePoint 9008, 0, 8524, 0
			VTPWidePoint 9106, 0, 8544, 0
			VTPWidePoint 9010, 0, 8522, 0
			VTPWidePoint 9022, 0, 8458, 0
			VTPWidePoint 9162, 0, 8479, 0
			VTPWidePoint 9149, 0, 8400, 0
			VTPWidePoint 9019, 0, 8311, 0
			VTPWidePoint 9141, 0, 8338, 0
			VTPWidePoint 9130, 0, 8255, 0
			VTPWidePoint 8924, 0, 8233, 0
			VTPWidePoint 8924, 0, 8355, 0
			VTPWidePoint 8828, 0, 8355, 0
			VTPWidePoint 8789, 0, 8475, 0
			VTPWidePoint 8886, 0, 8440, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 5981, 1, 9714, 0
			VTPWidePointWidth 80
			VTPWidePoint 5922, 0, 9586, 0
			VTPWidePoint 5862, 0, 9459, 0
			VTPWidePoint 5782, 0, 9517, 0
			VTPWidePoint 5881, 0, 9680, 0
			VTPWidePoint 5941, 0, 9777, 0
			VTPWidePoint 5981, 0, 9714, 0
		VTPPolyMethod2 4, 1, 0
			VTPWidePoint 5330, 1, 9428, 0
			VTPWidePointWidth 80
			VTPWidePoint 5318, 0, 9599, 0
			VTPWidePoint 5335, 0, 9634, 0
			VTPWidePoint 5330, 0, 9428, 0
		VTPPolyMethod2 18, 1, 0
			VTPWidePoint 5742, 1, 9951, 0
			VTPWidePointWidth 80
			VTPWidePoint 5807, 0, 10057, 0
			VTPWidePoint 5871, 0, 9945, 0
			VTPWidePoint 5910, 0, 9878, 0
			VTPWidePoint 5808, 0, 9712, 0
			VTPWidePoint 5707, 0, 9545, 0
			VTPWidePoint 5776, 0, 9488, 0
			VTPWidePoint 5630, 0, 9257, 0
			VTPWidePoint 5540, 0, 9303, 0
			VTPWidePoint 5638, 0, 9364, 0
			VTPWidePoint 5556, 0, 9432, 0
			VTPWidePoint 5474, 0, 9500, 0
			VTPWidePoint 5475, 0, 9588, 0
			VTPWidePoint 5527, 0, 9665, 0
			VTPWidePoint 5576, 0, 9630, 0
			VTPWidePoint 5569, 0, 9744, 0
			VTPWidePoint 5656, 0, 9847, 0
			VTPWidePoint 5742, 0, 9951, 0
		VTPPolyMethod2 8, 1, 0
			VTPWidePoint 5911, 1, 10118, 0
			VTPWidePointWidth 80
			VTPWidePoint 5891, 0, 10241, 0
			VTPWidePoint 6011, 0, 10154, 0
			VTPWidePoint 6130, 0, 10068, 0
			VTPWidePoint 6369, 0, 9895, 0
			VTPWidePoint 6222, 0, 9794, 0
			VTPWidePoint 6012, 0, 9942, 0
			VTPWidePoint 5911, 0, 10118, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 6275, 1, 10013, 0
			VTPWidePointWidth 80
			VTPWidePoint 6433, 0, 10013, 0
			VTPWidePoint 6392, 0, 9929, 0
			VTPWidePoint 6374, 0, 9942, 0
			VTPWidePoint 6275, 0, 10013, 0
		VTPPolyMethod2 9, 1, 0
			VTPWidePoint 6710, 1, 9771, 0
			VTPWidePointWidth 80
			VTPWidePoint 6723, 0, 9563, 0
			VTPWidePoint 6736, 0, 9355, 0
			VTPWidePoint 6488, 0, 9387, 0
			VTPWidePoint 6515, 0, 9640, 0
			VTPWidePoint 6590, 0, 9607, 0
			VTPWidePoint 6623, 0, 9708, 0
			VTPWidePoint 6656, 0, 9810, 0
			VTPWidePoint 6710, 0, 9771, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 6436, 1, 9117, 0
			VTPWidePointWidth 80
			VTPWidePoint 6406, 0, 9309, 0
			VTPWidePoint 6609, 0, 9213, 0
			VTPWidePoint 6612, 0, 9163, 0
			VTPWidePoint 6469, 0, 9181, 0
			VTPWidePoint 6493, 0, 9105, 0
			VTPWidePoint 6436, 0, 9117, 0
		VTPPolyMethod2 13, 1, 0
			VTPWidePoint 5945, 1, 10286, 0
			VTPWidePointWidth 80
			VTPWidePoint 6134, 0, 10437, 0
			VTPWidePoint 6273, 0, 10341, 0
			VTPWidePoint 6340, 0, 10544, 0
			VTPWidePoint 6450, 0, 10464, 0
			VTPWidePoint 6560, 0, 10384, 0
			VTPWidePoint 6381, 0, 10189, 0
			VTPWidePoint 6241, 0, 10038, 0
			VTPWidePoint 6135, 0, 10114, 0
			VTPWidePoint 6167, 0, 10166, 0
			VTPWidePoint 6104, 0, 10136, 0
			VTPWidePoint 5922, 0, 10267, 0
			VTPWidePoint 5945, 0, 10286, 0
		VTPPolyMethod2 7, 1, 0
			VTPWidePoint 5111, 1, 10695, 0
			VTPWidePointWidth 80
			VTPWidePoint 5165, 0, 10843, 0
			VTPWidePoint 5194, 0, 10843, 0
			VTPWidePoint 5183, 0, 10855, 0
			VTPWidePoint 5274, 0, 10828, 0
			VTPWidePoint 5208, 0, 10667, 0
			VTPWidePoint 5111, 0, 10695, 0
		VTPPolyMethod2 5, 1, 0
			VTPWidePoint 5540, 1, 10678, 0
			VTPWidePointWidth 80
			VTPWidePoint 5301, 0, 10693, 0
			VTPWidePoint 5315, 0, 10832, 0
			VTPWidePoint 5439, 0, 10915, 0
			VTPWidePoint 5540, 0, 10678, 0
VTPDataEnd_0 label word
VTPDataEnd label word
;--------------------------------------------------------

VTPIndexStart label word
	VTPIndexHeader 1, VTPIndexData, VTPDataStart

VTPIndexData label word
	Cell_id_682_154  EQU VTPCellID 0, 682, 154
	VTPIndexEntry Cell_id_682_154, VTPDataStart, VTPDataStart_0, VTPDataEnd_0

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
